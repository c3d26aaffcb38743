// Schmidt's classical (fourth-order) plate profile and its slope. Closed forms only; the error of
// a plate figured to it is found by tracing rays (Wavefront.h).
// Units and conventions as in Design.h.
#pragma once

#include "optics/Design.h"

namespace optics {

// Schmidt's third-order profile (e.g. Rutten & van Venrooij, "Telescope Optics", ch. 7):
//   s(r) = (r^4 - k H^2 r^2) / (4 (n - 1) R^3)   (cm).
// It cancels the mirror's third-order spherical aberration; higher orders are left over.
double ClassicalDepth(const Design& d, double r);

// The depth and ds/dr = (4 r^3 - 2 k H^2 r) / (4 (n - 1) R^3) at zone radius r.
Zone ClassicalZone(const Design& d, double r);

} // namespace optics
