// The finished camera tested in autocollimation: a point source at the common focus F, the
// mirror, the plate, a perfect flat normal to the axis, and back through the plate and the mirror
// towards F. Traces the double pass ray by ray; what a grating makes of it is Ronchi.h's.
//
// Conventions and units (optics/Design.h): origin at C, z along the axis towards the mirror,
// lengths in cm. F is the design's common focus (optics::FocusFromCentre) for either plate.
// The plate is T = H / 10 thick (flat face at z = -T) with the flat against its flat face; where
// the flat stands changes a returning ray by far less than a band's width, because the plate sends
// the light back nearly parallel to the axis.
// A ray is named by its pupil coordinate ρ, the mirror as the eye at the grating sees it: the
// tangent of the angle from the axis at F of the point where the returning ray leaves the mirror,
// divided by that of the rim ray (the ray that meets the figured surface at r = H). A perfect
// camera returns every ray along its outgoing path, so ρ is then the tangent of the ray's own
// angle at F, the returning rays pass through F, and the bands are straight and evenly spaced.
#pragma once

#include "optics/Plate.h"
#include "optics/Ray.h"

namespace workshop {

struct ReturnedRay {
    optics::Vec2 MirrorPoint; // where it leaves the mirror the second time
    optics::Vec2 Direction;   // unit, towards F
};

class Autocollimation {
public:
    // Throws optics::ETraceError when the rim ray cannot be traced.
    explicit Autocollimation(const optics::Plate& plate);

    double FocusZ() const { return Focus; } // cm from C
    // tan θ of the rim: the returning rim ray's mirror point seen from F.
    double RimTangent() const { return RimApparent; }

    // The double pass of the ray at pupil coordinate rho (0 < rho <= 1, in the plane y >= 0).
    // Throws optics::ETraceError if it cannot be traced.
    ReturnedRay Trace(double rho) const;

    // Where that ray crosses the plane at distance d (cm) from F, d > 0 towards the mirror:
    // its height (cm), of the pupil point's sign when d > 0.
    double HeightAt(double rho, double d) const;
    static double HeightAt(const ReturnedRay& ray, double z);

private:
    struct Hit {
        optics::Vec2 Point;
        optics::Zone Zone;
    };
    Hit OnFigure(optics::Vec2 from, optics::Vec2 direction) const;
    // The outgoing ray at tan θ = tangent, after the mirror, where it meets the figured surface.
    Hit OutgoingHit(double tangent, optics::Vec2& direction) const;
    // The double pass of the ray leaving F at tan θ = tangent.
    ReturnedRay TraceOutgoing(double tangent) const;
    double Apparent(const ReturnedRay& ray) const; // tan of its mirror point seen from F

    optics::Plate Plate;
    double Focus;
    double Thickness;
    double Rim = 0;         // tan θ of the outgoing rim ray
    double RimApparent = 0; // the same seen on the returning ray's mirror point
};

} // namespace workshop
