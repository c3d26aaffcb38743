// The ファイル menu of the corrector-plate window: the design as a document (new, open, save,
// save as, recent files, CSV export), the title, the unsaved-changes question, the command line
// and dropped files.
#include "window/DesignFile.h"
#include "window/DocumentNames.h"
#include "window/SettingsFile.h"
#include "window/TarvokHosei.h"
#include "window/TarvokKaiseki.h"

#include "document/DesignToml.h"
#include "document/ProfileCsv.h"
#include "vcl/Dialogs.h"
#include "vcl/Files.h"

#include <filesystem>
#include <system_error>

namespace TarvokHosei {
namespace {

constexpr const char* DesignFilterName = "Tarvok 設計";
constexpr const char* CsvFilterName = "CSV";
constexpr const char* CsvExtension = "csv";

// The comment line at the top of a saved file: the program and its version.
vcl::String ProgramAndVersion() {
    const vcl::String& version = vcl::Application.Version;
    return version.empty() ? vcl::Application.Title : vcl::Application.Title + " " + version;
}

vcl::String FolderOf(const vcl::String& path) {
    return vcl::Utf8FromPath(vcl::PathFromUtf8(path).parent_path());
}

} // namespace

document::DesignDocument TForm1::CurrentDocument() const {
    return MakeDocument(
        ShownDesign(), apertureFollowsPlate_ ? ApertureSource::FollowsPlate : ApertureSource::Typed,
        settings_, wavelengthNm_, abbeNumber_);
}

bool TForm1::Modified() const {
    if (CurrentDocument() != savedDocument_)
        return true;
    for (std::size_t i = 0; i < writtenTexts_.size(); ++i)
        if (DesignFields()[i]->Text.Value() != writtenTexts_[i])
            return true;
    // The analysis window's fields show the values in use until the user types.
    if (FormKaiseki && (FormKaiseki->EditHacho->Text.Value() != vcl::FloatToStr(wavelengthNm_) ||
                        FormKaiseki->EditAbbe->Text.Value() != vcl::FloatToStr(abbeNumber_)))
        return true;
    return false;
}

void TForm1::UpdateTitle() {
    const vcl::String title = WindowTitle(fileName_, Modified());
    if (Caption.Value() != title)
        Caption = title;
}

void TForm1::CheckListSettings(const ListSettings& list) {
    MenuItem(list.Method == ProfileMethod::Exact ? "MenuExact" : "MenuClassical")->Check();
    MenuItem(list.StepMm == 1   ? "MenuStep1"
             : list.StepMm == 2 ? "MenuStep2"
             : list.StepMm == 5 ? "MenuStep5"
                                : "MenuStep10")
        ->Check();
    MenuItem(list.Unit == DepthUnit::Micrometre ? "MenuUnitUm" : "MenuUnitMm")->Check();
}

TFormKaiseki* TForm1::AnalysisWindow() {
    if (!FormKaiseki) {
        FormKaiseki = Create<TFormKaiseki>();
        FormKaiseki->CreateWindow();
        FormKaiseki->UseConditions(wavelengthNm_, abbeNumber_);
        FormKaiseki->OnConditionsChanged = [this](vcl::TObject*) {
            wavelengthNm_ = FormKaiseki->Conditions().WavelengthNm;
            abbeNumber_ = FormKaiseki->Conditions().Abbe;
            UpdateTitle();
            // The other windows use the same colours.
            FollowDesign();
        };
        for (vcl::TEdit* field : {FormKaiseki->EditHacho, FormKaiseki->EditAbbe})
            field->OnChange = [this](vcl::TObject*) { UpdateTitle(); };
    }
    return FormKaiseki;
}

void TForm1::ShowDocument(const document::DesignDocument& doc) {
    settings_ = ListSettingsOf(doc);
    CheckListSettings(settings_);
    wavelengthNm_ = doc.WavelengthNm;
    abbeNumber_ = doc.AbbeNumber;
    if (FormKaiseki)
        FormKaiseki->UseConditions(wavelengthNm_, abbeNumber_);
    // As 計算 accepts a design; the aperture follows the plate when the file says so.
    AcceptDesign(DesignOf(doc), doc.MirrorFollowsPlate);
}

// The window's design now belongs to the file at `path`: the title names it, the list of recent
// files begins with it, the dialogs start in its folder.
void TForm1::DocumentNamed(const vcl::String& path, const document::DesignDocument& doc) {
    fileName_ = path;
    savedDocument_ = doc;
    ChangeSettings(&document::AddRecentFile, path);
    UpdateTitle();
}

bool TForm1::ConfirmDiscard() {
    if (!Modified())
        return true;
    switch (vcl::AskSaveChanges(this, vcl::Application.Title, "変更を保存しますか？")) {
    case vcl::TSaveChangesAnswer::Save:
        return fileName_.empty() ? SaveDocumentAs() : SaveDocument(fileName_);
    case vcl::TSaveChangesAnswer::DontSave:
        return true;
    case vcl::TSaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

bool TForm1::OpenDesignFile(const vcl::String& path) {
    const auto loaded = LoadDesignFile(vcl::PathFromUtf8(path));
    if (const auto* refusal = std::get_if<vcl::String>(&loaded)) {
        vcl::ShowMessageBox(this, "ファイルを開く", *refusal, vcl::TMessageKind::Warning);
        return false;
    }
    const auto& doc = std::get<document::DesignDocument>(loaded);
    ShowDocument(doc);
    DocumentNamed(path, doc);
    return true;
}

// 保存 saves what the window shows: the fields are read as 計算 reads them, and a refused field
// stops the save with its message before anything is written (or a file name asked for).
bool TForm1::ReadWindow() {
    return ReadFields() &&
           (!FormKaiseki || !FormKaiseki->Visible() || FormKaiseki->ReadConditions());
}

bool TForm1::SaveDocument(const vcl::String& path) {
    return ReadWindow() && WriteDocument(path);
}

bool TForm1::SaveDocumentAs() {
    if (!ReadWindow())
        return false;
    const vcl::String proposed =
        fileName_.empty() ? vcl::String("補正板.") + DesignExtension : FileNameOf(fileName_);
    const auto path = AskFile(vcl::TFileDialogKind::Save, "名前を付けて保存", DesignFilterName,
                              DesignExtension, proposed);
    return path && WriteDocument(*path);
}

bool TForm1::WriteDocument(const vcl::String& path) {
    const document::DesignDocument doc = CurrentDocument();
    const vcl::TSaveResult saved = vcl::SaveFileAtomically(
        vcl::PathFromUtf8(path), document::WriteDesignToml(doc, ProgramAndVersion()));
    if (!saved.Ok) {
        vcl::ShowMessageBox(this, "保存",
                            "「" + FileNameOf(path) + "」を保存できません。\n" + saved.Error,
                            vcl::TMessageKind::Error);
        return false;
    }
    DocumentNamed(path, doc);
    return true;
}

std::optional<vcl::String> TForm1::AskFile(vcl::TFileDialogKind kind, const vcl::String& title,
                                           const char* filterName, const char* extension,
                                           const vcl::String& proposed) {
    vcl::TFileDialogOptions options;
    options.Kind = kind;
    options.Title = title;
    options.Filters = {{filterName, extension}};
    options.Folder = fileSettings_.LastFolder;
    options.FileName = proposed;
    std::optional<vcl::String> path = vcl::AskFileName(this, options);
    if (path) {
        // The next dialog starts where this one ended.
        fileSettings_ = LoadSettings(SettingsFile);
        fileSettings_.LastFolder = FolderOf(*path);
        StoreSettings(SettingsFile, fileSettings_);
    }
    return path;
}

void TForm1::NewClick(vcl::TObject* /*Sender*/) {
    if (!ConfirmDiscard())
        return;
    // Back to the start-up design, with no file.
    const document::DesignDocument startUp;
    ShowDocument(startUp);
    fileName_.clear();
    savedDocument_ = startUp;
    UpdateTitle();
}

void TForm1::OpenClick(vcl::TObject* /*Sender*/) {
    if (!ConfirmDiscard())
        return;
    if (const auto path =
            AskFile(vcl::TFileDialogKind::Open, "開く", DesignFilterName, DesignExtension, ""))
        OpenDesignFile(*path);
}

void TForm1::SaveClick(vcl::TObject* /*Sender*/) {
    if (fileName_.empty())
        SaveDocumentAs();
    else
        SaveDocument(fileName_);
}

void TForm1::SaveAsClick(vcl::TObject* /*Sender*/) {
    SaveDocumentAs();
}

// The rows listed now, with the method and step they were listed by, in full precision whatever
// unit the list shows.
void TForm1::ExportCsvClick(vcl::TObject* /*Sender*/) {
    const vcl::String stem = fileName_.empty()
                                 ? vcl::String("補正板")
                                 : vcl::Utf8FromPath(vcl::PathFromUtf8(fileName_).stem());
    const auto path = AskFile(vcl::TFileDialogKind::Save, "CSV に書き出す", CsvFilterName,
                              CsvExtension, stem + "." + CsvExtension);
    if (!path)
        return;
    std::vector<document::CsvRow> rows;
    for (const ProfileRow& row : rows_)
        rows.push_back({row.Radius, row.Depth});
    const vcl::TSaveResult saved =
        vcl::SaveFileAtomically(vcl::PathFromUtf8(*path), document::ProfileCsv(rows));
    if (!saved.Ok)
        vcl::ShowMessageBox(this, "CSV に書き出す",
                            "「" + FileNameOf(*path) + "」を書き出せません。\n" + saved.Error,
                            vcl::TMessageKind::Error);
}

void TForm1::RecentFileClick(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= fileSettings_.RecentFiles.size())
        return;
    const vcl::String path = fileSettings_.RecentFiles[static_cast<std::size_t>(index)];
    std::error_code error;
    if (!std::filesystem::exists(vcl::PathFromUtf8(path), error)) {
        ChangeSettings(&document::RemoveRecentFile, path);
        vcl::ShowMessageBox(this, "最近使ったファイル",
                            "「" + path +
                                "」が見つかりません。\n最近使ったファイルの一覧から外しました。",
                            vcl::TMessageKind::Warning);
        return;
    }
    if (ConfirmDiscard())
        OpenDesignFile(path);
}

void TForm1::FormCloseQuery(vcl::TObject* /*Sender*/, bool& CanClose) {
    CanClose = ConfirmDiscard();
}

void TForm1::FormDropFiles(vcl::TObject* /*Sender*/, const std::vector<vcl::String>& Files) {
    for (const vcl::String& path : Files)
        if (IsDesignFileName(path)) {
            if (ConfirmDiscard())
                OpenDesignFile(path);
            return;
        }
}

void TForm1::OpenFromCommandLine(const std::vector<vcl::String>& arguments) {
    const vcl::String path = DesignPathFromArguments(arguments);
    if (path.empty())
        return;
    // A name relative to the folder the program was started in is kept whole, so that the list
    // of recent files finds it from anywhere.
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(vcl::PathFromUtf8(path), error);
    OpenDesignFile(error ? path : vcl::Utf8FromPath(whole));
}

// The list is read afresh before each change, so that two windows open at once keep each
// other's files.
void TForm1::ChangeSettings(void (*change)(document::Settings&, const std::string&),
                            const vcl::String& path) {
    fileSettings_ = LoadSettings(SettingsFile);
    change(fileSettings_, path);
    if (change == &document::AddRecentFile)
        fileSettings_.LastFolder = FolderOf(path);
    StoreSettings(SettingsFile, fileSettings_);
    ShowRecentFiles();
}

void TForm1::ShowRecentFiles() {
    vcl::TMenuItem* recent = MenuItem("MenuRecent");
    recent->Clear();
    int number = 1;
    for (const std::string& path : fileSettings_.RecentFiles) {
        const int index = number - 1;
        vcl::TMenuItem* item =
            recent->Add("MenuRecent" + vcl::IntToStr(number), RecentCaption(number, path));
        item->OnClick = [this, index](vcl::TObject*) { RecentFileClick(index); };
        ++number;
    }
    recent->Enabled = !fileSettings_.RecentFiles.empty();
}

} // namespace TarvokHosei
