// The exact profile against a second construction (slope integration), against the ray trace it
// promises (every ray through the common focus), against the classical profile where third order
// holds, and its refusals.
#include "optics/ExactProfile.h"
#include "optics/Classical.h"
#include "optics/Plate.h"
#include "optics/Trace.h"
#include "optics/TraceError.h"

#include "Designs.h"
#include "SlopeOde.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using optics::Design;
using optics::ExactProfile;
using optics_test::NamedDesign;

// Scale of the plate's depths: the classical depth at the edge for k = 0, H^4 / (4 (n - 1) R^3).
double DepthScale(const Design& d) {
    return std::pow(d.H, 4) / (4 * (d.n - 1) * std::pow(d.R, 3));
}

class ExactDesigns : public testing::TestWithParam<NamedDesign> {};

TEST_P(ExactDesigns, EqualPathAgreesWithIntegratedSlope) {
    const Design& d = GetParam().D;
    const ExactProfile exact(d);
    constexpr int Stations = 16;
    const std::vector<double> integrated =
        optics_test::IntegratedDepths(d, exact.FocusFromCentre(), Stations, 512);
    for (int j = 0; j <= Stations; ++j) {
        const double r = d.H * j / Stations;
        EXPECT_NEAR(exact.Depth(r), integrated[static_cast<std::size_t>(j)], 1e-12 * DepthScale(d))
            << "r = " << r;
    }
}

TEST_P(ExactDesigns, SlopeIsTheOneSnellsLawAsksFor) {
    const Design& d = GetParam().D;
    const ExactProfile exact(d);
    for (int j = 0; j <= 20; ++j) {
        const double r = d.H * j / 20;
        const optics::Zone zone = exact.At(r);
        const double aimed = optics_test::AimedSlope(d, exact.FocusFromCentre(), r, zone.Depth);
        EXPECT_NEAR(zone.Slope, aimed, 1e-12 * DepthScale(d) / d.H) << "r = " << r;
    }
}

TEST_P(ExactDesigns, EveryRayCrossesTheAxisAtTheCommonFocus) {
    const Design& d = GetParam().D;
    const ExactProfile exact(d);
    const double focusZ = exact.FocusFromCentre();
    for (int j = 1; j <= 100; ++j) {
        const double h = d.H * j / 100;
        const optics::TracedRay ray = optics::TraceAxialRay(d.R, d.n, h, exact.At(h));
        // The distance from the focus to the reflected ray, and where the ray meets the axis.
        const optics::Vec2 toFocus = optics::Vec2{0, focusZ} - ray.MirrorPoint;
        const double miss = toFocus.Y * ray.Direction.Z - toFocus.Z * ray.Direction.Y;
        EXPECT_NEAR(miss, 0, 1e-12 * d.R) << "h = " << h;
        if (j >= 10) {
            EXPECT_NEAR(optics::AxisCrossing(ray), focusZ, 1e-10 * d.R) << "h = " << h;
        }
    }
}

TEST_P(ExactDesigns, FlatAtTheCentreAndAtTheNeutralZone) {
    const Design& d = GetParam().D;
    const ExactProfile exact(d);
    EXPECT_EQ(exact.Depth(0), 0);
    EXPECT_NEAR(exact.At(optics::NeutralZone(d)).Slope, 0, 1e-13);
    EXPECT_NEAR(exact.FocusFromVertex() + exact.FocusFromCentre(), d.R, 1e-12 * d.R);
}

TEST_P(ExactDesigns, SymmetricAboutTheAxis) {
    const Design& d = GetParam().D;
    const ExactProfile exact(d);
    const optics::Zone plus = exact.At(0.7 * d.H);
    const optics::Zone minus = exact.At(-0.7 * d.H);
    EXPECT_EQ(plus.Depth, minus.Depth);
    EXPECT_EQ(plus.Slope, -minus.Slope);
}

INSTANTIATE_TEST_SUITE_P(Designs, ExactDesigns, testing::ValuesIn(optics_test::TracedDesigns()),
                         optics_test::RowName<NamedDesign>);

// The profile depends on H and k only through the neutral zone H sqrt(k / 2), so a wider plate
// with the same neutral zone has the same figure: zones beyond the edge, reached by continuing
// from it, must agree with zones inside the wider plate. Also radii a rounding error past the
// edge, as a list in steps produces them.
TEST(ExactProfile, ZonesBeyondTheEdgeContinueTheFigure) {
    const Design d = optics_test::Startup;
    const Design wider{1.2 * d.H, d.R, d.n, d.k / (1.2 * 1.2)};
    const ExactProfile exact(d);
    const ExactProfile wide(wider);
    for (const double r : {1.05 * d.H, 1.2 * d.H})
        EXPECT_NEAR(exact.Depth(r), wide.Depth(r), 1e-12 * DepthScale(d)) << "r = " << r;
    EXPECT_NEAR(exact.Depth(126 * 0.1), exact.Depth(d.H), 1e-12 * DepthScale(d));
    EXPECT_NEAR(exact.Depth(std::nextafter(d.H, 2 * d.H)), exact.Depth(d.H), 1e-12 * DepthScale(d));
}

// The largest |exact - classical| over the plate, relative to the largest classical depth.
double RelativeDeparture(const Design& d) {
    const ExactProfile exact(d);
    double departure = 0, largest = 0;
    for (int j = 0; j <= 100; ++j) {
        const double r = d.H * j / 100;
        departure = std::max(departure, std::abs(exact.Depth(r) - optics::ClassicalDepth(d, r)));
        largest = std::max(largest, std::abs(optics::ClassicalDepth(d, r)));
    }
    return departure / largest;
}

// Schmidt's profile is the third-order solution: the exact one departs from it by terms of
// relative size (H / R)², so doubling R divides the departure by about four.
TEST(ExactProfile, TendsToTheClassicalProfileAsThePlateSlows) {
    double previous = RelativeDeparture({12.6, 100, 1.52, 1.1});
    for (const double R : {200.0, 400.0, 800.0}) {
        const double departure = RelativeDeparture({12.6, R, 1.52, 1.1});
        EXPECT_NEAR(previous / departure, 4, 0.3) << "R = " << R;
        previous = departure;
    }
    EXPECT_LT(previous, 1e-3);
}

struct Refusal {
    std::string Name;
    Design D;
    optics::TraceFailure Reason;
};

void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.Name;
}

class Untraceable : public testing::TestWithParam<Refusal> {};

TEST_P(Untraceable, ThrowsWithTheReason) {
    const Refusal& refusal = GetParam();
    try {
        const ExactProfile exact(refusal.D);
        ADD_FAILURE() << "traced a design that cannot be traced";
    } catch (const optics::ETraceError& error) {
        EXPECT_EQ(error.Reason, refusal.Reason) << error.what();
        EXPECT_GT(error.Radius, 0);
        EXPECT_LE(error.Radius, refusal.D.H);
    }
    EXPECT_THROW(optics::Depths(refusal.D, optics::Method::Exact, {0, refusal.D.H}),
                 optics::ETraceError);
}

INSTANTIATE_TEST_SUITE_P(Designs, Untraceable,
                         testing::Values(Refusal{"PlateWiderThanMirrorSphere",
                                                 {12.6, 10, 1.52, 1.1},
                                                 optics::TraceFailure::MissesMirror},
                                         Refusal{"NeutralZoneBeyondMirror",
                                                 {120, 100, 1.52, 2},
                                                 optics::TraceFailure::MissesMirror},
                                         Refusal{"ZonesNoMirrorPointSendsToFocus",
                                                 {80, 100, 1.52, 1.5},
                                                 optics::TraceFailure::MissesMirror}),
                         optics_test::RowName<Refusal>);

TEST(Depths, FollowTheMethod) {
    const Design d = optics_test::Startup;
    const std::vector<double> radii{0, 1, 5.5, 9, 12.6};
    const std::vector<double> classical = optics::Depths(d, optics::Method::Classical, radii);
    const std::vector<double> exact = optics::Depths(d, optics::Method::Exact, radii);
    const ExactProfile profile(d);
    ASSERT_EQ(classical.size(), radii.size());
    ASSERT_EQ(exact.size(), radii.size());
    for (std::size_t i = 0; i < radii.size(); ++i) {
        EXPECT_EQ(classical[i], optics::ClassicalDepth(d, radii[i]));
        EXPECT_EQ(exact[i], profile.Depth(radii[i]));
    }
}

} // namespace
