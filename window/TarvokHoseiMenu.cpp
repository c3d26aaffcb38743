// The menu bar of the corrector-plate window: built from its table, and what its items do.
#include "window/TarvokHosei.h"
#include "window/TarvokHoseiMenuDesign.h"
#include "window/TarvokKaiseki.h"
#include "window/TarvokRonchi.h"
#include "window/TarvokShinku.h"
#include "window/TarvokSpot.h"

#include "vcl/Dialogs.h"

#include <stdexcept>
#include <string_view>

namespace TarvokHosei {

void TForm1::BuildMenu() {
    Menu = Create<vcl::TMainMenu>();
    Menu->Name = "MainMenu1";
    for (const MenuItemDesign& design : Form1Menu) {
        vcl::TMenuItem* item = nullptr;
        if (std::string_view(design.Parent).empty()) {
            item = Menu->Add(design.Name, design.Caption);
        } else {
            vcl::TMenuItem* parent = Menu->Find(design.Parent);
            if (!parent)
                throw std::logic_error(std::string("the menu has no item ") + design.Parent);
            item = parent->Add(design.Name, design.Caption);
        }
        item->ShortCut = design.ShortCut;
        item->GroupIndex = design.GroupIndex;
        item->RadioItem = design.GroupIndex != NoGroup;
        item->Checked = design.Checked;
    }
    // The recent files come and go while the window is up (TarvokHoseiFile.cpp).
    MenuItem("MenuRecent")->SubMenu = true;
}

vcl::TMenuItem* TForm1::MenuItem(const char* name) const {
    vcl::TMenuItem* item = Menu ? Menu->Find(name) : nullptr;
    if (!item)
        throw std::logic_error(std::string("the menu has no item ") + name);
    return item;
}

void TForm1::WireMenu() {
    auto on = [this](const char* name, void (TForm1::*handler)(vcl::TObject*)) {
        MenuItem(name)->OnClick = [this, handler](vcl::TObject* sender) {
            (this->*handler)(sender);
        };
    };
    on("MenuNew", &TForm1::NewClick);
    on("MenuOpen", &TForm1::OpenClick);
    on("MenuSave", &TForm1::SaveClick);
    on("MenuSaveAs", &TForm1::SaveAsClick);
    on("MenuExportCsv", &TForm1::ExportCsvClick);
    on("MenuPrint", &TForm1::Button2Click);
    on("MenuExit", &TForm1::Button1Click);
    for (const char* name : {"MenuClassical", "MenuExact", "MenuStep10", "MenuStep5", "MenuStep2",
                             "MenuStep1", "MenuUnitMm", "MenuUnitUm"})
        on(name, &TForm1::ListSettingsClick);
    on("MenuAnalysis", &TForm1::AnalysisClick);
    on("MenuVacuum", &TForm1::VacuumClick);
    on("MenuRonchi", &TForm1::RonchiClick);
    on("MenuSpot", &TForm1::SpotClick);
    on("MenuAbout", &TForm1::AboutClick);
}

// The settings as the menu's check marks say.
ListSettings TForm1::CheckedSettings() const {
    ListSettings settings;
    settings.Method =
        MenuItem("MenuExact")->Checked ? ProfileMethod::Exact : ProfileMethod::Classical;
    settings.StepMm = MenuItem("MenuStep1")->Checked   ? 1
                      : MenuItem("MenuStep2")->Checked ? 2
                      : MenuItem("MenuStep5")->Checked ? 5
                                                       : 10;
    settings.Unit = MenuItem("MenuUnitUm")->Checked ? DepthUnit::Micrometre : DepthUnit::Millimetre;
    return settings;
}

// A method, step or unit was chosen: the list and the picture follow at once, for the design
// last accepted.
void TForm1::ListSettingsClick(vcl::TObject* /*Sender*/) {
    settings_ = CheckedSettings();
    Calc(this);
    UpdateTitle();
}

// The analysis window is made on first use and kept: it remembers its wavelength and Abbe number.
void TForm1::AnalysisClick(vcl::TObject* /*Sender*/) {
    AnalysisWindow()->Follow(ShownDesign(), listed_.Method, notExact_);
    FormKaiseki->ShowFigures();
}

// The workshop's windows are made on first use and kept: they remember what was typed in them.
void TForm1::VacuumClick(vcl::TObject* /*Sender*/) {
    if (!FormShinku) {
        FormShinku = Create<TFormShinku>();
        FormShinku->CreateWindow();
    }
    FollowDesign();
    FormShinku->ShowFigures();
}

void TForm1::RonchiClick(vcl::TObject* /*Sender*/) {
    if (!FormRonchi) {
        FormRonchi = Create<TFormRonchi>();
        FormRonchi->CreateWindow();
    }
    FollowDesign();
    FormRonchi->ShowFigures();
}

// The spot-diagram window is made on first use and kept: it remembers its angle.
void TForm1::SpotClick(vcl::TObject* /*Sender*/) {
    if (!FormSpot) {
        FormSpot = Create<TFormSpot>();
        FormSpot->CreateWindow();
    }
    FollowInSpot();
    FormSpot->ShowFigures();
}

// The conditions of the analysis as accepted, whether or not its window has been made (a design
// file brings them too).
optics::Conditions TForm1::AnalysisConditions() const {
    optics::Conditions conditions;
    conditions.WavelengthNm = wavelengthNm_;
    conditions.Abbe = abbeNumber_;
    conditions.MirrorDiameter = Dm;
    return conditions;
}

void TForm1::FollowDesign() {
    if (FormKaiseki)
        FormKaiseki->Follow(ShownDesign(), listed_.Method, notExact_);
    if (FormShinku)
        FormShinku->Follow(ShownDesign(), listed_.Method, wavelengthNm_);
    if (FormRonchi)
        FormRonchi->Follow(ShownDesign(), listed_.Method);
    FollowInSpot();
}

void TForm1::FollowInSpot() {
    if (FormSpot)
        FormSpot->Follow(ShownDesign(), listed_.Method, AnalysisConditions());
}

void TForm1::AboutClick(vcl::TObject* /*Sender*/) {
    const vcl::String version =
        vcl::Application.Version.empty() ? "" : " " + vcl::Application.Version;
    vcl::ShowMessageBox(this, "バージョン情報",
                        vcl::Application.Title + version +
                            "\nシュミット補正板の形（研磨する深さ）を計算します。",
                        vcl::TMessageKind::Information);
}

} // namespace TarvokHosei
