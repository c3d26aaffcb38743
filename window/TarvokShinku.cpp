// The vacuum-method window: built from its design table, its fields read like the main window's,
// the figures of the design followed.
#include "window/TarvokShinku.h"
#include "window/ToolFields.h"

#include "window/TarvokShinkuDesign.h"
#include "window/VacuumText.h"

#include "optics/Plate.h"
#include "optics/TraceError.h"
#include "optics/Wavefront.h"
#include "vcl/Dialogs.h"

#include <variant>

namespace TarvokHosei {
namespace {

// A plate thinner than 0.1 mm or thicker than 200 mm is no corrector plate; rings and glass as
// large as the largest plate the main window takes; stresses up to glass's own strength and
// beyond; the elastic constants of every glass and crystal.
constexpr ValueRange ThicknessRange{0, false, 200, true,
                                    "0 より大きく 200 以下の数（mm）を入力してください。"};
constexpr ValueRange StressRange{0, false, 1000, true,
                                 "0 より大きく 1000 以下の数（MPa）を入力してください。"};
constexpr ValueRange YoungRange{1, true, 1000, true,
                                "1 以上 1000 以下の数（GPa）を入力してください。"};
constexpr ValueRange PoissonRange{0, true, 0.5, false, "0 以上 0.5 未満の数を入力してください。"};
constexpr double LargestRadius = 1000; // cm

constexpr double CmPerNm = 1e-7;

const std::array<workshop::GlassPreset, 6>& Presets() {
    return workshop::GlassPresets();
}

} // namespace

TFormShinku::TFormShinku(vcl::TComponent* owner) : vcl::TForm(owner) {
    Name = "FormShinku";
    BuildFromDesign(*this, FormShinkuDesign, FormShinkuControls, FormShinkuCaptions);
    BindFields();
    WireEvents();
}

void TFormShinku::BindFields() {
    LabelGlass = Bind<vcl::TLabel>(*this, "LabelGlass");
    ComboGlass = Bind<vcl::TComboBox>(*this, "ComboGlass");
    LabelThickness = Bind<vcl::TLabel>(*this, "LabelThickness");
    EditThickness = Bind<vcl::TEdit>(*this, "EditThickness");
    LabelRing = Bind<vcl::TLabel>(*this, "LabelRing");
    EditRing = Bind<vcl::TEdit>(*this, "EditRing");
    LabelOuter = Bind<vcl::TLabel>(*this, "LabelOuter");
    EditOuter = Bind<vcl::TEdit>(*this, "EditOuter");
    LabelStress = Bind<vcl::TLabel>(*this, "LabelStress");
    EditStress = Bind<vcl::TEdit>(*this, "EditStress");
    LabelYoung = Bind<vcl::TLabel>(*this, "LabelYoung");
    EditYoung = Bind<vcl::TEdit>(*this, "EditYoung");
    LabelPoisson = Bind<vcl::TLabel>(*this, "LabelPoisson");
    EditPoisson = Bind<vcl::TEdit>(*this, "EditPoisson");
    ButtonShinku = Bind<vcl::TButton>(*this, "ButtonShinku");
    MemoShinku = Bind<vcl::TMemo>(*this, "MemoShinku");
    MemoShinku->AccessibleName = "真空法の数値";
    EditStress->Hint = AllowedStressHint;
    LabelStress->Hint = AllowedStressHint;
    ComboGlass->Items.BeginUpdate();
    for (const workshop::GlassPreset& preset : Presets())
        ComboGlass->Items.Add(vcl::String(preset.Name));
    ComboGlass->Items.EndUpdate();
    ComboGlass->ItemIndex = 0;
    userGlass_ = Presets().back().Data;
    setup_ = {Presets()[0].Data, 10, 0, 0, 7};
    ShowSetup();
}

void TFormShinku::WireEvents() {
    ButtonShinku->OnClick = [this](vcl::TObject* sender) { ButtonShinkuClick(sender); };
    ComboGlass->OnChange = [this](vcl::TObject* sender) { ComboGlassChange(sender); };
    for (vcl::TEdit* field :
         {EditThickness, EditRing, EditOuter, EditStress, EditYoung, EditPoisson})
        field->OnKeyPress = [this](vcl::TObject* sender, char& key) { FieldKeyPress(sender, key); };
}

bool TFormShinku::UserGlass() const {
    return Presets()[static_cast<std::size_t>(glassIndex_)].Editable;
}

// The fields show the values in use, in the locale's numbers; E and ν are typed only for the
// user's own glass.
void TFormShinku::ShowSetup() {
    EditThickness->Text = vcl::FloatToStr(setup_.ThicknessMm);
    EditRing->Text = vcl::FloatToStr(setup_.RingRadius);
    EditOuter->Text = vcl::FloatToStr(setup_.OuterRadius);
    EditStress->Text = vcl::FloatToStr(setup_.AllowedStressMPa);
    EditYoung->Text = vcl::FloatToStr(setup_.Glass.YoungGPa);
    EditPoisson->Text = vcl::FloatToStr(setup_.Glass.Poisson);
    EditYoung->ReadOnly = !UserGlass();
    EditPoisson->ReadOnly = !UserGlass();
}

// A ring that followed the plate moves with it, and so does a glass radius that followed the
// ring; a typed ring smaller than a new plate is raised to the plate's edge, where the figure
// still holds.
void TFormShinku::Follow(const Design& design, ProfileMethod method, double wavelengthNm) {
    design_ = design;
    method_ = method;
    wavelengthNm_ = wavelengthNm;
    if (ringFollowsPlate_ || setup_.RingRadius < design.H)
        setup_.RingRadius = design.H;
    if (outerFollowsRing_ || setup_.OuterRadius < setup_.RingRadius)
        setup_.OuterRadius = setup_.RingRadius;
    ShowSetup();
    if (Visible())
        ShowVacuum();
}

void TFormShinku::ShowFigures() {
    ShowSetup();
    ShowVacuum();
    Show();
}

void TFormShinku::ComboGlassChange(vcl::TObject* Sender) {
    if (UserGlass()) { // keep what the user typed for their own glass, where it can be read
        auto young =
            ReadValue(EditYoung->Text, LabelYoung->Caption, YoungRange, vcl::FormatSettings);
        auto poisson =
            ReadValue(EditPoisson->Text, LabelPoisson->Caption, PoissonRange, vcl::FormatSettings);
        if (const double* e = std::get_if<double>(&young))
            userGlass_.YoungGPa = *e;
        if (const double* nu = std::get_if<double>(&poisson))
            userGlass_.Poisson = *nu;
    }
    glassIndex_ = ComboGlass->ItemIndex;
    const workshop::GlassData shown =
        UserGlass() ? userGlass_ : Presets()[static_cast<std::size_t>(glassIndex_)].Data;
    EditYoung->Text = vcl::FloatToStr(shown.YoungGPa);
    EditPoisson->Text = vcl::FloatToStr(shown.Poisson);
    EditYoung->ReadOnly = !UserGlass();
    EditPoisson->ReadOnly = !UserGlass();
    ButtonShinkuClick(Sender);
}

// Reads the fields in the window's order; the first refused one is reported and focused.
bool TFormShinku::ReadFields() {
    workshop::VacuumSetup read = setup_;
    read.Glass = UserGlass() ? userGlass_ : Presets()[static_cast<std::size_t>(glassIndex_)].Data;
    const vcl::String plate = vcl::FloatToStr(design_.H);
    const vcl::String ringAccepts =
        "補正板半径 " + plate + " 以上、1000 以下の数（cm）を入力してください。";
    const ValueRange ringRange{design_.H, true, LargestRadius, true, ringAccepts.c_str()};
    std::vector<ToolField> fields{
        {EditThickness, LabelThickness, ThicknessRange, &read.ThicknessMm},
        {EditRing, LabelRing, ringRange, &read.RingRadius}};
    if (!ReadToolFields(*this, fields))
        return false;
    // The glass reaches at least to the ring it rests on.
    const vcl::String outerAccepts = "リング半径 " + vcl::FloatToStr(read.RingRadius) +
                                     " 以上、1000 以下の数（cm）を入力してください。";
    const ValueRange outerRange{read.RingRadius, true, LargestRadius, true, outerAccepts.c_str()};
    fields = {{EditOuter, LabelOuter, outerRange, &read.OuterRadius},
              {EditStress, LabelStress, StressRange, &read.AllowedStressMPa}};
    if (UserGlass()) {
        fields.push_back({EditYoung, LabelYoung, YoungRange, &read.Glass.YoungGPa});
        fields.push_back({EditPoisson, LabelPoisson, PoissonRange, &read.Glass.Poisson});
    }
    if (!ReadToolFields(*this, fields))
        return false;
    if (read.RingRadius != setup_.RingRadius)
        ringFollowsPlate_ = read.RingRadius == design_.H;
    if (read.OuterRadius != setup_.OuterRadius)
        outerFollowsRing_ = read.OuterRadius == read.RingRadius;
    if (UserGlass())
        userGlass_ = read.Glass;
    setup_ = read;
    return true;
}

void TFormShinku::ButtonShinkuClick(vcl::TObject* /*Sender*/) {
    if (!ReadFields())
        return;
    ShowSetup();
    ShowVacuum();
}

void TFormShinku::FieldKeyPress(vcl::TObject* Sender, char& Key) {
    if (Key == '\r') {
        Key = 0;
        ButtonShinkuClick(Sender);
    }
}

std::vector<vcl::String> TFormShinku::FigureLines() const {
    const optics::Design d = OpticalDesign(design_);
    std::optional<ClassicalResidual> residual;
    try {
        const optics::FocusError e =
            optics::AfterRefocus(optics::Plate(d, optics::Method::Classical));
        const double wave = wavelengthNm_ * CmPerNm;
        residual = ClassicalResidual{e.PV / wave, e.Rms / wave, wavelengthNm_};
    } catch (const optics::ETraceError&) {
        residual.reset();
    }
    std::vector<vcl::String> lines =
        VacuumLines(workshop::VacuumFiguresOf(d, setup_), setup_, residual);
    if (method_ == ProfileMethod::Exact)
        lines.push_back("注意: 表示中の形は厳密解（光線追跡）ですが、真空法で作れるのは "
                        "4次の近似式の形です。");
    return lines;
}

// The figures are worked out again only when what they depend on has changed.
void TFormShinku::ShowVacuum() {
    const Shown now{design_, method_, wavelengthNm_, setup_};
    if (shown_ == now)
        return;
    shown_ = now;
    MemoShinku->Lines.BeginUpdate();
    MemoShinku->Lines.Clear();
    for (const vcl::String& line : FigureLines())
        MemoShinku->Lines.Add(line);
    MemoShinku->Lines.EndUpdate();
}

} // namespace TarvokHosei
