// The settings file read and written whole.
#include "window/SettingsFile.h"

#include "document/DocumentFile.h"
#include "vcl/Files.h"

#include <string>
#include <system_error>
#include <variant>

namespace TarvokHosei {

document::Settings LoadSettings(const std::filesystem::path& path) {
    // An empty path means there is no settings file, so the defaults are returned without touching
    // the disk.
    if (path.empty())
        return {};
    const auto text = document::ReadDocumentFile(path);
    // Only the string alternative of the result holds the file's bytes; any other alternative
    // yields the defaults.
    if (const auto* bytes = std::get_if<std::string>(&text))
        return document::ReadSettingsToml(*bytes);
    return {};
}

bool StoreSettings(const std::filesystem::path& path, const document::Settings& settings) {
    if (path.empty())
        return false;
    std::error_code error;
    // The error_code overload reports failure instead of throwing; a folder that already exists is
    // not an error.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return false;
    return vcl::SaveFileAtomically(path, document::WriteSettingsToml(settings)).Ok;
}

} // namespace TarvokHosei
