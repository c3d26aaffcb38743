// The plate's colour error: how its figure, made for index n, serves light at the F and C lines
// with the focus held where it is for the design colour. Also the k that makes it smallest.
// Not the mirror (it has no colour) and not the plate's monochromatic error (Wavefront.h).
// Units and conventions as in Design.h; results in cm.
#pragma once

#include "optics/Plate.h"

namespace optics {

// The indices at the F and C lines of the glass whose index at the design wavelength (nm) is the
// design's n, with the Abbe number V (Dispersion.h).
double IndexF(const Design& d, double wavelengthNm, double abbe);
double IndexC(const Design& d, double wavelengthNm, double abbe);

struct ColourError {
    double RmsF; // cm: RMS of (OPD at F - OPD at the design colour) over the disc, piston removed
    double RmsC; // cm: the same at C
    double BlurMax; // cm: the largest distance, at F or C, between where a ray crosses the design
                    // focal plane and where the same ray crosses it at the design colour
};

// Both wavefronts are measured on the same exit pupil about the design focus (the exact plate's
// common focus), so the difference is the colour part alone. On the axis the difference has no
// tilt; only its area-weighted mean (piston, which does not change the image) is removed, and no
// r² term: the focus is held. Throws ETraceError when a ray cannot be traced.
ColourError ColourOf(const Plate& plate, double wavelengthNm, double abbe);

struct ColourBestK {
    double Rms;  // the k in [0, 2], to 0.01, with the smallest max(RmsF, RmsC)
    double Blur; // the k in [0, 2], to 0.01, with the smallest BlurMax
};

// Searches plates of the given method over k (other data as in d): every 0.1, then every 0.01
// within 0.1 of the best. A k whose plate cannot be traced is passed over; NaN if none can be.
ColourBestK BestColourK(const Design& d, Method m, double wavelengthNm, double abbe);

} // namespace optics
