// Reads a decimal number as a user types it into a design field, ASCII or Japanese full-width.
// It never guesses and never writes numbers: text it cannot read exactly is refused.
#pragma once

#include "vcl/SysUtils.h"

#include <optional>
#include <string_view>

namespace vcl {

// Why a text gives no number, so that a message can say what to change.
enum class TNumberFault {
    None,
    NotANumber,     // anything that is not one decimal number
    TooLarge,       // beyond the double range ("1e999")
    TooSmall,       // not zero, yet nearer to zero than a normal double ("1e-400")
    AmbiguousPoint, // comma locale: a point that may close a thousands group ("1.000")
};

struct TNumberReading {
    double Value = 0; // the number when Fault is None, otherwise 0
    TNumberFault Fault = TNumberFault::None;
};

// Reads `text` (UTF-8) as one decimal number, or says why it cannot.
//
// Accepted, as Delphi's StrToFloat accepts them: an optional sign, digits with at most one
// decimal separator (".5" and "5." too), an optional exponent (e or E, optional sign, digits).
// At least one digit before the exponent.
//
// Input-method forms count as their ASCII equivalents: full-width digits, Arabic-Indic
// (U+0660-0669) and Persian (U+06F0-06F9) digits, "．", "，", "－", "−" (U+2212), "＋", "ｅ",
// "Ｅ". Blanks around the number (space, tab, line break, U+3000,
// U+00A0) are ignored, so a cell copied from a spreadsheet with its line break reads; blanks
// and line breaks inside it refuse it.
//
// The decimal separator is the point, always, and also settings.DecimalSeparator whatever its
// length ("٫" in Persian). In a comma locale both "," and "，" count. A separator setting that
// holds a digit, a sign, an "e" or a blank would make texts ambiguous and adds nothing.
// Outside a comma locale a comma is refused: "1,000" would otherwise read as 1, a silent wrong
// digit. For the same reason a comma locale refuses a point that could close a thousands group:
// exactly three digits after it and one to three before it, the first not 0 ("1.000",
// "12.600"): a German reader means a thousand. "0.125", ".500" and "-0.125" are decimals.
//
// Refused: empty or blank text, text left over, a second separator, thousands separators,
// NaN and infinity in any spelling, hexadecimal, a result out of range, invalid UTF-8, NUL.
// Out of range means an overflow ("1e999") and also a non-zero number too small for a normal
// double ("1e-400", "1e-310"): such a design value is a typing slip, and reading it as 0 or as a
// subnormal with fewer digits would hide that. Zero written any way ("0e-400", "-0") reads as
// +0.0, so that printing it later shows no minus.
TNumberReading ReadNumberExplained(std::string_view text, const TFormatSettings& settings);

// The number alone; std::nullopt whatever the fault.
std::optional<double> ReadNumber(std::string_view text, const TFormatSettings& settings);

// The same with the process-wide FormatSettings.
std::optional<double> ReadNumber(std::string_view text);

} // namespace vcl
