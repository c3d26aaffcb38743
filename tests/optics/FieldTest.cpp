// The camera across its field against independent constructions: the on-axis tracer, the bare
// sphere's known aberration and symmetry, the vignetting as the overlap of two circles, the small-
// angle law, convergence in the ray set, and the reference points of the default design.
#include "optics/Field.h"
#include "optics/ProfileTable.h"
#include "optics/Trace.h"
#include "optics/Wavefront.h"

#include "Designs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using optics::Method;

constexpr double Degree = std::numbers::pi / 180;
constexpr double UmPerCm = 1e4;
const optics::ColourIndices Mono{1.52, 1.52, 1.52};

optics::FieldTracer TracerOf(Method m, double mirrorDiameter, optics::RaySet set = {}) {
    return optics::FieldTracer(
        optics::CameraOf(optics::Plate(optics_test::Startup, m), m, mirrorDiameter), set);
}

// A plate with no figure, i.e. the bare sphere, with its focal sphere at the paraxial focus R / 2.
optics::FieldTracer BareSphere(double mirrorDiameter) {
    const optics::Design& d = optics_test::Startup;
    const optics::FieldCamera camera{d.H, {d.R, mirrorDiameter / 2, d.R / 2}, [](double) {
                                         return optics::Zone{0, 0};
                                     }};
    return optics::FieldTracer(camera, {});
}

// ---- The axis against the on-axis tracer ----

// Each meridional ray at θ = 0 meets the focal sphere where the on-axis tracer's ray does.
TEST(FieldOnAxis, RaysMeetTheFocalSphereWhereTheAxialTracerSends) {
    const optics::Design& d = optics_test::Startup;
    for (const Method m : {Method::Classical, Method::Exact}) {
        const optics::Plate plate(d, m);
        const optics::FieldCamera camera = optics::CameraOf(plate, m, 1000);
        const double rho = camera.Mirror.FocalRadius;
        for (const double h : {0.5, 3.0, 9.344, 12.0, 12.6}) {
            const optics::SkewRay skew =
                optics::TraceSkewRay(camera.Mirror, 0, d.n, 0, h, camera.Figure(h));
            const optics::TracedRay axial = optics::TraceAxialRay(d.R, d.n, h, plate.At(h));
            // The axial ray's crossing of the sphere |p| = ρ, found by bisection on its line.
            auto radius = [&](double z) { return std::hypot(optics::HeightAt(axial, z), z); };
            double near = axial.MirrorPoint.Z, far = 0;
            for (int i = 0; i < 200; ++i)
                ((radius((near + far) / 2) > rho) ? near : far) = (near + far) / 2;
            const double z = (near + far) / 2;
            EXPECT_NEAR(skew.Image.Y, optics::HeightAt(axial, z), 1e-11) << h;
            EXPECT_NEAR(skew.Image.Z, z, 1e-9) << h;
            EXPECT_EQ(skew.Image.X, 0);
        }
    }
}

// The focal sphere is the exact plate's common focus and the classical plate's plane of least
// RMS spot; the exact plate's spot on the axis vanishes.
TEST(FieldOnAxis, FocalSphereIsTheAxialBestFocus) {
    const optics::Design& d = optics_test::Startup;
    EXPECT_EQ(TracerOf(Method::Exact, 30).Camera().Mirror.FocalRadius, optics::FocusFromCentre(d));
    EXPECT_EQ(TracerOf(Method::Classical, 30).Camera().Mirror.FocalRadius,
              optics::SpotFocusFromCentre(optics::Plate(d, Method::Classical)));
    const optics::Spot exact = TracerOf(Method::Exact, 30).At(Mono, 0, false);
    EXPECT_LT(exact.Mono.Rms * UmPerCm, 1e-4);
    EXPECT_LT(exact.Mono.Largest * UmPerCm, 1e-4);
}

// The on-axis RMS by Simpson's rule in u = (r / H)² over the on-axis tracer's rays (20000
// intervals), out to the zone whose ray meets the mirror at its rim (bisection).
double AxialRms(double mirrorDiameter, double& keptU) {
    const optics::Design& d = optics_test::Startup;
    const optics::Plate plate(d, Method::Classical);
    const double z = optics::SpotFocusFromCentre(plate);
    auto ray = [&](double h) { return optics::TraceAxialRay(d.R, d.n, h, plate.At(h)); };
    double a = 0, b = d.H;
    if (ray(b).MirrorPoint.Y > mirrorDiameter / 2)
        for (int i = 0; i < 200; ++i)
            ((ray((a + b) / 2).MirrorPoint.Y > mirrorDiameter / 2) ? b : a) = (a + b) / 2;
    else
        a = b;
    keptU = a * a / (d.H * d.H);
    constexpr int N = 20000;
    double sum = 0;
    for (int i = 0; i <= N; ++i) {
        const double y = optics::HeightAt(ray(d.H * std::sqrt(keptU * i / N)), z);
        sum += (i == 0 || i == N ? 1 : (i % 2 == 1 ? 4 : 2)) * y * y;
    }
    return std::sqrt(sum / (3 * N));
}

TEST(FieldOnAxis, ClassicalSpotAgreesWithTheAxialTracer) {
    for (const double mirror : {30.0, 25.2}) {
        double keptU = 0;
        const double rms = AxialRms(mirror, keptU);
        const optics::Spot spot = TracerOf(Method::Classical, mirror).At(Mono, 0, false);
        EXPECT_NEAR(spot.Mono.Rms, rms, 1e-6 * rms) << mirror;
        EXPECT_NEAR(spot.Vignetted, 1 - keptU, 1e-9) << mirror;
        EXPECT_NEAR(spot.Mono.Centroid, 0, 1e-12);
    }
}

// ---- The bare sphere ----

// A sphere's ray at height h, reflected, crosses the axis at R / (2 cos α), sin α = h / R (the
// law of reflection); the trace's image lies on that line.
TEST(BareSphere, RaysCrossTheAxisAtTheSpheresKnownFocus) {
    const optics::FieldTracer bare = BareSphere(1000);
    const optics::FieldCamera& c = bare.Camera();
    const double R = c.Mirror.R;
    for (const double h : {1.0, 5.0, 10.0, 12.6}) {
        const optics::SkewRay ray = optics::TraceSkewRay(c.Mirror, 0, 1.52, 0, h, {0, 0});
        const double mz = std::sqrt(R * R - h * h);
        const double crossing = mz - h * (mz - ray.Image.Z) / (h - ray.Image.Y);
        EXPECT_NEAR(crossing, R / (2 * mz / R), 1e-10) << h;
    }
}

// With the stop at its centre a sphere has no axis of its own: turned about x by -θ, the ray
// through (x, y) on the plate at field angle θ is the axial ray through (x, y cos θ) (its offset
// from the chief ray), and its image in the tangent plane is that ray's image on the axis.
TEST(BareSphere, EveryAngleSeesTheAxialSpotTurned) {
    const optics::FieldTracer bare = BareSphere(1000);
    const optics::SkewCamera& c = bare.Camera().Mirror;
    for (const double degrees : {0.5, 2.0, 5.0, 10.0}) {
        const double theta = degrees * Degree;
        const optics::Vec3 chief{0, c.FocalRadius * std::sin(theta),
                                 c.FocalRadius * std::cos(theta)};
        const optics::Vec3 tangential{0, std::cos(theta), -std::sin(theta)};
        for (const auto& [x, y] : {std::pair{0.0, 12.6}, {0.0, -12.6}, {5.0, 7.0}, {-9.0, -3.0}}) {
            const optics::Vec3 off =
                optics::TraceSkewRay(c, std::sin(theta), 1.52, x, y, {0, 0}).Image - chief;
            const optics::Vec3 axial =
                optics::TraceSkewRay(c, 0, 1.52, x, y * std::cos(theta), {0, 0}).Image -
                optics::Vec3{0, 0, c.FocalRadius};
            EXPECT_NEAR(off.X, axial.X, 1e-12) << degrees;
            EXPECT_NEAR(optics::Dot(off, tangential), axial.Y, 1e-12) << degrees;
        }
        EXPECT_EQ(bare.At(Mono, theta, false).Vignetted, 0);
    }
}

// ---- Vignetting against the overlap of two circles ----

// The bare sphere sends the ray at (x, y) on the plate along (0, sin θ, cos θ); it meets the
// sphere within the rim (radius L, at height z = sqrt(R² - L²)) exactly when (x, y + z tan θ) lies
// within L. So the light kept is the plate's disc overlapping a disc of radius L whose centre is
// z tan θ away: the lens of two circles (e.g. Weisstein, "Circle-Circle Intersection").
double LensArea(double r1, double r2, double distance) {
    if (distance >= r1 + r2)
        return 0;
    if (distance <= std::abs(r1 - r2))
        return std::numbers::pi * std::min(r1, r2) * std::min(r1, r2);
    auto part = [&](double a, double b) {
        return a * a * std::acos((distance * distance + a * a - b * b) / (2 * distance * a));
    };
    const double kite = 0.5 * std::sqrt((-distance + r1 + r2) * (distance + r1 - r2) *
                                        (distance - r1 + r2) * (distance + r1 + r2));
    return part(r1, r2) + part(r2, r1) - kite;
}

struct RimRow {
    std::string Name;
    double MirrorDiameter, Degrees;
    double Tolerance; // past asin(L / R) the axis is lost and spokes end at a tangent: sqrt-like
};

void PrintTo(const RimRow& row, std::ostream* out) {
    *out << row.Name;
}

class VignettingAtTheRim : public testing::TestWithParam<RimRow> {};

TEST_P(VignettingAtTheRim, IsTheOverlapOfTwoCircles) {
    const RimRow& row = GetParam();
    const optics::FieldTracer bare = BareSphere(row.MirrorDiameter);
    const double H = bare.Camera().H, R = bare.Camera().Mirror.R, L = row.MirrorDiameter / 2;
    const double shift = std::sqrt(R * R - L * L) * std::tan(row.Degrees * Degree);
    const double kept = LensArea(H, L, shift) / (std::numbers::pi * H * H);
    EXPECT_NEAR(bare.At(Mono, row.Degrees * Degree, false).Vignetted, 1 - kept, row.Tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Mirrors, VignettingAtTheRim,
    testing::Values(RimRow{"NoneInside", 30, 1, 1e-7}, RimRow{"JustPastTheEdge", 30, 1.5, 1e-7},
                    RimRow{"Half", 30, 6, 1e-7}, RimRow{"MirrorAsThePlate", 25.2, 0.5, 1e-7},
                    RimRow{"LargeMirror", 50, 8, 1e-7}, RimRow{"AxisLostWide", 30, 10, 2e-5},
                    RimRow{"AxisLostSmallMirror", 20, 8, 2e-5}),
    optics_test::RowName<RimRow>);

// The half-field ends where the shifted rim disc just holds the plate: z tan θu = L - H.
TEST(VignettingAtTheRim, HalfFieldWhereTheRimDiscHoldsThePlate) {
    for (const double mirror : {26.0, 30.0, 50.0}) {
        const optics::FieldTracer bare = BareSphere(mirror);
        const double H = bare.Camera().H, R = bare.Camera().Mirror.R, L = mirror / 2;
        EXPECT_NEAR(optics::UnvignettedHalfField(bare, 1.52),
                    std::atan((L - H) / std::sqrt(R * R - L * L)), 1e-12)
            << mirror;
    }
}

// ---- Small angles and convergence ----

// The exact plate has no aberration on the axis; off it the leading term grows as θ² (the
// pupil, seen from the tilted beam, is foreshortened by cos θ), and the RMS spot with it.
// Refraction at the figured face adds a term in θ α² (α the face's slope: sin o = n sin(θ/n - α) to
// third order), which a fast plate shows below a few tenths of a degree; a slow one (f/5) shows
// none.
TEST(FieldSmallAngles, ExactPlateRmsGrowsAsTheSquareOfTheAngle) {
    const optics::Design slow{5, 100, 1.52, 1.1};
    const optics::FieldTracer exact(
        optics::CameraOf(optics::Plate(slow, Method::Exact), Method::Exact, 50), {});
    for (const double degrees : {0.1, 0.4, 1.0}) {
        const double at = exact.At(Mono, degrees * Degree, false).Mono.Rms;
        const double twice = exact.At(Mono, 2 * degrees * Degree, false).Mono.Rms;
        EXPECT_NEAR(twice / at, 4, 0.005) << degrees;
    }
    const optics::FieldTracer fast = TracerOf(Method::Exact, 50);
    EXPECT_NEAR(fast.At(Mono, 1.6 * Degree, false).Mono.Rms /
                    fast.At(Mono, 0.8 * Degree, false).Mono.Rms,
                4, 0.02);
}

class RaySetConvergence : public testing::TestWithParam<Method> {};

// Doubling both the rings and the spokes moves no figure by more than a small part of the last
// digit shown (3 decimals in µm, 2 in %).
TEST_P(RaySetConvergence, DoublingTheRaysChangesNoShownDigit) {
    const optics::ColourIndices n = optics::IndicesOf(optics_test::Startup, {550, 64.2, 30});
    const optics::FieldTracer coarse = TracerOf(GetParam(), 30);
    const optics::FieldTracer fine = TracerOf(GetParam(), 30, {48, 64});
    for (const double degrees : {0.0, 1.0, 2.0, 5.0}) {
        const optics::Spot a = coarse.At(n, degrees * Degree, true);
        const optics::Spot b = fine.At(n, degrees * Degree, true);
        for (const auto figures : {&optics::Spot::Mono, &optics::Spot::Poly}) {
            EXPECT_NEAR((a.*figures).Rms * UmPerCm, (b.*figures).Rms * UmPerCm, 1e-4) << degrees;
            EXPECT_NEAR((a.*figures).Centroid * UmPerCm, (b.*figures).Centroid * UmPerCm, 1e-4);
            EXPECT_NEAR((a.*figures).Ee80 * UmPerCm, (b.*figures).Ee80 * UmPerCm,
                        1e-3 + 1e-3 * (b.*figures).Ee80 * UmPerCm)
                << degrees;
            EXPECT_NEAR((a.*figures).Largest * UmPerCm, (b.*figures).Largest * UmPerCm,
                        1e-6 + 2e-4 * (b.*figures).Largest * UmPerCm)
                << degrees;
        }
        EXPECT_NEAR(a.Vignetted, b.Vignetted, 1e-6) << degrees;
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, RaySetConvergence,
                         testing::Values(Method::Classical, Method::Exact));

// The exact profile's table against the profile itself.
TEST(ProfileTable, ReadsTheExactProfileBack) {
    const optics::Plate exact(optics_test::Startup, Method::Exact);
    const optics::ProfileTable table([&](double r) { return exact.At(r); }, 12.6, 512);
    for (int i = 0; i <= 997; ++i) {
        const double r = 12.6 * i / 997;
        EXPECT_NEAR(table.At(r).Depth, exact.At(r).Depth, 1e-13) << r;
        EXPECT_NEAR(table.At(r).Slope, exact.At(r).Slope, 1e-12) << r;
    }
}

// ---- The reference points of the default design with a 30 cm mirror ----

struct ReferenceRow {
    std::string Name;
    Method M;
    double MirrorDiameter, Degrees;
    bool Colours;
    double optics::SpotFigures::*Figure;
    double Reference; // µm
    double Tolerance; // µm: the required accuracy (RMS 0.5 % or 0.005 µm, EE80 1 %)
};

void PrintTo(const ReferenceRow& row, std::ostream* out) {
    *out << row.Name;
}

class FieldReference : public testing::TestWithParam<ReferenceRow> {};

TEST_P(FieldReference, AgreesWithTheReference) {
    const ReferenceRow& row = GetParam();
    const optics::Spot spot =
        TracerOf(row.M, row.MirrorDiameter)
            .At(optics::IndicesOf(optics_test::Startup, {550, 64.2, row.MirrorDiameter}),
                row.Degrees * Degree, row.Colours);
    const optics::SpotFigures& f = row.Colours ? spot.Poly : spot.Mono;
    EXPECT_NEAR(f.*row.Figure * UmPerCm, row.Reference, row.Tolerance);
}

using optics::SpotFigures;
constexpr auto Rms = &SpotFigures::Rms;
constexpr auto Ee80 = &SpotFigures::Ee80;

INSTANTIATE_TEST_SUITE_P(
    Startup30, FieldReference,
    testing::Values(
        ReferenceRow{"ExactAxisRms", Method::Exact, 30, 0, false, Rms, 0, 1e-4},
        ReferenceRow{"ExactOneDegreeRms", Method::Exact, 30, 1, false, Rms, 0.142, 0.005},
        ReferenceRow{"ExactOneDegreeEe80", Method::Exact, 30, 1, false, Ee80, 0.320, 0.0032},
        ReferenceRow{"ExactTwoDegreesRms", Method::Exact, 30, 2, false, Rms, 0.489, 0.005},
        ReferenceRow{"ExactColoursAxisRms", Method::Exact, 30, 0, true, Rms, 1.220, 0.0061},
        // 2.5144 by the on-axis tracer with 1.2 M rays; 2.515 as given.
        ReferenceRow{"ExactColoursAxisEe80", Method::Exact, 30, 0, true, Ee80, 2.515, 0.025},
        ReferenceRow{"ClassicalAxisRms", Method::Classical, 30, 0, false, Rms, 4.615, 0.023},
        ReferenceRow{"ClassicalAxisEe80", Method::Classical, 30, 0, false, Ee80, 9.733, 0.097},
        // The rim cuts the edge rays the plate bends outwards: 1.361 % of the light is lost and
        // the spot is 4.4265 µm by the on-axis tracer (FieldOnAxis above); 4.427 as given.
        ReferenceRow{"ClassicalMirrorAsPlateRms", Method::Classical, 25.2, 0, false, Rms, 4.427,
                     0.022}),
    optics_test::RowName<ReferenceRow>);

struct LossRow {
    std::string Name;
    Method M;
    double MirrorDiameter, Degrees;
    double Percent; // vignetted, to two decimals
};

void PrintTo(const LossRow& row, std::ostream* out) {
    *out << row.Name;
}

class FieldLoss : public testing::TestWithParam<LossRow> {};

TEST_P(FieldLoss, AgreesWithTheReference) {
    const LossRow& row = GetParam();
    const optics::Spot spot =
        TracerOf(row.M, row.MirrorDiameter).At(Mono, row.Degrees * Degree, false);
    EXPECT_NEAR(spot.Vignetted * 100, row.Percent, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, FieldLoss,
    testing::Values(LossRow{"ExactTwoDegrees", Method::Exact, 30, 2, 3.35},
                    LossRow{"ExactMirrorAsPlateAxis", Method::Exact, 25.2, 0, 1.41},
                    // The classical plate bends its edge a little less: 1.36 %, not the
                    // exact plate's 1.41 %.
                    LossRow{"ClassicalMirrorAsPlateAxis", Method::Classical, 25.2, 0, 1.36},
                    LossRow{"ExactNoneWithinTheHalfField", Method::Exact, 30, 1.3, 0}),
    optics_test::RowName<LossRow>);

// The whole field: the half-field lies a little inside the first-order one (the plate bends the
// edge rays outwards), the illuminated field and the sag follow from it, and the analysis
// window's field is 2 θu.
TEST(FieldView, WholeFieldFollowsTheHalfField) {
    const optics::FieldView v =
        optics::ViewField(optics_test::Startup, Method::Exact, {550, 64.2, 30}, 1.0);
    EXPECT_GT(v.HalfField, 0.9 * v.FirstOrder);
    EXPECT_LT(v.HalfField, v.FirstOrder);
    EXPECT_NEAR(v.FirstOrder, 4.8 / 200, 1e-15);
    EXPECT_DOUBLE_EQ(v.IlluminatedDiameter, 2 * v.FocalRadius * v.HalfField);
    EXPECT_NEAR(v.Sag, v.FocalRadius * v.HalfField * v.HalfField / 2, 1e-3 * v.Sag);
    EXPECT_NEAR(v.AiryRadius, 1.22 * 550e-7 * 100 / (4 * 12.6), 1e-15);
    EXPECT_DOUBLE_EQ(v.Spots[2].Theta, v.HalfField);
    EXPECT_EQ(v.Spots[2].Vignetted, 0);
    EXPECT_GT(v.Curve.back().MonoInUse, v.Curve.front().MonoInUse);
    EXPECT_DOUBLE_EQ(v.Curve.back().Theta, 2 * v.HalfField);
    EXPECT_NEAR(v.Curve.front().MonoOther * UmPerCm, 4.615, 0.001);
}

TEST(FieldView, WithNoUnvignettedFieldTheSpotsStandAtHalfAndOneDegree) {
    const optics::FieldView v =
        optics::ViewField(optics_test::Startup, Method::Classical, {550, 64.2, 25.2}, 3.0);
    EXPECT_EQ(v.HalfField, 0);
    EXPECT_DOUBLE_EQ(v.Spots[1].Theta, 0.5 * Degree);
    EXPECT_DOUBLE_EQ(v.Spots[2].Theta, 1 * Degree);
    EXPECT_DOUBLE_EQ(v.Spots[3].Theta, 3 * Degree);
    EXPECT_DOUBLE_EQ(v.Curve.back().Theta, 1 * Degree);
    EXPECT_GT(v.Spots[0].Vignetted, 0.01);
}

// A mirror as wide as its sphere leaves the half-field unbounded: it is looked for up to 30°.
// A spot whose light the rim cuts off entirely has no figures.
TEST(FieldView, FarFieldsAreCappedAndLostSpotsHaveNoFigures) {
    const optics::FieldView wide =
        optics::ViewField(optics_test::Startup, Method::Exact, {550, 64.2, 200}, 10);
    EXPECT_DOUBLE_EQ(wide.HalfField, 30 * Degree);
    for (const optics::FieldCurvePoint& p : wide.Curve)
        EXPECT_TRUE(std::isfinite(p.MonoInUse) || p.Theta > 30 * Degree) << p.Theta;
    const optics::FieldView lost =
        optics::ViewField({5, 1000, 1.52, 1.1}, Method::Exact, {550, 64.2, 10.5}, 10);
    EXPECT_EQ(lost.Spots[3].Vignetted, 1);
    EXPECT_TRUE(std::isnan(lost.Spots[3].Mono.Rms));
    EXPECT_TRUE(std::isnan(lost.Spots[3].Poly.Ee80));
    EXPECT_TRUE(lost.Spots[3].Dots[1].empty());
}

} // namespace
