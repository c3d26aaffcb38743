// The corrector-plate window: the design values, the profile list and the section drawing.
// It speaks only to the platform layer (vcl/), never to a window system directly.
#pragma once

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Printers.h"
#include "window/ProfileRows.h"

#include "document/DesignDocument.h"
#include "document/Settings.h"
#include "optics/Analysis.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace TarvokHosei {

class TFormKaiseki;
class TFormShinku;
class TFormRonchi;
class TFormSpot;
struct PrintContent;

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* owner);

    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TEdit* EditKokei = nullptr;
    vcl::TEdit* EditKMH = nullptr;
    vcl::TEdit* EditHKei = nullptr;
    vcl::TMemo* MemoHosei = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TButton* Button3 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TLabel* LabelN = nullptr;
    vcl::TEdit* EditHP = nullptr;
    vcl::TEdit* EditN = nullptr;
    vcl::TLabel* Label8 = nullptr;
    vcl::TImage* ImageHosei = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TLabel* Label9 = nullptr;
    // The analysis window, made the first time 解析 is chosen.
    TFormKaiseki* FormKaiseki = nullptr;
    // The workshop's windows, each made the first time it is chosen.
    TFormShinku* FormShinku = nullptr;
    TFormRonchi* FormRonchi = nullptr;
    // The spot-diagram window, made the first time スポットダイアグラム is chosen.
    TFormSpot* FormSpot = nullptr;

    void FormCreate(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    void Calc(vcl::TObject* Sender);
    // "計算": reads the five fields, checks them and recomputes list and drawing.
    void Button3Click(vcl::TObject* Sender);
    // "印刷": prints the design, the list and the section on one A4 page.
    void Button2Click(vcl::TObject* Sender);
    // 表示: the method, step or unit of the list changed (menu).
    void ListSettingsClick(vcl::TObject* Sender);
    // 表示 > 解析: opens the analysis window.
    void AnalysisClick(vcl::TObject* Sender);
    // 製作 > 真空法 and 製作 > ロンキーテスト: open the workshop's windows.
    void VacuumClick(vcl::TObject* Sender);
    void RonchiClick(vcl::TObject* Sender);
    // 表示 > スポットダイアグラム: opens the spot-diagram window.
    void SpotClick(vcl::TObject* Sender);
    // ヘルプ > バージョン情報.
    void AboutClick(vcl::TObject* Sender);
    // Enter in a design field does what "計算" does.
    void DesignFieldKeyPress(vcl::TObject* Sender, char& Key);

    // ファイル: 新規, 開く, 上書き保存, 名前を付けて保存, CSV に書き出す, a recent file. Each that
    // replaces the design asks first whether to save unsaved changes.
    void NewClick(vcl::TObject* Sender);
    void OpenClick(vcl::TObject* Sender);
    void SaveClick(vcl::TObject* Sender);
    void SaveAsClick(vcl::TObject* Sender);
    void ExportCsvClick(vcl::TObject* Sender);
    void RecentFileClick(int index);
    // 終了, the close box: the question first; キャンセル keeps the window.
    void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);
    // A design file dropped on the window opens, after the question.
    void FormDropFiles(vcl::TObject* Sender, const std::vector<vcl::String>& Files);
    // The design named on the command line (arguments after the program's name), at start-up.
    void OpenFromCommandLine(const std::vector<vcl::String>& arguments);

    // The design as a file holds it: the design, method, step, unit and analysis values last
    // accepted.
    document::DesignDocument CurrentDocument() const;
    // True when the window differs from its file (from the start-up design while there is
    // none): an accepted value, or a field's text typed but not yet accepted.
    bool Modified() const;
    // The open file's UTF-8 path; empty while the design has none.
    const vcl::String& FileName() const { return fileName_; }
    // Where the settings (recent files, the folder last used) are kept; set before the window is
    // made to keep them elsewhere (tests).
    std::filesystem::path SettingsFile;
    const document::Settings& FileSettings() const { return fileSettings_; }

    // The printed page for the design on show, dated `day`.
    vcl::TPrintJob PrintPage(std::chrono::year_month_day day) const;

    // What the list shows (method, step, unit), and the rows last computed: the list, the
    // picture and the printed page all come from these rows, never from the list's text.
    const ListSettings& Settings() const { return settings_; }
    const std::vector<ProfileRow>& Rows() const { return rows_; }
    // The settings the rows were worked out with: the chosen ones, except that a design whose
    // exact plate cannot be traced is listed by the classical formula while 厳密解 stays chosen.
    const ListSettings& ListedSettings() const { return listed_; }
    // The design last accepted, as the unit's values hold it.
    static Design ShownDesign();

private:
    // Reads the five fields as 計算 does and applies an accepted design; false when refused.
    bool ReadFields();
    void AcceptDesign(const Design& design, bool followsPlate);
    // The document's values into the unit, the fields, the menu's checks and the analysis.
    void ShowDocument(const document::DesignDocument& doc);
    void CheckListSettings(const ListSettings& settings);
    // The question when the window differs from its file; true when the design may be replaced.
    bool ConfirmDiscard();
    // Reads a design file whole into the window; a refused file gives its message and changes
    // nothing. True when opened.
    bool OpenDesignFile(const vcl::String& path);
    bool ReadWindow();
    bool SaveDocument(const vcl::String& path);
    bool WriteDocument(const vcl::String& path);
    bool SaveDocumentAs();
    void DocumentNamed(const vcl::String& path, const document::DesignDocument& doc);
    void UpdateTitle();
    void ChangeSettings(void (*change)(document::Settings&, const std::string&),
                        const vcl::String& path);
    void ShowRecentFiles();
    std::optional<vcl::String> AskFile(vcl::TFileDialogKind kind, const vcl::String& title,
                                       const char* filterName, const char* extension,
                                       const vcl::String& proposed);
    TFormKaiseki* AnalysisWindow();
    vcl::String fileName_;
    document::DesignDocument savedDocument_;
    document::Settings fileSettings_;
    // The accepted analysis values, kept here while the analysis window has not been made.
    double wavelengthNm_ = 550;
    double abbeNumber_ = 64.2;
    // The five fields' texts as the program last wrote them: a field that differs holds typed
    // text not yet accepted.
    std::array<vcl::String, 5> writtenTexts_;
    void DrawSection();
    void AddAnalysis(PrintContent& content) const;
    void AddWorkshop(PrintContent& content) const;
    // The windows that follow the design on show get it, with the method it is listed by.
    void FollowDesign();
    // The spot-diagram window follows the design, the method and the analysis' colours.
    void FollowInSpot();
    // The analysis window's accepted wavelength and Abbe number, with the mirror on show.
    optics::Conditions AnalysisConditions() const;
    void BuildMenu();
    void WireMenu();
    vcl::TMenuItem* MenuItem(const char* name) const;
    ListSettings CheckedSettings() const;
    ListSettings settings_;
    ListSettings listed_;
    std::vector<ProfileRow> rows_;
    // Why the exact plate of the design on show cannot be traced, while 厳密解 is chosen.
    std::optional<vcl::String> notExact_;
    void ShowListCaption();
    void BindFields();
    void WireEvents();
    // Remembers the aperture text the program has just written. FormCreate and 計算 call it;
    // while the aperture follows the plate it also sets the mirror diameter Dm to 2H.
    void RememberRadiusTexts();
    std::array<vcl::TEdit*, 5> DesignFields() const;
    // The aperture text the program last wrote: while the field still holds it, the user has
    // not typed an aperture since.
    vcl::String shownAperture_;
    // True until 計算 accepts a typed aperture: until then the mirror is as wide as the plate
    // and a new plate radius rewrites the aperture as FloatToStr(2H).
    bool apertureFollowsPlate_ = true;
};

// The unit's values, shared by FormCreate and Calc for the whole run.
extern TForm1* Form1;
extern double k;  // corrector-plate parameter
extern double n;  // refractive index of the plate glass
extern double H;  // corrector-plate radius, cm
extern double R;  // radius of curvature of the spherical primary mirror, cm
extern double YN; // neutral-zone radius, cm
extern double f;  // focal length of the mirror (R / 2), cm
extern double Dm; // primary mirror diameter, cm; 2H until the user types an aperture
extern double x;  // depth of the profile row being worked out, cm
extern double KN; // the profile's common denominator 4 (n - 1) R^3, cm^3

} // namespace TarvokHosei
