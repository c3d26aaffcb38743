// Reads a decimal number as a user types it into a design field, ASCII or Japanese full-width.
// It never guesses and never writes numbers: text it cannot read exactly is refused.
#pragma once

#include "vcl/SysUtils.h"

#include <optional>
#include <string_view>

namespace vcl {

// Reads `text` (UTF-8) as one decimal number; std::nullopt when the text is anything else.
//
// Accepted, as Delphi's StrToFloat accepts them: an optional sign, digits with at most one
// decimal separator (".5" and "5." too), an optional exponent (e or E, optional sign, digits).
// At least one digit before the exponent.
//
// Input-method forms count as their ASCII equivalents: full-width digits, "．", "，", "－",
// "−" (U+2212), "＋", "ｅ", "Ｅ". Blanks around the number (space, tab, U+3000, U+00A0) are
// ignored; blanks inside it refuse it.
//
// The decimal separator is the point, always, and also the comma when settings.DecimalSeparator
// is "," (or "，"). Any other DecimalSeparator adds nothing. Outside a comma locale a comma is
// refused: "1,000" would otherwise read as 1, a silent wrong digit.
//
// Refused: empty or blank text, text left over, a second separator, thousands separators,
// NaN and infinity in any spelling, hexadecimal, a result out of range, invalid UTF-8, NUL.
// Out of range means an overflow ("1e999") and also a non-zero number too small for a normal
// double ("1e-400", "1e-310"): such a design value is a typing slip, and reading it as 0 or as a
// subnormal with fewer digits would hide that. Zero written any way ("0e-400", "-0") reads as
// +0.0, so that printing it later shows no minus.
std::optional<double> ReadNumber(std::string_view text, const TFormatSettings& settings);

// The same with the process-wide FormatSettings.
std::optional<double> ReadNumber(std::string_view text);

} // namespace vcl
