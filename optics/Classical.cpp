/*
 * Evaluates the fourth-order profile and its r-derivative in closed form; the depth function keeps
 * only the zone's depth.
 */
#include "optics/Classical.h"

namespace optics {

double ClassicalDepth(const Design& d, double r) {
    return ClassicalZone(d, r).Depth;
}

Zone ClassicalZone(const Design& d, double r) {
    const double denominator = 4 * (d.n - 1) * d.R * d.R * d.R;
    const double r2 = r * r;
    // The slope differentiates the numerator term by term over the same denominator.
    return {(r2 * r2 - d.k * d.H * d.H * r2) / denominator,
            (4 * r2 * r - 2 * d.k * d.H * d.H * r) / denominator};
}

} // namespace optics
