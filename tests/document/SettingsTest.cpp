// The settings file: a round trip with any path, a broken or odd file giving the defaults, the
// recent list's rules, and where the file lives.
#include "document/Settings.h"

#include "document/CommaLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

using document::ReadSettingsToml;
using document::Settings;
using document::WriteSettingsToml;

// Writing and then reading must give back an equal Settings for paths holding non-ASCII text,
// backslashes, both kinds of quote, a space, a tab and a newline.
TEST(Settings, RoundTripKeepsEveryPath) {
    Settings settings;
    settings.RecentFiles = {"/home/ユーザー/補正板 20cm.tarvok",
                            "C:\\Users\\me\\My \"plates\"\\f4.tarvok",
                            "/tmp/'quoted' and\ttab.tarvok", "/tmp/line\nbreak.tarvok"};
    settings.LastFolder = "D:\\設計";
    EXPECT_EQ(ReadSettingsToml(WriteSettingsToml(settings)), settings);
    // The same round trip is repeated while a tarvok_test::CommaLocale object is alive, so the
    // result must not depend on the process locale.
    tarvok_test::CommaLocale comma;
    EXPECT_EQ(ReadSettingsToml(WriteSettingsToml(settings)), settings);
    // An empty Settings must also survive, so an empty list and an empty folder are written in a
    // form the reader accepts.
    EXPECT_EQ(ReadSettingsToml(WriteSettingsToml(Settings{})), Settings{});
}

// A Linux name may hold any bytes; one that is not UTF-8 cannot be kept and is left out rather
// than written as the name of another file.
TEST(Settings, PathsThatAreNotUtf8AreLeftOut) {
    Settings settings;
    settings.RecentFiles = {"/a\xFF.tarvok",     "/b.tarvok",  "/c\xC3.tarvok",
                            "/d\xED\xA0\x80",    "/e\xC0\xAF", "/f\xF4\x90\x80\x80",
                            "/é\xF0\x9F\x94\xAD"};
    settings.LastFolder = "/x\xC3";
    const Settings read = ReadSettingsToml(WriteSettingsToml(settings));
    // Of the seven entries only "/b.tarvok" and the last one come back, in their first order, and
    // the unreadable LastFolder reads back as empty.
    EXPECT_EQ(read.RecentFiles, (std::vector<std::string>{"/b.tarvok", "/é\xF0\x9F\x94\xAD"}));
    EXPECT_EQ(read.LastFolder, "");
}

// One row: the file text to read, and the recent list and last folder expected back; Name becomes
// the suffix of the test's name.
struct BrokenSettings {
    const char* Name;
    const char* Text;
    std::vector<std::string> Recent;
    const char* LastFolder;
};

// Reading never fails outright. Unparsable, binary or wrongly typed text gives the defaults, and
// unknown keys are ignored. A list keeps only its non-empty strings and only the first copy of
// each, so [/a, 3, "", /b, /a] gives [/a, /b]. Ten entries are cut to the first eight.
const BrokenSettings BrokenCases[] = {
    {"empty", "", {}, ""},
    {"not_toml", "recent_files = [\n", {}, ""},
    {"binary", "\xFF\xFE\x00\x01", {}, ""},
    {"wrong_types", "recent_files = \"/a.tarvok\"\nlast_folder = 3\n", {}, ""},
    {"mixed_list",
     "recent_files = [\"/a.tarvok\", 3, \"\", \"/b.tarvok\", \"/a.tarvok\"]\n",
     {"/a.tarvok", "/b.tarvok"},
     ""},
    {"too_many",
     "recent_files = ['1','2','3','4','5','6','7','8','9','10']\nlast_folder = '/x'\n",
     {"1", "2", "3", "4", "5", "6", "7", "8"},
     "/x"},
    {"unknown_keys", "version = 7\n[window]\nleft = 3\n", {}, ""},
};

class BrokenSettingsFile : public testing::TestWithParam<BrokenSettings> {};

// The text is read directly, with no write first, and each field is compared on its own so a
// failure names the one that differs.
TEST_P(BrokenSettingsFile, GivesTheDefaultsForWhatIsBroken) {
    const Settings read = ReadSettingsToml(GetParam().Text);
    EXPECT_EQ(read.RecentFiles, GetParam().Recent);
    EXPECT_EQ(read.LastFolder, GetParam().LastFolder);
}

// Each instance is named after its row, for example
// Files/BrokenSettingsFile.GivesTheDefaultsForWhatIsBroken/too_many.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSettingsFile, testing::ValuesIn(BrokenCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(Settings, RecentFilesNewestFirstWithoutDuplicatesAtMostEight) {
    Settings settings;
    // Each added name goes to the front and the oldest falls off past eight, so adding 1 to 10
    // leaves 10 down to 3.
    for (int i = 1; i <= 10; ++i)
        document::AddRecentFile(settings, std::to_string(i));
    EXPECT_EQ(settings.RecentFiles,
              (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3"}));
    // "5" is already present, so it moves to the front instead of being repeated; the list stays
    // at eight and nothing drops out.
    document::AddRecentFile(settings, "5");
    EXPECT_EQ(settings.RecentFiles,
              (std::vector<std::string>{"5", "10", "9", "8", "7", "6", "4", "3"}));
    document::RemoveRecentFile(settings, "9");
    // Removing a name that is not in the list changes nothing, so only the removal of "9" shortens
    // it to seven.
    document::RemoveRecentFile(settings, "not there");
    EXPECT_EQ(settings.RecentFiles, (std::vector<std::string>{"5", "10", "8", "7", "6", "4", "3"}));
}

#ifndef _WIN32
// Sets or clears an environment variable for one test.
class EnvironmentGuard {
public:
    // The current value is kept, if there is one, so the destructor can restore it; a variable
    // that was absent is unset again on the way out.
    explicit EnvironmentGuard(const char* name) : name_(name) {
        if (const char* value = std::getenv(name))
            saved_ = value;
    }
    ~EnvironmentGuard() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // nullptr unsets the variable rather than setting it empty, so tests can tell an empty value
    // from a missing one.
    void Set(const char* value) {
        if (value != nullptr)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name passed in must outlive the guard; the string literals
    // used here do.
    const char* name_;
    std::optional<std::string> saved_;
};

// An absolute XDG_CONFIG_HOME is used as it is. A relative, empty or unset one falls back to
// HOME/.config, and with HOME unset as well there is no path at all.
TEST(Settings, PathFollowsTheXdgRules) {
    EnvironmentGuard config("XDG_CONFIG_HOME");
    EnvironmentGuard home("HOME");
    home.Set("/home/ユーザー");
    config.Set("/tmp/config");
    EXPECT_EQ(document::SettingsPath(), "/tmp/config/tarvok/settings.toml");
    config.Set("relative/config"); // invalid by the XDG rules
    EXPECT_EQ(document::SettingsPath(), "/home/ユーザー/.config/tarvok/settings.toml");
    config.Set("");
    EXPECT_EQ(document::SettingsPath(), "/home/ユーザー/.config/tarvok/settings.toml");
    config.Set(nullptr);
    EXPECT_EQ(document::SettingsPath(), "/home/ユーザー/.config/tarvok/settings.toml");
    home.Set(nullptr);
    // With neither variable usable, SettingsPath gives an empty path.
    EXPECT_EQ(document::SettingsPath(), std::filesystem::path());
}
#else
TEST(Settings, PathIsInTheRoamingApplicationData) {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    // Without APPDATA the expected path cannot be built, so the test stops here rather than
    // comparing against nothing.
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(document::SettingsPath(),
              std::filesystem::path(appData) / L"Tarvok" / L"settings.toml");
}
#endif

} // namespace
