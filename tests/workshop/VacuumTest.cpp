// The vacuum method: the closed-form plate against the integrated plate equations, the released
// figure against the classical profile, and the reference figures of the start-up design.
#include "PlateOde.h"

#include "optics/Classical.h"
#include "workshop/RingPlate.h"
#include "workshop/Vacuum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using workshop::VacuumSetup;

constexpr optics::Design Startup{12.6, 100, 1.52, 1.1};

VacuumSetup Bk7(double thicknessMm, double ring, double outer) {
    return {workshop::GlassPresets()[0].Data, thicknessMm, ring, outer, 7};
}

struct PlateRow {
    std::string Name;
    workshop_test::PlateCase Case;
};

class RingPlateRows : public testing::TestWithParam<PlateRow> {};

// Deflection and moments where they are largest, both ways; the overhang's rows are where a
// dropped or mis-signed rotational stiffness would show.
TEST_P(RingPlateRows, ClosedFormMatchesIntegratedPlate) {
    const auto& c = GetParam().Case;
    const workshop::RingPlate plate(c.D, c.Nu, c.A, c.B, c.Q);
    const workshop_test::OdeSolution ode = workshop_test::ShootPlate(c, 20000);
    const double w0 = plate.Deflection(0);
    EXPECT_NEAR(w0, ode.CentreDeflection, 1e-8 * std::abs(w0));
    EXPECT_NEAR(plate.Deflection(c.B), ode.EdgeDeflection, 1e-8 * std::abs(w0));
    const double scale = c.Q * c.A * c.A;
    EXPECT_NEAR(plate.At(0).Radial, ode.CentreMoment, 1e-8 * scale);
    EXPECT_NEAR(plate.At(c.A).Radial, ode.RingRadialMoment, 1e-8 * scale);
    EXPECT_NEAR(plate.At(c.A).Tangential, ode.RingTangentialMoment, 1e-8 * scale);
    // The overhang's moments meet the inside's at the ring.
    EXPECT_NEAR(plate.At(c.A * (1 + 1e-12)).Radial, plate.At(c.A).Radial, 1e-8 * scale);
    EXPECT_NEAR(plate.At(c.B).Radial, 0, 1e-10 * scale);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, RingPlateRows,
    testing::Values(PlateRow{"BareRing", {7136.1, 0.206, 0.126, 0.126, 219560}},
                    PlateRow{"SmallOverhang", {7136.1, 0.206, 0.126, 0.14, 219560}},
                    PlateRow{"WideOverhang", {900, 0.17, 0.1, 0.3, 5000}},
                    PlateRow{"HalfRing", {500, 0.25, 0.05, 0.1, 1000}},
                    PlateRow{"ZeroPoisson", {100, 0, 0.2, 0.25, 300}}),
    [](const auto& row) { return row.param.Name; });

// A simply supported plate (Timoshenko & Woinowsky-Krieger, eq. 68): w(0) = (5 + ν) q a⁴ /
// (64 (1 + ν) D); a very wide overhang approaches the clamped plate's stiffness 1 - ν.
TEST(RingPlate, KnownLimits) {
    const workshop::RingPlate bare(1000, 0.3, 0.1, 0.1, 2000);
    EXPECT_NEAR(bare.Deflection(0), 5.3 * 2000 * 1e-4 / (64 * 1.3 * 1000), 1e-15);
    EXPECT_DOUBLE_EQ(workshop::OverhangStiffness(0.3, 0.1, 0.1), 0);
    EXPECT_NEAR(workshop::OverhangStiffness(0.3, 0.1, 1e4), 0.7, 1e-9);
}

struct ReleasedRow {
    std::string Name;
    optics::Design D;
    VacuumSetup S;
};

class ReleasedRows : public testing::TestWithParam<ReleasedRow> {};

// 1e-6 µm is 1e-10 cm; the sphere's r⁶ term, the one thing not matched, is well below it.
TEST_P(ReleasedRows, FigureIsTheClassicalProfile) {
    const auto& row = GetParam();
    for (int i = 0; i <= 40; ++i) {
        const double r = row.D.H * i / 40;
        EXPECT_NEAR(workshop::ReleasedFigure(row.D, row.S, r), optics::ClassicalDepth(row.D, r),
                    1e-10)
            << "r = " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ReleasedRows,
    testing::Values(ReleasedRow{"Startup", Startup, Bk7(10, 12.6, 12.6)},
                    ReleasedRow{"StartupOverhang", Startup, Bk7(10, 12.6, 15)},
                    ReleasedRow{"RingOutsideAperture", Startup, Bk7(5, 13.5, 16)},
                    ReleasedRow{"K0", {12.6, 100, 1.52, 0}, Bk7(10, 12.6, 12.6)},
                    ReleasedRow{"K2Silica",
                                {12.6, 100, 1.46, 2},
                                {workshop::GlassPresets()[4].Data, 8, 12.6, 14, 7}},
                    ReleasedRow{"F3", {10, 120, 1.52, 1.5}, Bk7(6, 10, 11)}),
    [](const auto& row) { return row.param.Name; });

// The start-up design on the BK7-type glass, ring and glass at the plate's edge.
TEST(VacuumReference, TenMillimetres) {
    const workshop::VacuumFigures f = workshop::VacuumFiguresOf(Startup, Bk7(10, 12.6, 12.6));
    EXPECT_NEAR(f.PressureKPa, 219.56, 0.005);
    EXPECT_NEAR(f.PressureMmHg, 1646.8, 0.05);
    EXPECT_NEAR(f.PressureCmWater, 2239, 0.5);
    EXPECT_TRUE(f.BeyondAtmosphere);
    EXPECT_NEAR(f.MaxStressMPa, 41.91, 0.005);
    EXPECT_EQ(f.StressAt, workshop::StressPlace::Centre);
    EXPECT_EQ(f.StressOn, workshop::StressFace::Vacuum);
    EXPECT_NEAR(f.MaxDeflectionUm, 523.05, 0.005);
    // Concave, ρ = 15.53647 m: 15.537 to the 5 digits often quoted would need ρ >= 15.5365. The
    // released figure's test above checks ρ through the r² term it makes, to 1e-6 µm.
    EXPECT_NEAR(f.SphereRadiusM, 15.53647, 0.000005);
    EXPECT_NEAR(f.SphereSagUm, 510.9, 0.05);
}

TEST(VacuumReference, FiveMillimetres) {
    const workshop::VacuumFigures f = workshop::VacuumFiguresOf(Startup, Bk7(5, 12.6, 12.6));
    EXPECT_NEAR(f.PressureKPa, 27.445, 0.0005);
    EXPECT_FALSE(f.BeyondAtmosphere);
    EXPECT_NEAR(f.MaxStressMPa, 20.95, 0.005);
    EXPECT_NEAR(f.MaxDeflectionUm, 523.05, 0.005);
    EXPECT_NEAR(f.SphereRadiusM, 15.53647, 0.000005);
    EXPECT_GT(f.DeflectionRatio, 0.1);
}

// q ∝ t³ and the stress ∝ t: the thickest plate meets its binding limit exactly.
TEST(VacuumReference, ThickestPlateMeetsItsLimit) {
    const workshop::VacuumFigures f = workshop::VacuumFiguresOf(Startup, Bk7(10, 12.6, 12.6));
    const workshop::VacuumFigures at =
        workshop::VacuumFiguresOf(Startup, Bk7(f.ThickestMm, 12.6, 12.6));
    EXPECT_EQ(f.ThickestLimit, workshop::ThicknessLimit::Stress);
    EXPECT_NEAR(at.MaxStressMPa, 7, 1e-9);
    EXPECT_LT(at.PressureKPa, 101.325);
}

// Flat polishing. A ring at the glass's edge (no overhang) flattens the sphere at
// H sqrt(k (1 + ν) / (2 (3 + ν))) = 5.731 cm. Kept at its full radius, the glass overhangs such a
// ring and stiffens it, so the ring must be larger.
TEST(VacuumReference, FlatPolishingRing) {
    const VacuumSetup bare = Bk7(10, 5.731, 5.731);
    EXPECT_GT(std::abs(workshop::SolveVacuum(Startup, bare).SphereRadiusM), 1e4);
    const workshop::VacuumFigures f = workshop::VacuumFiguresOf(Startup, Bk7(10, 12.6, 12.6));
    ASSERT_TRUE(f.FlatRing);
    EXPECT_TRUE(f.FlatRingInsideAperture);
    const VacuumSetup flat = Bk7(10, *f.FlatRing, 12.6);
    EXPECT_GT(std::abs(workshop::SolveVacuum(Startup, flat).SphereRadiusM), 1e6);
    EXPECT_NEAR(f.FlatRingBare, 5.731, 0.0005);
    EXPECT_GT(*f.FlatRing, 6.3);
}

} // namespace

namespace {

// Beyond the ring the glass tips up; with a wide overhang its edge rises more than the centre
// sinks, and the largest deflection is there. The stress stays largest at the centre: even a
// very wide overhang clamps the plate only in part (κ < 1 - ν).
TEST(VacuumOverhang, WideGlassRisesMostAtItsEdge) {
    const VacuumSetup wide = Bk7(10, 12.6, 30);
    const workshop::VacuumFigures f = workshop::VacuumFiguresOf(Startup, wide);
    const workshop::VacuumSolution v = workshop::SolveVacuum(Startup, wide);
    const workshop::RingPlate plate(workshop::FlexuralRigidity(82e9, 0.206, 0.01), 0.206, 0.126,
                                    0.30, v.PressurePa);
    EXPECT_LT(plate.Deflection(0.30), 0);
    EXPECT_NEAR(f.MaxDeflectionUm, -plate.Deflection(0.30) * 1e6, 1e-9);
    EXPECT_GT(f.MaxDeflectionUm, std::abs(plate.Deflection(0)) * 1e6);
    EXPECT_EQ(f.StressAt, workshop::StressPlace::Centre);
    EXPECT_NEAR(f.MaxStressMPa, 6 * plate.At(0).Radial / 1e-4 / 1e6, 1e-9);
}

} // namespace
