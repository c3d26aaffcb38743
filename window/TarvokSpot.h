// The spot-diagram window (スポットダイアグラム): the camera across its field as four spot
// diagrams, the RMS spot against the field angle and the figures. Non-modal, it follows every
// design the main window accepts, every change of method and the analysis window's wavelength
// and Abbe number, and works its figures out only when they change. It speaks only to the
// platform layer (vcl/) and the optics.
#pragma once

#include "window/DesignInput.h"
#include "window/ProfileRows.h"

#include "optics/Field.h"
#include "vcl/Forms.h"
#include "vcl/Printers.h"

#include <array>
#include <optional>

namespace TarvokHosei {

class TFormSpot : public vcl::TForm {
public:
    explicit TFormSpot(vcl::TComponent* owner);

    vcl::TLabel* LabelShikaku = nullptr;
    vcl::TEdit* EditShikaku = nullptr;
    vcl::TButton* ButtonSpot = nullptr;
    std::array<vcl::TLabel*, 4> LabelSpot{};
    std::array<vcl::TImage*, 4> ImageSpot{};
    vcl::TLabel* LabelSpotScale = nullptr;
    vcl::TLabel* LabelFieldPlot = nullptr;
    vcl::TImage* ImageFieldPlot = nullptr;
    vcl::TLabel* LabelFieldLegend = nullptr;
    vcl::TLabel* LabelFieldScale = nullptr;
    vcl::TMemo* MemoSpot = nullptr;

    // The design, method and colour conditions on show elsewhere (the mirror is the design's);
    // the figures follow while the window is open, and when it is next opened.
    void Follow(const Design& design, ProfileMethod method, const optics::Conditions& conditions);
    // Opens the window (or brings it up) with the figures of the design followed.
    void ShowFigures();
    // "計算" or Enter in the field: reads the angle, then the figures.
    void ButtonSpotClick(vcl::TObject* Sender);
    void FieldKeyPress(vcl::TObject* Sender, char& Key);

    double Degrees() const { return degrees_; }
    // The figures on show; none when the design cannot be traced.
    const std::optional<optics::FieldView>& View() const { return view_; }
    ProfileMethod Method() const { return method_; }
    // The page 印刷 adds for this window: the spots, the plot and the figures on show.
    vcl::TPrintPage PrintPage() const;
    const Design& ShownDesign() const { return design_; }

private:
    void BindFields();
    void WireEvents();
    void ShowField();
    void DrawPictures();
    Design design_{};
    ProfileMethod method_ = ProfileMethod::Classical;
    optics::Conditions conditions_;
    double degrees_ = 1;
    std::optional<optics::FieldView> view_;
    struct Shown {
        Design design;
        ProfileMethod method;
        optics::Conditions conditions;
        double degrees;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
};

} // namespace TarvokHosei
