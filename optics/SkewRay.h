// One ray of a collimated beam at a field angle, traced in three dimensions through the figured
// plate and off the mirror to the focal sphere. Geometry only: which rays make a spot and what
// the spot's figures are is FieldSpot.h's business.
//
// Conventions (Design.h's, extended off the axis):
// - Origin at C, z along the axis towards the mirror, y in the plane of the field angle, x across
//   it (the sagittal direction). Lengths in cm.
// - The beam comes at field angle θ in the y-z plane, travelling along (0, sin θ, cos θ), so its
//   image lies on the +y side of the axis.
// - The flat face only shifts a collimated beam sideways, so a ray is labelled by the point where
//   it meets the figured face, z = s(r), and inside the glass it travels along
//   (0, sin θ / n, sqrt(1 - sin² θ / n²)) (Snell's law at the flat face).
// - The mirror is the sphere of radius R about C; the focal surface the sphere of radius ρf
//   about C. A ray that meets the mirror farther from the axis than its rim is vignetted.
#pragma once

#include "optics/Design.h"

#include <cmath>

namespace optics {

struct Vec3 {
    double X, Y, Z;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
inline Vec3 operator*(double s, Vec3 a) {
    return {s * a.X, s * a.Y, s * a.Z};
}
inline double Dot(Vec3 a, Vec3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

struct SkewCamera {
    double R;            // cm, the mirror's radius of curvature
    double MirrorRadius; // cm, half the mirror's diameter D_m
    double FocalRadius;  // cm, ρf, the focal sphere's radius
};

struct SkewRay {
    double MirrorDistance; // cm, how far from the axis the ray meets the mirror's sphere
    bool Vignetted;        // it meets the sphere beyond the rim (then Image is not set)
    Vec3 Image;            // where it meets the focal sphere (its near side, coming back)
};

// The ray at (x, y) on the figured face, whose zone there (r = hypot(x, y)) is given, in glass of
// the given index, for a beam with the given sin θ. Refraction and reflection in vector form as
// in Ray.h (Welford). Throws ETraceError: TotalReflection at the figured face; MissesMirror when
// the ray would meet the sphere on the plate's side of C or cannot come back to the focal sphere.
SkewRay TraceSkewRay(const SkewCamera& camera, double sinTheta, double index, double x, double y,
                     const Zone& zone);

} // namespace optics
