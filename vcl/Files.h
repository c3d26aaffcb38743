// Files as the program names and writes them: UTF-8 names to the platform's paths and back, and
// a whole-file write that never leaves a half-written file. It reads no files (document/ does).
#pragma once

#include "vcl/SysUtils.h"

#include <filesystem>
#include <string_view>

namespace vcl {

// A UTF-8 name as a path: wide (UTF-16) on Windows, never through the ANSI code page; the bytes
// as they are on Linux. Text that is not UTF-8 gives an empty path on Windows.
std::filesystem::path PathFromUtf8(const String& utf8);
// The path's name as UTF-8 (on Linux the bytes as they are). A name that is not valid UTF-16
// gives an empty text on Windows.
String Utf8FromPath(const std::filesystem::path& path);

struct TSaveResult {
    bool Ok = false;
    String Error; // Japanese reason when !Ok
};

// Writes the bytes to a temporary file in the same folder, flushes it to the disk, then puts it
// in place of `path` in one step. On failure the old file is left as it was and the temporary
// file is removed. Each backend implements it (headless: POSIX; Qt: QSaveFile; Win32:
// MoveFileExW).
TSaveResult SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Why a save failed, as the backends tell it, and the reason in Japanese.
enum class TSaveFailure {
    IsFolder,     // the name is a folder's
    NoFolder,     // the folder does not exist
    AccessDenied, // no right to write there, or the file or disk is read-only
    DiskFull,     // no space left (or the size limit reached)
    InUse,        // another program holds the file
    Other,
};
String DescribeSaveFailure(TSaveFailure failure, const std::filesystem::path& path);

} // namespace vcl
