// Schmidt's vacuum method worked out: the plate lies on a ring over a pan, a partial vacuum bends
// it, the upper face is polished to a sphere, and released it springs back to the classical
// figure. Gives the pressure, the sphere, the stress and the rest a maker needs; it does not
// judge the optics (the classical plate's own error is Wavefront.h's).
//
// Conventions and units:
// - The design (optics::Design) in cm as in optics/Design.h; the setup's thickness in mm, its
//   radii in cm, stresses in MPa, the glass as in Glass.h.
// - The polished face is the upper one, away from the pan; it becomes the figured face. Heights
//   on it are measured out of the glass, as optics' depths are: released, the figure is
//   s(r) = sphere(r) + w(r) - w(0), w the bending towards the pan (RingPlate.h).
// - Matching s(r) to the classical profile (r⁴ - k H² r²) / (4 (n - 1) R³): its r⁴ term gives q,
//   the sphere's own r⁴ term 1 / (8 ρ³) included; its r² term gives the sphere's radius ρ. The
//   two are solved together; what is left is the sphere's r⁶ term, r⁶ / (16 ρ⁵).
// - Bending, and so the whole figure, does not depend on t: q grows as t³, the stress as t.
#pragma once

#include "optics/Design.h"
#include "workshop/Glass.h"

#include <optional>

namespace workshop {

struct VacuumSetup {
    GlassData Glass;
    double ThicknessMm;
    double RingRadius;  // cm, a: H <= a <= b
    double OuterRadius; // cm, b: the glass's outer radius
    double AllowedStressMPa;
    bool operator==(const VacuumSetup&) const = default;
};

inline constexpr double AtmospherePa = 101325;

enum class StressPlace { Centre, Ring };
enum class StressFace { Vacuum, Polished };
enum class ThicknessLimit { Stress, Atmosphere };

struct VacuumFigures {
    double PressureKPa;
    double PressureMmHg;
    double PressureCmWater; // a water manometer at 4 °C (1 cm H₂O = 98.0665 Pa)
    double PressureAtm;     // fraction of 1 atm
    bool BeyondAtmosphere;  // q > 101.325 kPa: no partial vacuum can do it
    double SphereRadiusM;   // m, > 0 concave seen from the polishing side, < 0 convex
    double SphereSagUm;     // µm, the sphere's height at r = H, out of the glass (> 0 concave)
    std::optional<double> FlatRing; // cm, the ring on which the face could be polished flat
                                    // (glass radius b kept); empty when k = 0
    bool FlatRingInsideAperture;    // it lies inside r < H, where the plate would not follow
    double FlatRingBare; // cm, the same for glass cut to the ring (no overhang), 0 for k = 0
    double MaxStressMPa; // the largest tensile stress
    StressPlace StressAt;
    StressFace StressOn;
    double MaxDeflectionUm; // the largest |w|, at the centre or the overhang's edge
    double DeflectionRatio; // to t
    double ThickestMm;      // the thickest plate within the allowed stress and 1 atm
    ThicknessLimit ThickestLimit;
    double PlateMassKg;  // the blank: π b² t at the glass's density
    double RemovedMassG; // the classical plate's glass removed (optics/Glass.h)
};

// The sphere and pressure for a design and setup, and the plate they bend.
struct VacuumSolution {
    double PressurePa;
    double SphereRadiusM; // signed as in VacuumFigures
};
VacuumSolution SolveVacuum(const optics::Design& d, const VacuumSetup& s);

// The released figure at r (cm), in cm, out of the glass: to check against the classical profile.
double ReleasedFigure(const optics::Design& d, const VacuumSetup& s, double r);

// The ring radius (cm) for which the matched sphere is flat, the glass's radius b kept, or empty
// for k = 0 (no r² term to make).
std::optional<double> FlatPolishingRing(const optics::Design& d, const VacuumSetup& s);

VacuumFigures VacuumFiguresOf(const optics::Design& d, const VacuumSetup& s);

} // namespace workshop
