/*
 * Implements the meridional-plane refraction, reflection and circle-crossing formulas declared in
 * Ray.h; each is a closed form with no shared state.
 */
#include "optics/Ray.h"

namespace optics {

std::optional<Vec2> Refract(Vec2 d, Vec2 normal, double ratio) {
    const double cosI = Dot(d, normal);
    // This is μ² sin² i, built from cos i so that no angle is ever taken.
    const double sin2T = ratio * ratio * (1 - cosI * cosI);
    if (sin2T > 1)
        return std::nullopt;
    const double cosT = std::sqrt(1 - sin2T);
    return ratio * d + (cosT - ratio * cosI) * normal;
}

Vec2 Reflect(Vec2 d, Vec2 normal) {
    return d - (2 * Dot(d, normal)) * normal;
}

std::optional<double> FarCrossing(Vec2 p, Vec2 d, Vec2 centre, double radius) {
    // |p + t d - centre|² = radius²: t² + 2 b t + c = 0 with b = (p - centre)·d.
    const Vec2 q = p - centre;
    const double b = Dot(q, d);
    const double c = (q.Y * q.Y - radius * radius) + q.Z * q.Z;
    const double discriminant = b * b - c;
    if (discriminant < 0)
        return std::nullopt;
    // The larger root; when p lies inside the circle c is negative, so this root is positive.
    return -b + std::sqrt(discriminant);
}

} // namespace optics
