#include "optics/ExactProfile.h"

#include "optics/TraceError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace optics {

namespace {

constexpr int MaxIterations = 40;
constexpr int PatientIterations = 8; // after these, accept a step at the rounding-noise floor
constexpr double Epsilon = std::numeric_limits<double>::epsilon();
constexpr int SubSteps = 2;             // continuation steps between two knots
constexpr int ContinuationSteps = 1024; // for zones beyond the plate's edge

// The ray from P = (h, s) on the figured surface to M = R (sin φ, cos φ) on the mirror and on to
// the focus F = (0, zF); origin at C (Design.h).
struct Path {
    double Sin, Cos; // of φ
    double PM, MF;   // leg lengths
};

Path PathAt(double R, double zF, double h, double s, double phi) {
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    return {sinPhi, cosPhi, std::hypot(R * sinPhi - h, R * cosPhi - s),
            std::hypot(R * sinPhi, R * cosPhi - zF)};
}

// One Newton step towards the reflection point: the φ where L(φ) = |PM| + |MF| is stationary.
//   dL/dφ = R (s sin φ - h cos φ) / |PM| + R zF sin φ / |MF|
double ReflectionStep(double R, double zF, double h, double s, const Path& p) {
    const double a = s * p.Sin - h * p.Cos;
    const double da = s * p.Cos + h * p.Sin;
    const double b = zF * p.Sin;
    const double slope = R * a / p.PM + R * b / p.MF;
    const double curvature = R * da / p.PM - R * R * a * a / (p.PM * p.PM * p.PM) +
                             R * zF * p.Cos / p.MF - R * R * b * b / (p.MF * p.MF * p.MF);
    return -slope / curvature;
}

// Optical path of the ray through P less the axial ray's: n s + (|PM| - R) + (|MF| - |C F|).
// The two differences are written without the large cancelling terms:
//   |PM|² - R² = h² + s² - 2 R (h sin φ + s cos φ),  |MF|² - (R - zF)² = 4 R zF sin²(φ/2).
double PathExcess(double R, double zF, double n, double h, double s, double phi, const Path& p) {
    const double half = std::sin(phi / 2);
    const double toMirror = (h * h + s * s - 2 * R * (h * p.Sin + s * p.Cos)) / (p.PM + R);
    const double toFocus = 4 * R * zF * half * half / (p.MF + (R - zF));
    return n * s + toMirror + toFocus;
}

enum class Status { Traced, MissesMirror, TotalReflection, Unsettled };

struct Solution {
    double S, Phi;
    Path P;
    Status Result;
    double Zone; // cm, the zone the solution is for
};

// Whether the ray found is real: it starts inside the mirror's sphere, meets the mirror's
// hemisphere that faces the plate, and the surface can refract it so far: glass to air,
// cos(deviation) must exceed 1 / n, or the angle of incidence would pass the critical angle.
Status Judge(const Design& d, double h, const Solution& x) {
    if (!(h * h + x.S * x.S < d.R * d.R && x.Phi > 0 && x.Phi < std::numbers::pi / 2))
        return Status::MissesMirror;
    const double cosAlpha = (d.R * x.P.Cos - x.S) / x.P.PM;
    if (!(d.n * cosAlpha > 1))
        return Status::TotalReflection;
    return Status::Traced;
}

// Newton's steps are done when they reach the rounding noise of the path excess (its terms are of
// the size h² / R) and of φ; a steep geometry can make the noise a little larger, so after a few
// more steps a thousandfold bound is accepted.
bool Settled(const Design& d, double h, double s, double phi, double dS, double dPhi, int i) {
    const double scale = i < PatientIterations ? 32 * Epsilon : 32e3 * Epsilon;
    const double sNoise = (h * h / d.R + d.n * std::abs(s)) / (d.n - 1);
    return std::abs(dS) <= scale * sNoise && std::abs(dPhi) <= scale * std::abs(phi);
}

// Newton on φ (reflection) and s (equal path) in turn, from the given start; d/ds of the path
// excess is n - cos α, with α the angle of the ray P -> M to the axis (the path is stationary in
// φ, so φ's change does not enter).
Solution Solve(const Design& d, double zF, double h, double s, double phi) {
    const double R = d.R;
    for (int i = 0; i < MaxIterations; ++i) {
        const double dPhi = ReflectionStep(R, zF, h, s, PathAt(R, zF, h, s, phi));
        phi += dPhi;
        const Path p = PathAt(R, zF, h, s, phi);
        const double cosAlpha = (R * p.Cos - s) / p.PM;
        const double dS = -PathExcess(R, zF, d.n, h, s, phi, p) / (d.n - cosAlpha);
        s += dS;
        if (!std::isfinite(s) || !std::isfinite(phi))
            break;
        if (Settled(d, h, s, phi, dS, dPhi, i)) {
            Solution x{s, phi, PathAt(R, zF, h, s, phi), Status::Traced, h};
            x.Result = Judge(d, h, x);
            return x;
        }
    }
    return {s, phi, {}, Status::Unsettled, h};
}

// Whether y continues x along the same branch: a jump of Newton to another root of the equations
// moves the mirror point or the depth by far more than a step of continuation can.
bool Continues(const Design& d, const Solution& x, const Solution& y) {
    return std::abs(y.Phi - x.Phi) < 0.02 && std::abs(y.S - x.S) < 0.02 * d.R;
}

// Continuation: follows the solution x at zone `from` out to zone `to`, each solve starting from
// the last, so that it stays on the plate's own branch. Where a step fails or jumps, the step is
// halved. A failure that remains at a vanishing step is real: either the branch itself crosses a
// limit (the ray reaches the critical angle, or the mirror's rim), or the branch ends (the zone's
// ray can no longer be sent to the focus by any point of the mirror), which counts as missing it.
Solution Follow(const Design& d, double zF, Solution x, double from, double to, int steps) {
    // Progress t runs from 0 to 1 so that it advances even when to - from is below h's rounding.
    const double largest = 1.0 / steps;
    double t = 0, dt = largest;
    while (t < 1) {
        const double tNext = std::min(1.0, t + dt);
        const double next = tNext < 1 ? from + (to - from) * tNext : to;
        const Solution y = Solve(d, zF, next, x.S, x.Phi);
        if (y.Result == Status::Traced && Continues(d, x, y)) {
            x = y, t = tNext, dt = std::min(largest, 2 * dt);
        } else if (dt > 1e-12) {
            dt /= 2;
        } else {
            const bool crossed = y.Result != Status::Unsettled && Continues(d, x, y);
            return {y.S, y.Phi, y.P, crossed ? y.Result : Status::Unsettled, next};
        }
    }
    return x;
}

[[noreturn]] void Fail(Status why, double r) {
    throw ETraceError(why == Status::TotalReflection ? TraceFailure::TotalReflection
                                                     : TraceFailure::MissesMirror,
                      r);
}

} // namespace

ExactProfile::ExactProfile(const Design& d) : D(d), FocusZ(optics::FocusFromCentre(d)) {
    Knots.push_back({0, 0});
    Solution x{0, 0, {}, Status::Traced, 0};
    for (int i = 1; i <= KnotIntervals; ++i) {
        const double from = d.H * (i - 1) / KnotIntervals, to = d.H * i / KnotIntervals;
        x = Follow(d, FocusZ, x, from, to, SubSteps);
        if (x.Result != Status::Traced)
            Fail(x.Result, x.Zone);
        Knots.push_back({x.S, x.Phi});
    }
}

Zone ExactProfile::At(double r) const {
    const double h = std::abs(r);
    if (h == 0)
        return {0, 0};
    Solution x{};
    if (h <= D.H) {
        // Start between the two knots around h: close enough that Newton cannot leave the branch
        // the continuation followed, and done in two or three steps.
        const double at = h / D.H * KnotIntervals;
        const auto i = std::min(static_cast<std::size_t>(at), Knots.size() - 2);
        const double t = at - static_cast<double>(i);
        const Knot& a = Knots[i];
        const Knot& b = Knots[i + 1];
        const Solution lower{
            a.S, a.Phi, {}, Status::Traced, D.H * static_cast<double>(i) / KnotIntervals};
        x = Solve(D, FocusZ, h, a.S + t * (b.S - a.S), a.Phi + t * (b.Phi - a.Phi));
        // Never seen, but cheap to guard: if Newton strays, walk there from the lower knot.
        if (x.Result != Status::Traced || !Continues(D, lower, x))
            x = Follow(D, FocusZ, lower, lower.Zone, h, SubSteps);
    } else {
        const Knot& edge = Knots.back();
        x = Follow(D, FocusZ, {edge.S, edge.Phi, {}, Status::Traced, D.H}, D.H, h,
                   ContinuationSteps);
    }
    if (x.Result != Status::Traced)
        Fail(x.Result, r < 0 ? -x.Zone : x.Zone);
    const double dy = (D.R * x.P.Sin - h) / x.P.PM;
    const double dz = (D.R * x.P.Cos - x.S) / x.P.PM;
    // Snell's law: the normal (-s', 1) is parallel to n d_in - d_out = (-dy, n - dz).
    const double slope = dy / (D.n - dz);
    return {x.S, r < 0 ? -slope : slope};
}

double ExactProfile::Depth(double r) const {
    return At(r).Depth;
}

double ExactProfile::FocusFromVertex() const {
    return D.R - FocusZ;
}

double ExactProfile::FocusFromCentre() const {
    return FocusZ;
}

} // namespace optics
