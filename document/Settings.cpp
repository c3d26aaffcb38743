#include "document/Settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace document {
namespace {

// Well-formed UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF). A path
// that is not would be changed by the TOML writer (a stray byte written as another character)
// and name another file when read back.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        if (length > 2) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
                (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace

Settings ReadSettingsToml(std::string_view text) {
    Settings settings;
    // Built with TOML_EXCEPTIONS=0: a broken file comes back as a value and gives the defaults.
    toml::parse_result parsed = toml::parse(text);
    if (!parsed)
        return settings;
    const toml::table& root = parsed.table();
    if (const toml::array* recent = root["recent_files"].as_array())
        for (const toml::node& entry : *recent)
            if (const auto* path = entry.as_string(); path != nullptr && !path->get().empty()) {
                const std::string& utf8 = path->get();
                const auto& list = settings.RecentFiles;
                if (list.size() < MaxRecentFiles &&
                    std::find(list.begin(), list.end(), utf8) == list.end())
                    settings.RecentFiles.push_back(utf8);
            }
    if (const auto* folder = root["last_folder"].as_string())
        settings.LastFolder = folder->get();
    return settings;
}

std::string WriteSettingsToml(const Settings& s) {
    toml::array recent;
    for (const std::string& path : s.RecentFiles)
        if (IsUtf8(path))
            recent.push_back(path);
    const toml::table root{{"recent_files", std::move(recent)},
                           {"last_folder", IsUtf8(s.LastFolder) ? s.LastFolder : std::string()}};
    std::ostringstream text;
    text << "# Tarvok settings\n" << root << "\n";
    return text.str();
}

void AddRecentFile(Settings& s, const std::string& utf8Path) {
    RemoveRecentFile(s, utf8Path);
    s.RecentFiles.insert(s.RecentFiles.begin(), utf8Path);
    if (s.RecentFiles.size() > MaxRecentFiles)
        s.RecentFiles.resize(MaxRecentFiles);
}

void RemoveRecentFile(Settings& s, const std::string& utf8Path) {
    std::erase(s.RecentFiles, utf8Path);
}

std::filesystem::path SettingsPath() {
#ifdef _WIN32
    // The roaming application data folder; wide, so that a Japanese user name survives.
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0')
        return {};
    return std::filesystem::path(appData) / L"Tarvok" / L"settings.toml";
#else
    // XDG Base Directory: a relative XDG_CONFIG_HOME is invalid and ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && std::filesystem::path(config).is_absolute())
        return std::filesystem::path(config) / "tarvok" / "settings.toml";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        return {};
    return std::filesystem::path(home) / ".config" / "tarvok" / "settings.toml";
#endif
}

} // namespace document
