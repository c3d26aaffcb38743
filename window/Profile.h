// The figure of a Schmidt corrector plate: depth of the figured surface at a zone, and its neutral
// zone. Only the formulas; listing and drawing them is TForm1's work.
#pragma once

#include <cstdint>

namespace TarvokHosei {

// Schmidt's corrector profile (e.g. Rutten & van Venrooij, "Telescope Optics", ch. 7):
//   depth(r) = (r^4 - k h^2 r^2) / (4 (n - 1) R^3)
// with r the zone radius, h the plate radius, k the plate parameter, n the glass's index and
// R the mirror's radius of curvature; the depth has the unit of the lengths (cm here).

// 4 (n - 1) R^3, evaluated as (n - 1) * 4 * R * R * R from left to right.
double ProfileDenominator(double n, double R);

// The depth at whole zone radius i. i^4 is an exact 64-bit product, so no plate radius up to
// 1000 cm can overflow it.
double ProfileDepth(std::int64_t i, double k, double H, double KN);

// The depth at any zone radius r, for drawing the section between whole centimetres.
double ProfileDepthAt(double r, double k, double H, double KN);

// The neutral zone, where the profile's slope is zero: d/dr depth = 0 at r0 = h sqrt(k / 2).
// Rounded to two decimals, as the window shows it.
double NeutralZoneRadius(double H, double k);

// `value` rounded to `digits` significant digits, for scales shown to the user.
double RoundToSignificant(double value, int digits);

} // namespace TarvokHosei
