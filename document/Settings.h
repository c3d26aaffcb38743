// The program's small settings file: recently used designs and the folder last used, as TOML.
// It only turns settings into text and back and says where the file lives; saving is the
// caller's (through vcl's atomic write).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace document {

inline constexpr std::size_t MaxRecentFiles = 8;

struct Settings {
    std::vector<std::string> RecentFiles; // UTF-8 paths, newest first, at most MaxRecentFiles
    std::string LastFolder;               // UTF-8
    bool operator==(const Settings&) const = default;
};

// A broken text, a wrong type or a missing part gives the defaults for that part; never throws.
// Entries of the list that are not non-empty strings are dropped, as are duplicates and any past
// MaxRecentFiles.
Settings ReadSettingsToml(std::string_view text);
// Paths that are not well-formed UTF-8 are left out (the folder as ""): TOML holds only UTF-8.
std::string WriteSettingsToml(const Settings& s);

// To the front; an equal entry further down is removed; at most MaxRecentFiles kept.
void AddRecentFile(Settings& s, const std::string& utf8Path);
void RemoveRecentFile(Settings& s, const std::string& utf8Path);

// $XDG_CONFIG_HOME/tarvok/settings.toml (XDG_CONFIG_HOME unset, empty or relative:
// $HOME/.config) on Linux, %APPDATA%\Tarvok\settings.toml on Windows. Empty when neither
// variable gives a place.
std::filesystem::path SettingsPath();

} // namespace document
