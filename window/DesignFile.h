// The bridge between a design file and the window: the document's values through the same checks
// as the fields and the analysis window, and a file read all the way with one message for any
// refusal. It does not change the window (the window applies an accepted document itself).
#pragma once

#include "window/DesignInput.h"
#include "window/ProfileRows.h"

#include "document/DesignDocument.h"
#include "vcl/SysUtils.h"

#include <filesystem>
#include <variant>

namespace TarvokHosei {

// The document's values through the same checks as the fields and the analysis window (ranges,
// f/0.5, aperture >= 2H, wavelength, Abbe number). Gives the document as the window would accept
// it (the aperture 2H while the mirror follows the plate) or the full Japanese message of the
// refusal, naming the file (its name only), the key and the reason:
// 「補正板.tarvok」を開けません。
// design.plate_radius_cm: 「補正板半径」の値 1500 は使えません。
// 0 より大きく 1000 以下の数（cm）を入力してください。
std::variant<document::DesignDocument, vcl::String>
CheckDocument(const document::DesignDocument& doc, const vcl::String& fileName);

// Reads a file all the way: file problems, TOML problems (the line and column of a syntax error),
// then the checks. The message as CheckDocument's.
std::variant<document::DesignDocument, vcl::String>
LoadDesignFile(const std::filesystem::path& path);

// The document's design, list settings and aperture source as the window holds them, and back.
Design DesignOf(const document::DesignDocument& doc);
ListSettings ListSettingsOf(const document::DesignDocument& doc);
ApertureSource ApertureSourceOf(const document::DesignDocument& doc);
document::DesignDocument MakeDocument(const Design& design, ApertureSource source,
                                      const ListSettings& list, double wavelengthNm,
                                      double abbeNumber);

} // namespace TarvokHosei
