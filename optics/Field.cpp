/*
 * Builds the field camera for a plate and, from it, the largest unvignetted half angle and the
 * field view of spots and RMS curves. CameraOf picks the focal distance and the zone function the
 * rays see. UnvignettedHalfField doubles, then bisects, on whether the rim ray is lost. ViewField
 * traces the plate in use and, when it can be built, the other method's plate at the same angles.
 * Trace failures become a lost ray, NaN figures or a missing tracer, except while building the
 * tracer in use.
 */
#include "optics/Field.h"

#include "optics/Dispersion.h"
#include "optics/ProfileTable.h"
#include "optics/TraceError.h"
#include "optics/Wavefront.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace optics {

namespace {

constexpr double Degree = std::numbers::pi / 180;
constexpr double CmPerNm = 1e-7;
constexpr int HalfFieldSteps = 60;
constexpr double LargestHalfField = 30 * Degree; // far past any Schmidt camera's field
constexpr int TableIntervals = 512;              // the exact profile's table: errors below 1e-15 cm

} // namespace

FieldCamera CameraOf(const Plate& plate, Method m, double mirrorDiameter) {
    const Design& d = plate.GetDesign();
    // The exact plate uses its closed-form common focus; the classical plate has none, so its spot
    // focus is used.
    const double focal = m == Method::Exact ? FocusFromCentre(d) : SpotFocusFromCentre(plate);
    const SkewCamera mirror{d.R, mirrorDiameter / 2, focal};
    if (m == Method::Classical)
        return {d.H, mirror, [plate](double r) { return plate.At(r); }};
    // For the exact method the camera queries a table made from the plate over 0..H in 512
    // intervals. The classical plate, copied into its lambda, is queried directly.
    const ProfileTable table([&plate](double r) { return plate.At(r); }, d.H, TableIntervals);
    return {d.H, mirror, [table](double r) { return table.At(r); }};
}

ColourIndices IndicesOf(const Design& d, const Conditions& c) {
    const Dispersion law = CauchyThrough(d.n, c.WavelengthNm, c.Abbe);
    // Ordered F, design, C. The middle index is d.n itself, which the law reproduces at the design
    // wavelength by construction.
    return {law.Index(LineFNm), d.n, law.Index(LineCNm)};
}

double UnvignettedHalfField(const FieldTracer& tracer, double designIndex) {
    const double rim = tracer.Camera().Mirror.MirrorRadius;
    // A rim ray the plate reflects back (far off the axis) is lost light too.
    auto lost = [&](double theta) {
        try {
            // The ray is lost when it lands beyond the mirror's radius; a trace failure counts as
            // lost too.
            return tracer.RimReach(designIndex, theta) > rim;
        } catch (const ETraceError&) {
            return true;
        }
    };
    // If even the axial beam is lost there is no unvignetted field.
    if (lost(0))
        return 0;
    // Bracket: the footprint moves by about R θ, so the first-order angle, doubled, is past it.
    const FieldCamera& c = tracer.Camera();
    // Starts at 2 (rim - H) / R, kept between 1e-3 rad and 30°; e.g. rim 15, H 10, R 200 gives
    // 0.05 rad.
    double kept = 0, far = std::min(std::max(2 * (rim - c.H) / c.Mirror.R, 1e-3), LargestHalfField);
    // Doubles until lost; if 30° is still not lost, it is returned as the field.
    while (!lost(far)) {
        if (far == LargestHalfField)
            return far;
        kept = far, far = std::min(2 * far, LargestHalfField);
    }
    // kept is always an angle that is not lost (it starts at 0, checked above). Sixty halvings
    // narrow the bracket far below the angle's rounding.
    for (int i = 0; i < HalfFieldSteps; ++i) {
        const double mid = (kept + far) / 2;
        (lost(mid) ? far : kept) = mid;
    }
    return kept;
}

double FirstOrderHalfField(const Design& d, double mirrorDiameter) {
    // The mirror's extra radius over the plate's, divided by R, is clamped at 0; e.g. D = 30, H =
    // 10, R = 200 gives 0.025 rad.
    return std::max(0.0, (mirrorDiameter - 2 * d.H) / (2 * d.R));
}

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The spot at θ, or one with no figures (NaN) when a ray cannot be traced there (a plate's edge
// reflects the light back far off the axis).
Spot SpotOrNothing(const FieldTracer& tracer, const ColourIndices& n, double theta,
                   SpotDetail detail) {
    try {
        return tracer.At(n, theta, true, detail);
    } catch (const ETraceError&) {
        const SpotFigures none{NaN, NaN, NaN, NaN};
        // The spot keeps its angle; every figure is NaN.
        return {theta, NaN, none, none, {}};
    }
}

std::optional<FieldTracer> OtherTracer(const Design& d, Method other, double mirrorDiameter,
                                       const RaySet& set) {
    try {
        // The other method's plate may fail where the plate in use traced; its curve columns then
        // stay NaN.
        return FieldTracer(CameraOf(Plate(d, other), other, mirrorDiameter), set);
    } catch (const ETraceError&) {
        return std::nullopt;
    }
}

} // namespace

FieldView ViewField(const Design& d, Method m, const Conditions& c, double typedDegrees,
                    const RaySet& set) {
    // Not caught: a plate in use that cannot be traced throws out of ViewField.
    const FieldTracer inUse(CameraOf(Plate(d, m), m, c.MirrorDiameter), set);
    const Method otherMethod = m == Method::Exact ? Method::Classical : Method::Exact;
    const std::optional<FieldTracer> other = OtherTracer(d, otherMethod, c.MirrorDiameter, set);
    const ColourIndices n = IndicesOf(d, c);
    FieldView v{};
    v.FocalRadius = inUse.Camera().Mirror.FocalRadius;
    v.HalfField = UnvignettedHalfField(inUse, d.n);
    v.FirstOrder = FirstOrderHalfField(d, c.MirrorDiameter);
    // The illuminated diameter is 2 f θu on the focal surface, and the sag is that curved
    // surface's depth at θu.
    v.IlluminatedDiameter = 2 * v.FocalRadius * v.HalfField;
    v.Sag = v.FocalRadius * (1 - std::cos(v.HalfField));
    // The Airy radius is 1.22 λ N, with λ in cm and the focal ratio N = R / (4H).
    v.AiryRadius = 1.22 * c.WavelengthNm * CmPerNm * d.R / (4 * d.H);
    const double u = v.HalfField;
    const std::array<double, 4> angles =
        u > 0 ? std::array{0.0, u / 2, u, typedDegrees * Degree}
              : std::array{0.0, 0.5 * Degree, 1 * Degree, typedDegrees * Degree};
    for (std::size_t i = 0; i < angles.size(); ++i)
        v.Spots[i] = SpotOrNothing(inUse, n, angles[i], SpotDetail::Full);
    // The curve runs from 0 to twice the half field, or to 1° when there is none, in CurveSamples
    // evenly spaced angles.
    const double last = u > 0 ? 2 * u : 1 * Degree;
    for (int i = 0; i < CurveSamples; ++i) {
        const double theta = last * i / (CurveSamples - 1);
        const Spot a = SpotOrNothing(inUse, n, theta, SpotDetail::Rms);
        // The other method's columns start as NaN and are filled only when its tracer exists.
        FieldCurvePoint p{theta, a.Mono.Rms, a.Poly.Rms, NaN, NaN};
        if (other) {
            const Spot b = SpotOrNothing(*other, n, theta, SpotDetail::Rms);
            p.MonoOther = b.Mono.Rms, p.PolyOther = b.Poly.Rms;
        }
        v.Curve.push_back(p);
    }
    return v;
}

} // namespace optics
