// Reads a plain (P1) PBM picture into rows of '0' (white) and '1' (black) for tests.
// No binary P4 files, no writing.
#pragma once

#include <charconv>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace tarvok_test {

namespace pbm_detail {

// Skips white space and '#' comments (which run to the end of the line).
inline void SkipBlanks(const std::string& text, std::size_t& at) {
    while (at < text.size()) {
        if (text[at] == '#') {
            at = text.find('\n', at);
            at = at == std::string::npos ? text.size() : at;
        } else if (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n') {
            ++at;
        } else {
            return;
        }
    }
}

inline bool ReadSize(const std::string& text, std::size_t& at, std::size_t& value) {
    SkipBlanks(text, at);
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    at += static_cast<std::size_t>(end - first);
    return error == std::errc{} && value > 0;
}

} // namespace pbm_detail

// One string per pixel row, top row first. Empty when the file is missing or malformed.
inline std::vector<std::string> ReadPbmRows(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (text.rfind("P1", 0) != 0) {
        return {};
    }
    std::size_t at = 2;
    std::size_t width = 0;
    std::size_t height = 0;
    if (!pbm_detail::ReadSize(text, at, width) || !pbm_detail::ReadSize(text, at, height)) {
        return {};
    }
    // In P1 the bits need no separators; white space and comments between them are ignored.
    std::vector<std::string> rows(height);
    for (std::string& row : rows) {
        while (row.size() < width) {
            pbm_detail::SkipBlanks(text, at);
            if (at == text.size() || (text[at] != '0' && text[at] != '1')) {
                return {};
            }
            row.push_back(text[at++]);
        }
    }
    return rows;
}

} // namespace tarvok_test
