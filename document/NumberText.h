// Number texts of the files: locale-free ("." always), by std::to_chars. The window's own texts
// (the locale's separator, 15 digits) are vcl's; these are for files other programs read.
#pragma once

#include <string>

namespace document {

// The shortest text that reads back to the same double ("25.2", "100", "1e-05"), as a TOML
// number: -0 keeps its sign as "-0.0", integers of 1e15 and more use an exponent (so that no
// integer text overflows a 64-bit reader), and non-finite values are "inf", "-inf", "nan".
std::string ShortestText(double value);

// Exactly `decimals` digits after the point, rounded from the exact binary value; a result that
// rounds to zero has no minus ("-0.0000001" at 6 decimals is "0.000000").
std::string FixedText(double value, int decimals);

} // namespace document
