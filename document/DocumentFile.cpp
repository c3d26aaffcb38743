#include "document/DocumentFile.h"

#include <fstream>
#include <system_error>

namespace document {

std::variant<std::string, FileProblem> ReadDocumentFile(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found || path.empty())
        return FileProblem::Missing;
    if (error) // e.g. a folder on the way that may not be entered
        return FileProblem::Unreadable;
    if (status.type() == fs::file_type::directory)
        return FileProblem::Folder;
    // A pipe would block the window until something writes to it, and a device never ends.
    if (status.type() != fs::file_type::regular)
        return FileProblem::Unreadable;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > MaxDocumentBytes)
        return FileProblem::TooLarge;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileProblem::Unreadable;
    // One byte past the limit tells a file at the limit from a larger one (a file that grew
    // since its size was read).
    std::string bytes(MaxDocumentBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return FileProblem::Unreadable;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > MaxDocumentBytes)
        return FileProblem::TooLarge;
    return bytes;
}

std::string DescribeFileProblem(FileProblem p) {
    switch (p) {
    case FileProblem::Missing:
        return "ファイルが見つかりません。";
    case FileProblem::Folder:
        return "ファイルではなくフォルダーです。";
    case FileProblem::TooLarge:
        return "ファイルが 1 MiB より大きいので、設計のファイルではありません。";
    case FileProblem::Unreadable:
        return "ファイルを読めません。読む権限があるか確かめてください。";
    }
    return "ファイルを読めません。";
}

} // namespace document
