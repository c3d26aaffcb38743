// Depth and glass of a figured plate: its deepest point, its edge depth and the volume of glass
// removed from a flat blank. Geometry of the profile only; no rays.
// Units and conventions as in Design.h.
#pragma once

#include "optics/Plate.h"

namespace optics {

struct GlassFigures {
    double DeepestDepth;  // cm, the lowest depth on 0..H (negative: glass removed)
    double DeepestRadius; // cm, where it lies
    double EdgeDepth;     // cm, at r = H
    double VolumeRemoved; // cm³, ∫ 2π r (top - s(r)) dr over 0..H, top the highest depth
};

// Both profiles have zero slope only at the centre and at the neutral zone, and for 0 <= k <= 2
// they fall to the neutral zone and rise beyond it, so the extremes lie among r = 0, r0 and H.
// The volume is integrated over u = r² with the pupil's Gauss-Legendre nodes (Pupil.h):
//   ∫ 2π r f dr = π H² ∫ f du (u in 0..1).
GlassFigures GlassOf(const Plate& plate);

} // namespace optics
