// Ray-tracing primitives in a meridional plane: vectors, refraction, reflection and where a ray
// crosses a circle. Only geometry; which surfaces a ray meets is the caller's business.
// Coordinates (y, z) as in Design.h; directions are unit vectors.
#pragma once

#include <cmath>
#include <optional>

namespace optics {

struct Vec2 {
    double Y;
    double Z;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.Y + b.Y, a.Z + b.Z};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.Y - b.Y, a.Z - b.Z};
}
inline Vec2 operator*(double s, Vec2 a) {
    return {s * a.Y, s * a.Z};
}
inline double Dot(Vec2 a, Vec2 b) {
    return a.Y * b.Y + a.Z * b.Z;
}
inline double Length(Vec2 a) {
    return std::hypot(a.Y, a.Z);
}

// Snell's law in vector form (e.g. Welford, "Aberrations of Optical Systems"):
//   t = μ d + (cos t - μ cos i) N,  μ = n1 / n2,  cos t = sqrt(1 - μ² (1 - cos² i)),
// with d the incident direction and N the unit normal on the side the light goes to (d·N > 0).
// Empty when the light is totally reflected (μ sin i > 1).
std::optional<Vec2> Refract(Vec2 d, Vec2 normal, double ratio);

// The law of reflection: d - 2 (d·N) N, for a unit normal N of either orientation.
Vec2 Reflect(Vec2 d, Vec2 normal);

// The distance along direction d from point p to the farther crossing of the circle of the given
// centre and radius (the only forward crossing when p lies inside it). Empty when the line misses.
std::optional<double> FarCrossing(Vec2 p, Vec2 d, Vec2 centre, double radius);

} // namespace optics
