// How well a plate corrects the mirror after the best refocus: wavefront P-V and RMS on the exit
// pupil, and the RMS spot radius. Traces real rays over the whole disc; colour is Colour.h's.
// Units and conventions as in Design.h; all results in cm (the caller converts to waves).
#pragma once

#include "optics/Plate.h"

namespace optics {

struct FocusError {
    double PV;      // cm of optical path, after removing piston and the r² term
    double Rms;     // cm, area-weighted, same residual
    double SpotRms; // cm, RMS spot radius in the plane of the smallest RMS spot
};

// Traces the plate at its design index. The optical path difference is measured on the exit
// pupil about the exact plate's common focus (Trace.h); refocusing is the area-weighted least-
// squares fit of a + b r² over the disc (r the ray's zone radius on the plate), removed from it.
// The spot's best focus is the plane that minimises the area-weighted mean square ray height; it
// differs a little from the wavefront's, and is the usual meaning of "RMS spot at best focus".
// Throws ETraceError when a ray cannot be traced.
FocusError AfterRefocus(const Plate& plate);

// Where that plane of the smallest RMS spot lies: its distance from C towards the mirror (cm), at
// the design index, with the full aperture. Throws ETraceError when a ray cannot be traced.
double SpotFocusFromCentre(const Plate& plate);

} // namespace optics
