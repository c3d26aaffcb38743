// The vacuum-method window (真空法): how to make the plate by bending it, as figures. Non-modal,
// it follows every design and method the main window accepts. It speaks only to the platform
// layer (vcl/) and the workshop.
#pragma once

#include "window/DesignInput.h"
#include "window/ProfileRows.h"

#include "vcl/Forms.h"
#include "workshop/Vacuum.h"

#include <optional>

namespace TarvokHosei {

class TFormShinku : public vcl::TForm {
public:
    explicit TFormShinku(vcl::TComponent* owner);

    vcl::TLabel* LabelGlass = nullptr;
    vcl::TComboBox* ComboGlass = nullptr;
    vcl::TLabel* LabelThickness = nullptr;
    vcl::TEdit* EditThickness = nullptr;
    vcl::TLabel* LabelRing = nullptr;
    vcl::TEdit* EditRing = nullptr;
    vcl::TLabel* LabelOuter = nullptr;
    vcl::TEdit* EditOuter = nullptr;
    vcl::TLabel* LabelStress = nullptr;
    vcl::TEdit* EditStress = nullptr;
    vcl::TLabel* LabelYoung = nullptr;
    vcl::TEdit* EditYoung = nullptr;
    vcl::TLabel* LabelPoisson = nullptr;
    vcl::TEdit* EditPoisson = nullptr;
    vcl::TButton* ButtonShinku = nullptr;
    vcl::TMemo* MemoShinku = nullptr;

    // The design and method on show in the main window, and the analysis window's wavelength
    // for the classical plate's residual error. The figures follow while the window is open.
    void Follow(const Design& design, ProfileMethod method, double wavelengthNm);
    // Opens the window (or brings it up) with the figures of the design followed.
    void ShowFigures();
    // "計算" or Enter in a field: reads every field, then the figures.
    void ButtonShinkuClick(vcl::TObject* Sender);
    void FieldKeyPress(vcl::TObject* Sender, char& Key);
    // Another glass chosen: its constants in the fields, then the figures.
    void ComboGlassChange(vcl::TObject* Sender);

    const workshop::VacuumSetup& Setup() const { return setup_; }
    // The lines on show (or that would be, for the design followed), for the printed page.
    std::vector<vcl::String> FigureLines() const;

private:
    void BindFields();
    void WireEvents();
    void ShowSetup();
    void ShowVacuum();
    bool ReadFields();
    bool UserGlass() const;
    Design design_{};
    ProfileMethod method_ = ProfileMethod::Classical;
    double wavelengthNm_ = 550;
    workshop::VacuumSetup setup_{};
    int glassIndex_ = 0;
    workshop::GlassData userGlass_{};
    // The ring and the glass's radius stay at the plate's radius until the user types others.
    bool ringFollowsPlate_ = true;
    bool outerFollowsRing_ = true;
    struct Shown {
        Design design;
        ProfileMethod method;
        double wavelengthNm;
        workshop::VacuumSetup setup;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
};

} // namespace TarvokHosei
