/*
 * Traces one axial ray by refracting it at the figured face, finding the far crossing of the
 * mirror's sphere and reflecting there. The other functions work only from the returned mirror
 * point and direction.
 */
#include "optics/Trace.h"

#include "optics/TraceError.h"

#include <cmath>
#include <optional>

namespace optics {

TracedRay TraceAxialRay(double R, double index, double h, const Zone& zone) {
    const Vec2 p{h, zone.Depth};
    // The surface z = s(r) has the normal (-s', 1), on the mirror's side.
    const double norm = std::hypot(zone.Slope, 1.0);
    const Vec2 normal{-zone.Slope / norm, 1 / norm};
    // The incoming direction is (0, 1) because an axial beam meets the flat face square on and is
    // not bent.
    const std::optional<Vec2> out = Refract({0, 1}, normal, index);
    if (!out)
        throw ETraceError(TraceFailure::TotalReflection, h);
    const std::optional<double> toMirror = FarCrossing(p, *out, {0, 0}, R);
    if (!toMirror)
        throw ETraceError(TraceFailure::MissesMirror, h);
    const Vec2 m = p + *toMirror * *out;
    if (!(m.Z > 0))
        throw ETraceError(TraceFailure::MissesMirror, h);
    // The unit normal is m / R because m lies on the sphere of radius R about C. The path is n s
    // in glass plus |P M| in air.
    return {h, m, Reflect(*out, (1 / R) * m), index * zone.Depth + *toMirror};
}

double HeightAt(const TracedRay& ray, double z) {
    return ray.MirrorPoint.Y + (z - ray.MirrorPoint.Z) * ray.Direction.Y / ray.Direction.Z;
}

double AxisCrossing(const TracedRay& ray) {
    // Solves HeightAt(ray, z) = 0 for z.
    return ray.MirrorPoint.Z - ray.MirrorPoint.Y * ray.Direction.Z / ray.Direction.Y;
}

double PupilPathDifference(const TracedRay& ray, double R, double focusZ) {
    const std::optional<double> toPupil =
        FarCrossing(ray.MirrorPoint, ray.Direction, {0, focusZ}, focusZ);
    if (!toPupil)
        throw ETraceError(TraceFailure::MissesMirror, ray.Height);
    // Subtracting R from each leg removes the axial ray's 2 R, which is R to the mirror and R back
    // to C.
    return (ray.Path - R) + (*toPupil - R);
}

} // namespace optics
