#include "workshop/Autocollimation.h"

#include "optics/TraceError.h"

#include <cmath>
#include <optional>

namespace workshop {
namespace {

using optics::Vec2;

optics::ETraceError Misses(double zone) {
    return optics::ETraceError(optics::TraceFailure::MissesMirror, zone);
}

// The ray from p along d to the mirror (the sphere of radius R about C) and off it; zone (cm)
// names the ray if it misses.
ReturnedRay OffMirror(Vec2 p, Vec2 d, double R, double zone) {
    const std::optional<double> t = optics::FarCrossing(p, d, {0, 0}, R);
    if (!t)
        throw Misses(zone);
    const Vec2 m = p + *t * d;
    if (!(m.Z > 0))
        throw Misses(zone);
    return {m, optics::Reflect(d, (1 / R) * m)};
}

} // namespace

Autocollimation::Autocollimation(const optics::Plate& plate)
    : Plate(plate), Focus(optics::FocusFromCentre(plate.GetDesign())),
      Thickness(plate.GetDesign().H / 10) {
    // The height where the outgoing ray meets the figure rises with its angle; the secant method
    // from the paraxial guess H / (R - F) finds the rim ray in a few steps.
    const optics::Design& d = plate.GetDesign();
    double t0 = d.H / (d.R - Focus), t1 = t0 * 1.001;
    Vec2 dir;
    double y0 = OutgoingHit(t0, dir).Point.Y - d.H;
    for (int i = 0; i < 50; ++i) {
        const double y1 = OutgoingHit(t1, dir).Point.Y - d.H;
        if (y1 == y0)
            break;
        const double t2 = t1 - y1 * (t1 - t0) / (y1 - y0);
        t0 = t1, y0 = y1, t1 = t2;
        if (std::abs(t1 - t0) <= 1e-15 * t1)
            break;
    }
    Rim = t1;
    RimApparent = Apparent(TraceOutgoing(Rim));
}

// Newton's method on g(t) = z(t) - s(y(t)) from the plane z = 0; the figure's slope is small.
Autocollimation::Hit Autocollimation::OnFigure(Vec2 from, Vec2 direction) const {
    double t = -from.Z / direction.Z;
    for (int i = 0; i < 30; ++i) {
        const Vec2 p = from + t * direction;
        const optics::Zone zone = Plate.At(std::abs(p.Y));
        const double slope = p.Y < 0 ? -zone.Slope : zone.Slope;
        const double g = p.Z - zone.Depth;
        const double step = g / (direction.Z - slope * direction.Y);
        t -= step;
        if (std::abs(step) <= 1e-15 * (1 + std::abs(t)))
            break;
    }
    const Vec2 p = from + t * direction;
    return {p, Plate.At(std::abs(p.Y))};
}

Autocollimation::Hit Autocollimation::OutgoingHit(double tangent, Vec2& direction) const {
    const double R = Plate.GetDesign().R;
    const double c = 1 / std::hypot(1.0, tangent);
    // Named by its paraxial zone on the plate if it misses.
    const ReturnedRay toPlate = OffMirror({0, Focus}, {tangent * c, c}, R, tangent * (R - Focus));
    direction = toPlate.Direction;
    return OnFigure(toPlate.MirrorPoint, toPlate.Direction);
}

double Autocollimation::Apparent(const ReturnedRay& ray) const {
    return ray.MirrorPoint.Y / (ray.MirrorPoint.Z - Focus);
}

// The returning ray's mirror point lies within the plate's small angular error of the outgoing
// one, so the outgoing angle for a pupil coordinate is found by the secant method from the
// rim's ratio: the error shrinks by about that angular error over the rim's angle (< 1e-3) at
// the first step and faster after.
ReturnedRay Autocollimation::Trace(double rho) const {
    const double target = rho * RimApparent;
    double tangent = rho * Rim;
    ReturnedRay ray = TraceOutgoing(tangent);
    double error = Apparent(ray) - target;
    double slope = RimApparent / Rim;
    for (int i = 0; i < 20 && std::abs(error) > 1e-14 * RimApparent; ++i) {
        const double step = -error / slope;
        tangent += step;
        ray = TraceOutgoing(tangent);
        const double next = Apparent(ray) - target;
        if (next != error)
            slope = (next - error) / step;
        error = next;
    }
    return ray;
}

ReturnedRay Autocollimation::TraceOutgoing(double tangent) const {
    const double n = Plate.GetDesign().n;
    Vec2 d1;
    const Hit in = OutgoingHit(tangent, d1);
    // Into the glass: the normal of z = s(r) on the glass's side is (s', -1).
    const double norm1 = std::hypot(in.Zone.Slope, 1.0);
    const std::optional<Vec2> e1 = optics::Refract(d1, {in.Zone.Slope / norm1, -1 / norm1}, 1 / n);
    if (!e1)
        throw optics::ETraceError(optics::TraceFailure::TotalReflection, in.Point.Y);
    // Off the flat at the flat face, and back to the figured surface.
    const Vec2 q = in.Point + ((-Thickness - in.Point.Z) / e1->Z) * *e1;
    const Vec2 e2{e1->Y, -e1->Z};
    const Hit out = OnFigure(q, e2);
    const double norm2 = std::hypot(out.Zone.Slope, 1.0);
    const std::optional<Vec2> d2 = optics::Refract(e2, {-out.Zone.Slope / norm2, 1 / norm2}, n);
    if (!d2)
        throw optics::ETraceError(optics::TraceFailure::TotalReflection, out.Point.Y);
    return OffMirror(out.Point, *d2, Plate.GetDesign().R, out.Point.Y);
}

double Autocollimation::HeightAt(const ReturnedRay& ray, double z) {
    return ray.MirrorPoint.Y + (z - ray.MirrorPoint.Z) * ray.Direction.Y / ray.Direction.Z;
}

double Autocollimation::HeightAt(double rho, double d) const {
    return HeightAt(Trace(rho), Focus + d);
}

} // namespace workshop
