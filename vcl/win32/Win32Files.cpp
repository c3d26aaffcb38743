// SaveFileAtomically on Windows: a new file beside the target (CreateFileW, CREATE_NEW), written
// and flushed (FlushFileBuffers), then MoveFileExW with MOVEFILE_REPLACE_EXISTING, which replaces
// the target in one step on the same volume, and MOVEFILE_WRITE_THROUGH, which returns only once
// the move is on the disk. Wide paths throughout: no ANSI call sees a file name.
// The Win32 backend uses it, and the headless backend in Windows builds.
#include "vcl/Files.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

namespace vcl {
namespace {

TSaveFailure FailureOf(DWORD error) {
    switch (error) {
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return TSaveFailure::NoFolder;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return TSaveFailure::AccessDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
        return TSaveFailure::DiskFull;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return TSaveFailure::InUse;
    default:
        return TSaveFailure::Other;
    }
}

TSaveResult Failed(TSaveFailure failure, const std::filesystem::path& path) {
    return {false, DescribeSaveFailure(failure, path)};
}

// "~name.tarvok.NNNN-M.tmp" beside the target: MoveFileExW replaces in one step only within
// one volume.
std::wstring TemporaryName(const std::filesystem::path& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const std::wstring suffix = L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                std::to_wstring(counter.fetch_add(1)) + L"-" +
                                std::to_wstring(attempt) + L".tmp";
    return (path.parent_path() / (L"~" + path.filename().wstring() + suffix)).wstring();
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

TSaveResult SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::wstring target = path.wstring();
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (path.filename().empty() ||
        (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0))
        return Failed(TSaveFailure::IsFolder, path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return Failed(TSaveFailure::AccessDenied, path);

    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temporary = TemporaryName(path, attempt);
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return Failed(FailureOf(GetLastError()), path);
    }
    if (file == INVALID_HANDLE_VALUE)
        return Failed(TSaveFailure::Other, path);

    DWORD error = ERROR_SUCCESS;
    if (!WriteAll(file, bytes) || !FlushFileBuffers(file))
        error = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_WRITE_FAULT;
    CloseHandle(file);
    if (error == ERROR_SUCCESS && !MoveFileExW(temporary.c_str(), target.c_str(),
                                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
        return Failed(FailureOf(error), path);
    }
    return {true, {}};
}

} // namespace vcl
