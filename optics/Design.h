// The design of a Schmidt camera's corrector plate, the conventions all of optics/ shares, and the
// landmarks that follow from the design in closed form. No ray tracing here.
//
// Conventions:
// - The mirror is a sphere of radius R. The plate stands at its centre of curvature C, with the
//   figured surface's vertex at C. The flat side faces the sky, the figured side the mirror.
// - Light is collimated and comes along the axis, at the wavelength where the glass's index is n.
// - Depth s(r) of the figured surface at zone radius r is relative to the plate's centre:
//   s(0) = 0, negative means glass removed.
// - Lengths are in cm: H the plate's radius, R the mirror's radius of curvature. k is the plate
//   parameter, the neutral zone (where the surface's slope is zero) lies at H sqrt(k / 2).
// - Internally, rays are traced in a meridional plane with the origin at C, y away from the axis
//   and z along the axis towards the mirror (the way the light goes): the mirror's vertex is at
//   z = R and the figured surface at z = s(r), so removed glass lies on the sky's side (z < 0).
#pragma once

namespace optics {

struct Design {
    double H; // cm, radius of the plate
    double R; // cm, radius of curvature of the mirror
    double n; // index of the glass at the design wavelength
    double k; // plate parameter
};

enum class Method { Classical, Exact };

// A zone of the figured surface: its depth s and its slope ds/dr (both as functions of r).
struct Zone {
    double Depth; // cm
    double Slope; // dimensionless
};

// H sqrt(k / 2), in cm.
double NeutralZone(const Design& d);

// The exact plate's common focus, as a distance from C towards the mirror (cm). The ray at the
// neutral zone passes the plate undeviated, so it is where a sphere sends a ray parallel to its
// axis at height r0: by the law of reflection, R / (2 cos θ0) from the centre, sin θ0 = r0 / R.
// Throws ETraceError (MissesMirror) when r0 >= R, and when that ray would come back to the axis
// only at or behind the mirror (r0 >= R sin 60°): it meets the mirror again first.
double FocusFromCentre(const Design& d);

// The same focus measured from the mirror's vertex: R - FocusFromCentre(d).
double FocusFromVertex(const Design& d);

} // namespace optics
