// The program's settings file (recent files, the folder last used) read and written whole. A
// missing, unreadable or broken file reads as the defaults, and a failed write is let go: the
// settings never stop the program. It keeps no state; the window holds the settings.
#pragma once

#include "document/Settings.h"

#include <filesystem>

namespace TarvokHosei {

// The settings in `path`; the defaults when there are none to read.
document::Settings LoadSettings(const std::filesystem::path& path);
// Writes the settings through the atomic write, making the folder first. False when it failed.
bool StoreSettings(const std::filesystem::path& path, const document::Settings& settings);

} // namespace TarvokHosei
