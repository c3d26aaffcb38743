// The analysis window (解析): how good the plate on show is, as figures and a plot. Non-modal, it
// follows every design the main window accepts and every change of method. It speaks only to the
// platform layer (vcl/) and the optics.
#pragma once

#include "window/DesignInput.h"
#include "window/ProfileRows.h"

#include "optics/Analysis.h"
#include "vcl/Forms.h"

#include <functional>
#include <optional>

namespace TarvokHosei {

class TFormKaiseki : public vcl::TForm {
public:
    explicit TFormKaiseki(vcl::TComponent* owner);

    vcl::TLabel* LabelHacho = nullptr;
    vcl::TEdit* EditHacho = nullptr;
    vcl::TLabel* LabelAbbe = nullptr;
    vcl::TEdit* EditAbbe = nullptr;
    vcl::TButton* ButtonKaiseki = nullptr;
    vcl::TMemo* MemoKaiseki = nullptr;
    vcl::TLabel* LabelPlot = nullptr;
    vcl::TImage* ImagePlot = nullptr;
    vcl::TLabel* LabelLegend = nullptr;
    vcl::TLabel* LabelScale = nullptr;

    // The design and method on show in the main window; the figures follow while the window is
    // open, and when it is next opened.
    void Follow(const Design& design, ProfileMethod method);
    // Opens the window (or brings it up) with the figures of the design followed.
    void ShowFigures();
    // "計算" or Enter in a field: reads the wavelength and the Abbe number, then the figures.
    void ButtonKaisekiClick(vcl::TObject* Sender);
    void FieldKeyPress(vcl::TObject* Sender, char& Key);

    const optics::Conditions& Conditions() const { return conditions_; }
    // Called when 計算 has taken a new wavelength or Abbe number: other windows follow them.
    std::function<void()> OnConditionsChange;

private:
    void BindFields();
    void WireEvents();
    void ShowAnalysis();
    void DrawPlot();
    Design design_{};
    ProfileMethod method_ = ProfileMethod::Classical;
    optics::Conditions conditions_;
    // What the figures and the plot on show were worked out for.
    struct Shown {
        Design design;
        ProfileMethod method;
        optics::Conditions conditions;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
};

} // namespace TarvokHosei
