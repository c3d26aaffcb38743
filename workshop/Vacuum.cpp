#include "workshop/Vacuum.h"

#include "optics/Glass.h"
#include "optics/Plate.h"
#include "workshop/RingPlate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace workshop {
namespace {

constexpr double MPerCm = 0.01;
constexpr double PaPerMmHg = 133.322387415; // 101325 / 760
constexpr double PaPerCmWater = 98.0665;    // 1 cm of water at standard gravity

double Thickness(const VacuumSetup& s) {
    return s.ThicknessMm * 1e-3;
}

double Rigidity(const VacuumSetup& s) {
    return FlexuralRigidity(s.Glass.YoungGPa * 1e9, s.Glass.Poisson, Thickness(s));
}

// The classical profile's coefficients in m: s = A4 r⁴ + A2 r².
struct Classical {
    double A4, A2;
};
Classical ClassicalTerms(const optics::Design& d) {
    const double R = d.R * MPerCm, H = d.H * MPerCm;
    const double a4 = 1 / (4 * (d.n - 1) * R * R * R);
    return {a4, -d.k * H * H * a4};
}

// 2 a² γ: the r² term of w per unit of its r⁴ term P.
double QuadraticPerQuartic(const VacuumSetup& s) {
    const double a = s.RingRadius * MPerCm, b = s.OuterRadius * MPerCm;
    const double gamma =
        RingPlate::RingFactor(s.Glass.Poisson, OverhangStiffness(s.Glass.Poisson, a, b));
    return 2 * a * a * gamma;
}

// A sphere of signed radius rho (m) at r (m), out of the glass, without cancellation.
double SphereHeight(double rho, double r) {
    return r * r / (rho * (1 + std::sqrt(1 - (r / rho) * (r / rho))));
}

} // namespace

// With c = 1 / (2 ρ) the sphere's r² term and c³ its r⁴ term:
//   c - 2 a² γ P = A2,   c³ + P = A4.
// F(P) = (A2 + 2 a² γ P)³ + P - A4 rises steadily (F' >= 1), so Newton's method from P = A4, where
// F is tiny, finds its one root in a few steps.
VacuumSolution SolveVacuum(const optics::Design& d, const VacuumSetup& s) {
    const Classical terms = ClassicalTerms(d);
    const double g = QuadraticPerQuartic(s);
    double p = terms.A4;
    for (int i = 0; i < 50; ++i) {
        const double c = terms.A2 + g * p;
        const double step = (c * c * c + p - terms.A4) / (3 * c * c * g + 1);
        p -= step;
        if (std::abs(step) <= 1e-16 * std::abs(p))
            break;
    }
    const double c = terms.A2 + g * p;
    return {64 * Rigidity(s) * p, 1 / (2 * c)};
}

double ReleasedFigure(const optics::Design& d, const VacuumSetup& s, double r) {
    const VacuumSolution v = SolveVacuum(d, s);
    const RingPlate plate(Rigidity(s), s.Glass.Poisson, s.RingRadius * MPerCm,
                          s.OuterRadius * MPerCm, v.PressurePa);
    const double rm = r * MPerCm;
    const double sphere = std::isfinite(v.SphereRadiusM) ? SphereHeight(v.SphereRadiusM, rm) : 0;
    return (sphere + plate.Deflection(rm) - plate.Deflection(0)) / MPerCm;
}

// A flat sphere leaves P = A4, and the r² term 2 a² γ A4 must be k H² A4: a² γ(a, b) = k H² / 2.
// a² γ grows with a (a larger ring and a shorter overhang both raise it), so bisection on
// 0 < a <= b finds the one ring; beyond b no ring on the glass would do.
std::optional<double> FlatPolishingRing(const optics::Design& d, const VacuumSetup& s) {
    const double target = d.k * (d.H * MPerCm) * (d.H * MPerCm) / 2; // m², as a² γ
    const auto excess = [&](double a) {
        VacuumSetup ring = s;
        ring.RingRadius = a;
        return QuadraticPerQuartic(ring) / 2 - target;
    };
    if (!(d.k > 0) || excess(s.OuterRadius) < 0)
        return std::nullopt;
    double lo = 0, hi = s.OuterRadius;
    for (int i = 0; i < 100 && hi - lo > 1e-13 * s.OuterRadius; ++i) {
        const double mid = (lo + hi) / 2;
        (excess(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

VacuumFigures VacuumFiguresOf(const optics::Design& d, const VacuumSetup& s) {
    const VacuumSolution v = SolveVacuum(d, s);
    const double t = Thickness(s);
    const double a = s.RingRadius * MPerCm, b = s.OuterRadius * MPerCm;
    const RingPlate plate(Rigidity(s), s.Glass.Poisson, a, b, v.PressurePa);

    VacuumFigures f{};
    f.PressureKPa = v.PressurePa / 1000;
    f.PressureMmHg = v.PressurePa / PaPerMmHg;
    f.PressureCmWater = v.PressurePa / PaPerCmWater;
    f.PressureAtm = v.PressurePa / AtmospherePa;
    f.BeyondAtmosphere = v.PressurePa > AtmospherePa;
    f.SphereRadiusM = v.SphereRadiusM;
    f.SphereSagUm =
        std::isfinite(v.SphereRadiusM) ? SphereHeight(v.SphereRadiusM, d.H * MPerCm) * 1e6 : 0;
    f.FlatRing = FlatPolishingRing(d, s);
    f.FlatRingInsideAperture = f.FlatRing && *f.FlatRing < d.H;
    // With no overhang γ = (3 + ν) / (1 + ν), and a² γ = k H² / 2 has a closed form.
    const double nu = s.Glass.Poisson;
    f.FlatRingBare = d.H * std::sqrt(d.k * (1 + nu) / (2 * (3 + nu)));

    // Inside the ring the moments are quadratic in r², in the overhang they fall off as 1 / r²
    // (M_r to 0 at the free edge): the extremes lie at the centre or at the ring.
    f.MaxStressMPa = -1;
    for (const StressPlace place : {StressPlace::Centre, StressPlace::Ring}) {
        const Moments m = plate.At(place == StressPlace::Centre ? 0 : a);
        for (const double moment : {m.Radial, m.Tangential}) {
            const double stress = 6 * std::abs(moment) / (t * t) / 1e6;
            if (stress > f.MaxStressMPa) {
                f.MaxStressMPa = stress;
                f.StressAt = place;
                f.StressOn = moment >= 0 ? StressFace::Vacuum : StressFace::Polished;
            }
        }
    }
    const double deflection =
        std::max(std::abs(plate.Deflection(0)), std::abs(plate.Deflection(b)));
    f.MaxDeflectionUm = deflection * 1e6;
    f.DeflectionRatio = deflection / t;

    const double byStress = s.ThicknessMm * s.AllowedStressMPa / f.MaxStressMPa;
    const double byAtmosphere = s.ThicknessMm * std::cbrt(AtmospherePa / v.PressurePa);
    f.ThickestLimit =
        byStress <= byAtmosphere ? ThicknessLimit::Stress : ThicknessLimit::Atmosphere;
    f.ThickestMm = std::min(byStress, byAtmosphere);

    const double thicknessCm = s.ThicknessMm / 10;
    f.PlateMassKg =
        std::numbers::pi * s.OuterRadius * s.OuterRadius * thicknessCm * s.Glass.Density / 1000;
    const optics::Plate classical(d, optics::Method::Classical);
    f.RemovedMassG = optics::GlassOf(classical).VolumeRemoved * s.Glass.Density;
    return f;
}

} // namespace workshop
