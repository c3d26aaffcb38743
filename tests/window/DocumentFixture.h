// The corrector-plate window with its settings file in a fresh folder of its own, and the
// headless dialogs answered as a test scripts them. For the document tests only.
#pragma once

#include "FormFixture.h"

#include "vcl/Files.h"
#include "vcl/headless/Headless.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tarvok_test {

// A folder that exists for the life of the test, removed with everything in it after.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = base / ("tarvok-document-test-" + Decimal(std::int64_t{counter++}) + "-" +
                            Decimal(static_cast<std::int64_t>(
                                std::chrono::steady_clock::now().time_since_epoch().count())));
            if (std::filesystem::create_directory(path_))
                break;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    // The UTF-8 path of a file in the folder.
    std::string File(const std::string& utf8Name) const {
        return vcl::Utf8FromPath(path_ / vcl::PathFromUtf8(utf8Name));
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& utf8Path) {
    std::ifstream in(vcl::PathFromUtf8(utf8Path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::string& utf8Path, const std::string& bytes) {
    std::ofstream out(vcl::PathFromUtf8(utf8Path), std::ios::binary);
    out << bytes;
}

inline bool Exists(const std::string& utf8Path) {
    std::error_code error;
    return std::filesystem::exists(vcl::PathFromUtf8(utf8Path), error);
}

struct DocumentFixture {
    DocumentFixture() {
        vcl::headless::Reset();
        form.SettingsFile = folder.Path() / "config" / "settings.toml";
        form.CreateWindow();
    }
    ~DocumentFixture() { vcl::headless::Reset(); }
    DocumentFixture(const DocumentFixture&) = delete;
    DocumentFixture& operator=(const DocumentFixture&) = delete;

    void Choose(const char* item) { form.Menu->Find(item)->Click(); }
    // Types into a field as a user does, without accepting the text.
    static void Type(vcl::TEdit* field, const std::string& text) { field->UserEdited(text); }
    // Every question is answered `answer`; every file dialog returns `path` (UTF-8).
    static void Answer(vcl::TSaveChangesAnswer answer) {
        vcl::headless::SetSaveChangesAnswer([answer](const vcl::String&) { return answer; });
    }
    static void FileName(const std::string& path) {
        vcl::headless::SetFileNameAnswer(
            [path](const vcl::TFileDialogOptions&) -> std::optional<vcl::String> { return path; });
    }
    // 名前を付けて保存 under `path`.
    void SaveAs(const std::string& path) {
        FileName(path);
        Choose("MenuSaveAs");
    }
    // 開く `path`, answering the question (if any) with 保存しない.
    void Open(const std::string& path) {
        Answer(vcl::TSaveChangesAnswer::DontSave);
        FileName(path);
        Choose("MenuOpen");
    }
    std::string Title() const { return form.Caption.Value(); }

    LocaleGuard locale{"."};
    TempFolder folder;
    TarvokHosei::TForm1 form{nullptr};
};

} // namespace tarvok_test
