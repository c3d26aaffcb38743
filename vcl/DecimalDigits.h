// The decimal digits of a double as the platform sees them: 18 significant digits, then cut
// shorter with halves rounded away from zero. It lays out plain notation only; no exponent form.
#pragma once

#include <string>
#include <string_view>

namespace vcl {

// A finite value as sign, significant digits and the position of the decimal point:
// value = ±0.digits × 10^pointPosition. Zero has no digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;    // '0'..'9', no leading or trailing zeros
    int pointPosition = 0; // how many digits stand before the decimal point (may be <= 0)

    bool IsZero() const { return digits.empty(); }
};

// The platform reads a double through 18 significant decimal digits (Delphi's FloatToDecimal
// works in Extended precision): the exact binary value rounded to 18 digits, ties to even.
// The value must be finite.
DecimalDigits ExpandTo18Digits(double value);

// Cuts to `count` significant digits, rounding halves away from zero as Delphi's float-to-text
// does on its 18-digit string.
DecimalDigits RoundToSignificantDigits(DecimalDigits number, int count);

// Cuts to `decimals` digits after the point, rounding halves away from zero; may round to zero.
DecimalDigits RoundToDecimals(DecimalDigits number, int decimals);

// Plain notation with exactly `decimals` digits after the separator (no separator when 0). Cut
// the number to `decimals` first: the minus sign goes only on a number with a digit left, so
// -0.000001 at 5 decimals reads 0.00000.
std::string FixedNotation(const DecimalDigits& number, int decimals, std::string_view separator);

} // namespace vcl
