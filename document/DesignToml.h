// A design as TOML text and back: the layout of a .tarvok file, its types and allowed words.
// It checks structure only; the window's range and whole-design checks come after (DesignFile.h).
#pragma once

#include "document/DesignDocument.h"

#include <string>
#include <string_view>
#include <variant>

namespace document {

// The only format this version reads and writes; a file with a greater one is refused.
inline constexpr int DesignFormat = 1;

// The file's text: a comment line naming the program and version ("# Tarvok 1.0.0.0"), then
// format, [design], [view] and [analysis], each value with its comment. Numbers are the shortest
// text that reads back to the same double, with "." whatever the locale. Non-finite values are
// written as TOML's inf and nan, which ReadDesignToml refuses.
std::string WriteDesignToml(const DesignDocument& doc, std::string_view programAndVersion);

// Why a file was refused.
struct DocumentError {
    std::string Key;          // "design.plate_radius_cm", or "" (syntax error, whole file)
    int Line = 0, Column = 0; // for a syntax error (from 1), else 0
    std::string Reason;       // Japanese, in the style of the field messages
};

// Reads a design file's text: TOML syntax, the format number (greater than DesignFormat is "from
// a newer version"), the [design] keys (all required), [view] and [analysis] (optional, start-up
// values when missing), types (an integer where a number is expected reads as that number),
// allowed words and steps, finite numbers. Unknown keys are ignored. Either the whole document
// or the first problem found; never throws on any text.
std::variant<DesignDocument, DocumentError> ReadDesignToml(std::string_view text);

// "design.plate_radius_cm: <reason>" or "3 行 14 列目: <reason>" (no key, no line: the reason).
std::string DescribeDocumentError(const DocumentError& error);

} // namespace document
