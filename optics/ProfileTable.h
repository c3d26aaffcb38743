// A figured profile tabulated once and read back quickly: depth by cubic Hermite interpolation of
// the tabulated depths and slopes, slope by cubic (four-point Lagrange) interpolation of the
// tabulated slopes. For the field trace, which asks the exact profile (a Newton solve per zone)
// for tens of thousands of zones. No straight-line interpolation: both are exact for cubics, and
// the profiles are smooth, so the error falls as the fourth power of the knot spacing.
// Radii and depths in cm, as in Design.h.
#pragma once

#include "optics/Design.h"

#include <functional>
#include <vector>

namespace optics {

class ProfileTable {
public:
    // Tabulates `profile` at `intervals` + 1 even knots on [0, H]. The profile's own errors
    // (ETraceError) pass through.
    ProfileTable(const std::function<Zone(double)>& profile, double H, int intervals);

    // For 0 <= r <= H; |r| is used for negative r, with the slope's sign following r.
    Zone At(double r) const;

private:
    double Step;
    std::vector<Zone> Knots;
};

} // namespace optics
