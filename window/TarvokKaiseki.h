// The analysis window (解析): how good the plate on show is, as figures and a plot. Non-modal, it
// follows every design the main window accepts and every change of method. It speaks only to the
// platform layer (vcl/) and the optics.
#pragma once

#include "window/DesignInput.h"
#include "window/ProfileRows.h"

#include "optics/Analysis.h"
#include "vcl/Forms.h"

#include <optional>

namespace TarvokHosei {

// The wavelengths the glass data and the eye make sense for, and the Abbe numbers of real
// optical glasses and crystals.
inline constexpr ValueRange WavelengthRange{200, true, 2000, true,
                                            "200 以上 2000 以下の数（nm）を入力してください。"};
inline constexpr ValueRange AbbeRange{10, true, 120, true,
                                      "10 以上 120 以下の数を入力してください。"};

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
    // open, and when it is next opened. `notExact` is the main window's reason when 厳密解 is
    // chosen but the design's exact plate cannot be traced (the method is then the classical):
    // this window gives the same reason.
    void Follow(const Design& design, ProfileMethod method,
                const std::optional<vcl::String>& notExact = std::nullopt);
    // Opens the window (or brings it up) with the figures of the design followed.
    void ShowFigures();
    // "計算" or Enter in a field: reads the wavelength and the Abbe number, then the figures.
    void ButtonKaisekiClick(vcl::TObject* Sender);
    // Reads the two fields as "計算" does; false (with the field's message) when one is refused.
    bool ReadConditions();
    // The wavelength and Abbe number of a design opened from a file, or of a new design.
    void UseConditions(double wavelengthNm, double abbeNumber);
    // The wavelength or the Abbe number in use changed (accepted from the fields).
    vcl::TNotifyEvent OnConditionsChanged;
    void FieldKeyPress(vcl::TObject* Sender, char& Key);

    const optics::Conditions& Conditions() const { return conditions_; }

private:
    void BindFields();
    void WireEvents();
    void ShowAnalysis();
    void DrawPlot();
    Design design_{};
    ProfileMethod method_ = ProfileMethod::Classical;
    std::optional<vcl::String> notExact_;
    optics::Conditions conditions_;
    // What the figures and the plot on show were worked out for.
    struct Shown {
        Design design;
        ProfileMethod method;
        std::optional<vcl::String> notExact;
        optics::Conditions conditions;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
};

} // namespace TarvokHosei
