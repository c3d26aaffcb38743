/*
 * Closed-form landmarks: the neutral zone, and the common focus found by reflecting that zone's
 * axial ray off the sphere.
 */
#include "optics/Design.h"

#include "optics/TraceError.h"

#include <cmath>

namespace optics {

double NeutralZone(const Design& d) {
    return d.H * std::sqrt(d.k / 2);
}

double FocusFromCentre(const Design& d) {
    const double r0 = NeutralZone(d);
    const double sinTheta = r0 / d.R;
    // The negated test also rejects NaN, as a negative k gives.
    if (!(sinTheta < 1))
        throw ETraceError(TraceFailure::MissesMirror, r0);
    // cos θ0 from sin θ0 without cancellation: 1 - sin² = (1 - sin)(1 + sin).
    const double cosTheta = std::sqrt((1 - sinTheta) * (1 + sinTheta));
    const double focus = d.R / (2 * cosTheta);
    // The focus reaches R when cos θ0 = 1/2, so e.g. r0 = 0.9 R is rejected here.
    if (!(focus < d.R))
        throw ETraceError(TraceFailure::MissesMirror, r0);
    return focus;
}

double FocusFromVertex(const Design& d) {
    return d.R - FocusFromCentre(d);
}

} // namespace optics
