// Reads a design file's bytes from disk, refusing what cannot be one: a missing file, a folder, a
// file over MaxDocumentBytes, an unreadable file. It does not look at the text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace document {

// A design file is a few hundred bytes; anything over 1 MiB is not one, and is never read whole.
inline constexpr std::uintmax_t MaxDocumentBytes = 1024 * 1024;

enum class FileProblem { Missing, Folder, TooLarge, Unreadable };

// The file's bytes as they are, or why there are none. Only a regular file is read (a pipe or a
// device is Unreadable), and at most MaxDocumentBytes + 1 bytes of it, even if it grows.
std::variant<std::string, FileProblem> ReadDocumentFile(const std::filesystem::path& path);

// The reason in Japanese, one sentence: "ファイルが見つかりません。"
std::string DescribeFileProblem(FileProblem p);

} // namespace document
