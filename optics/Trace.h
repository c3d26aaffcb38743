// One axial ray through a figured plate and the mirror: where it goes after the mirror and its
// optical path. Whole-pupil figures (wavefront, spot, colour) are built on it elsewhere.
// Coordinates as in Design.h (origin at C, z towards the mirror); lengths in cm.
#pragma once

#include "optics/Design.h"
#include "optics/Ray.h"

namespace optics {

struct TracedRay {
    double Height;    // cm, the zone radius where the ray entered
    Vec2 MirrorPoint; // where the ray meets the mirror
    Vec2 Direction;   // unit direction after reflection
    double Path;      // optical path from the plate's flat face to the mirror, less the axial
                      // ray's glass path n T (T the centre thickness): n s + |P M|
};

// Traces the ray entering the flat face at height h, in glass of the given index, through the
// figured surface with the given zone (depth and slope at h) and off the mirror of radius R.
// Throws ETraceError: TotalReflection at the figured surface, MissesMirror when the ray would
// meet the sphere beyond the hemisphere that faces the plate.
TracedRay TraceAxialRay(double R, double index, double h, const Zone& zone);

// The ray's height y where it crosses the plane z (cm from C).
double HeightAt(const TracedRay& ray, double z);

// Where the ray crosses the axis: z (cm from C).
double AxisCrossing(const TracedRay& ray);

// The optical path difference of the ray on the exit pupil: the sphere centred on the axis at
// focusZ (cm from C) that passes through C, the stop's own image in a mirror with the stop at its
// centre of curvature. The ray's path from the flat face to that sphere (beyond the focus, the far
// crossing) less the axial ray's, n T + 2 R. Positive: the ray's path is the longer.
// Throws ETraceError (MissesMirror) if the reflected ray passes the focus farther than the
// sphere's radius, which only a ray far off any useful mirror cap can do.
double PupilPathDifference(const TracedRay& ray, double R, double focusZ);

} // namespace optics
