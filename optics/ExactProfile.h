// The exact plate: the figured surface for which every axial ray, after the plate and the mirror,
// crosses the axis at one common point. Computes depth and slope zone by zone; it does not trace
// other plates or judge image quality (Wavefront.h, Colour.h do).
//
// How: the ray at the neutral zone r0 passes undeviated, which fixes the common focus F in closed
// form (Design.h). By Fermat's principle, every ray from the incoming plane wave to F then has the
// same optical path. For each zone radius r the depth s solves
//   n s + |P M| + |M F| = R + |C F|,   P = (r, s) on the surface, M on the mirror,
// where M is the point at which the path P -> mirror -> F is stationary (the law of reflection).
// Both are found by Newton's method, so each zone costs O(1) whatever the zone step. The slope
// follows from Snell's law at P: the surface normal is parallel to n d_in - d_out.
// The equations have other, unphysical roots far away. To stay on the plate's own, the
// constructor follows the solution from the centre to the edge in small steps (continuation) and
// keeps it at 129 knots; each zone's Newton starts between its two knots.
// Units and conventions as in Design.h.
#pragma once

#include "optics/Design.h"

#include <vector>

namespace optics {

class ExactProfile {
public:
    // Throws ETraceError when a zone in 0..H cannot be traced: checked in 256 even steps from the
    // centre to the edge, the first failing ray giving the reason (every later query checks its
    // own ray too).
    explicit ExactProfile(const Design& d);

    double Depth(double r) const;   // cm, 0 at r = 0
    Zone At(double r) const;        // depth and slope; throws ETraceError if r cannot be traced
    double FocusFromVertex() const; // cm, the common focus from the mirror's vertex
    double FocusFromCentre() const; // cm, the common focus from C, towards the mirror

private:
    struct Knot {
        double S;   // cm, depth
        double Phi; // rad, where the zone's ray meets the mirror: R (sin φ, cos φ) from C
    };
    static constexpr int KnotIntervals = 128;

    Design D;
    double FocusZ;           // cm, the common focus's z (distance from C)
    std::vector<Knot> Knots; // at r = H i / KnotIntervals, i = 0 .. KnotIntervals
};

} // namespace optics
