// The texts the ファイル menu shows and reads: the window's title, the recent files' captions, the
// design named on the command line, dropped files that are designs. Plain text; no files touched.
#pragma once

#include "vcl/SysUtils.h"

#include <vector>

namespace TarvokHosei {

// The design file's extension, without the dot.
inline constexpr const char* DesignExtension = "tarvok";

// "Tarvok" while no file is open, "<file name> - Tarvok" once one is; a leading "*" while the
// window holds changes not yet saved. `path` is the file's UTF-8 path, empty for none.
vcl::String WindowTitle(const vcl::String& path, bool modified);

// The file name of a UTF-8 path: "補正板 20cm.tarvok".
vcl::String FileNameOf(const vcl::String& path);

// "&1 /home/me/補正板.tarvok": the access number (1 to 9), then the path with its "&" doubled so
// that none of them marks an access key.
vcl::String RecentCaption(int number, const vcl::String& path);

// The design to open named on the command line: the first argument that does not begin with
// "-"; those that do are ignored, as is everything after that first path. Empty for none.
vcl::String DesignPathFromArguments(const std::vector<vcl::String>& arguments);

// True for a name ending in ".tarvok", in any case (Windows names ignore case).
bool IsDesignFileName(const vcl::String& path);

} // namespace TarvokHosei
