// The camera across its field: the focal sphere, the unvignetted half-field found by tracing, the
// spots the spot-diagram window shows and the RMS spot against the field angle for both methods.
// Gathers FieldSpot.h's spots; it draws and formats nothing.
//
// The focal sphere (about C) is the plate's best focus on the axis at the design wavelength: the
// exact plate's common focus, the classical plate's plane of least RMS spot with the full
// aperture and no rim (Wavefront.h). One sphere serves every colour and angle.
// Conventions as in SkewRay.h and FieldSpot.h. Lengths in cm, angles in radians.
#pragma once

#include "optics/Analysis.h"
#include "optics/FieldSpot.h"
#include "optics/Plate.h"

#include <array>
#include <vector>

namespace optics {

// The camera of a plate with a mirror of the given diameter (cm) and its own focal sphere. May
// throw ETraceError (the classical plate's focus is found by tracing).
FieldCamera CameraOf(const Plate& plate, Method m, double mirrorDiameter);

// The indices at F, the design wavelength and C of the design's glass (Dispersion.h).
ColourIndices IndicesOf(const Design& d, const Conditions& c);

// The largest θ at which no ray of the design colour is lost at the rim (or reflected back at
// the plate): 0 if rays are lost even on the axis, and at most 30° (a larger field is not
// looked for). Along each spoke the reach on the mirror grows outwards, so the plate's rim
// rays are the first to be lost; their largest reach over the azimuth is followed in θ.
double UnvignettedHalfField(const FieldTracer& tracer, double designIndex);

// The first-order half-field (D_m - 2 H) / (2 R), or 0 when the mirror is no larger.
double FirstOrderHalfField(const Design& d, double mirrorDiameter);

struct FieldCurvePoint {
    double Theta;                // rad
    double MonoInUse, PolyInUse; // cm, RMS spot radius, the plate in use
    double MonoOther, PolyOther; // cm, the other method's plate; NaN if it cannot be traced
};

struct FieldView {
    double FocalRadius;         // cm, ρf
    double HalfField;           // rad, θu by the trace
    double FirstOrder;          // rad, (D_m - 2 H) / (2 R)
    double IlluminatedDiameter; // cm, 2 ρf θu on the focal sphere
    double Sag;                 // cm, ρf (1 - cos θu): a flat sensor's distance from it at θu
    double AiryRadius;          // cm, 1.22 λ R / (4 H)
    std::array<Spot, 4> Spots;  // at 0, θu / 2, θu (or 0, 0.5°, 1° when θu = 0), and typed
    std::vector<FieldCurvePoint> Curve; // θ from 0 to 2 θu (or 1°), evenly
};

inline constexpr int CurveSamples = 21;

// Everything the spot-diagram window shows, for the mirror c.MirrorDiameter and the fourth spot
// at typedDegrees. Throws ETraceError when the plate in use cannot be traced on the axis; a spot
// or a curve point whose rays cannot be traced (far off the axis) has NaN figures instead.
FieldView ViewField(const Design& d, Method m, const Conditions& c, double typedDegrees,
                    const RaySet& set = {});

} // namespace optics
