#include "optics/SkewRay.h"

#include "optics/TraceError.h"

namespace optics {

namespace {

// Snell's law in vector form (Ray.h), for a unit normal on the side the light goes to.
bool Refract(Vec3 d, Vec3 normal, double ratio, Vec3& out) {
    const double cosI = Dot(d, normal);
    const double sin2T = ratio * ratio * (1 - cosI * cosI);
    if (sin2T > 1)
        return false;
    out = ratio * d + (std::sqrt(1 - sin2T) - ratio * cosI) * normal;
    return true;
}

} // namespace

SkewRay TraceSkewRay(const SkewCamera& camera, double sinTheta, double index, double x, double y,
                     const Zone& zone) {
    const double r = std::hypot(x, y);
    const double inGlassY = sinTheta / index;
    const Vec3 inGlass{0, inGlassY, std::sqrt(1 - inGlassY * inGlassY)};
    // The surface z = s(r) has the normal (-s' x / r, -s' y / r, 1), on the mirror's side.
    const double along = r > 0 ? zone.Slope / r : 0;
    const double norm = std::sqrt(1 + zone.Slope * zone.Slope);
    const Vec3 normal{-along * x / norm, -along * y / norm, 1 / norm};
    Vec3 out{};
    if (!Refract(inGlass, normal, index, out))
        throw ETraceError(TraceFailure::TotalReflection, r);
    // The far crossing of the mirror's sphere: |p + t d|² = R², t = -b + sqrt(b² - c).
    const Vec3 p{x, y, zone.Depth};
    const double b = Dot(p, out);
    const double c = Dot(p, p) - camera.R * camera.R;
    const Vec3 m = p + (-b + std::sqrt(b * b - c)) * out;
    if (!(m.Z > 0))
        throw ETraceError(TraceFailure::MissesMirror, r);
    SkewRay ray{std::hypot(m.X, m.Y), false, {}};
    if (ray.MirrorDistance > camera.MirrorRadius) {
        ray.Vignetted = true;
        return ray;
    }
    const Vec3 back = out - (2 * Dot(out, m) / (camera.R * camera.R)) * m;
    // The near crossing of the focal sphere, coming in from the mirror: t = -b - sqrt(b² - c).
    const double bf = Dot(m, back);
    const double cf = Dot(m, m) - camera.FocalRadius * camera.FocalRadius;
    const double discriminant = bf * bf - cf;
    if (discriminant < 0)
        throw ETraceError(TraceFailure::MissesMirror, r);
    ray.Image = m + (-bf - std::sqrt(discriminant)) * back;
    return ray;
}

} // namespace optics
