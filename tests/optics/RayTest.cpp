// The ray-tracing primitives against the laws they state: Snell's law of sines, the critical
// angle, equal angles of reflection, and crossings that lie on their circle.
#include "optics/Ray.h"
#include "optics/Trace.h"
#include "optics/TraceError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using optics::Vec2;

double Cross(Vec2 a, Vec2 b) {
    return a.Y * b.Z - a.Z * b.Y;
}

Vec2 Unit(double angle) {
    return {std::sin(angle), std::cos(angle)};
}

struct Refraction {
    std::string Name;
    double N1, N2;      // indices before and after the surface
    double Incidence;   // rad, from the normal
    double NormalAngle; // rad, the normal's tilt from the axis
};

void PrintTo(const Refraction& row, std::ostream* out) {
    *out << row.Name;
}

class SnellsLaw : public testing::TestWithParam<Refraction> {};

TEST_P(SnellsLaw, SinesInTheRatioOfTheIndices) {
    const Refraction& row = GetParam();
    const Vec2 normal = Unit(row.NormalAngle);
    const Vec2 d = Unit(row.NormalAngle + row.Incidence);
    const std::optional<Vec2> t = optics::Refract(d, normal, row.N1 / row.N2);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(optics::Length(*t), 1, 1e-15);
    // n1 sin i = n2 sin t, on the same side of the normal, going the same way through it.
    EXPECT_NEAR(row.N1 * Cross(normal, d), row.N2 * Cross(normal, *t), 1e-15);
    EXPECT_GT(optics::Dot(*t, normal), 0);
}

INSTANTIATE_TEST_SUITE_P(Rays, SnellsLaw,
                         testing::Values(Refraction{"GlassToAirSmallAngle", 1.52, 1, 0.01, 0},
                                         Refraction{"GlassToAirTiltedSurface", 1.52, 1, -0.3, 0.2},
                                         Refraction{"GlassToAirNearCritical", 1.52, 1, 0.7, 0},
                                         Refraction{"AirToGlass", 1, 1.52, 1.2, -0.4},
                                         Refraction{"NormalIncidence", 1.9, 1, 0, 0.1}),
                         [](const testing::TestParamInfo<Refraction>& row) {
                             return row.param.Name;
                         });

TEST(Refract, TotallyReflectsBeyondTheCriticalAngle) {
    const double critical = std::asin(1 / 1.52);
    EXPECT_TRUE(optics::Refract(Unit(critical - 1e-6), {0, 1}, 1.52).has_value());
    EXPECT_FALSE(optics::Refract(Unit(critical + 1e-6), {0, 1}, 1.52).has_value());
}

TEST(Reflect, AngleOfReflectionEqualsAngleOfIncidence) {
    const Vec2 normal = Unit(0.3);
    const Vec2 d = Unit(0.3 + 2.5);
    const Vec2 r = optics::Reflect(d, normal);
    EXPECT_NEAR(optics::Length(r), 1, 1e-15);
    EXPECT_NEAR(optics::Dot(r, normal), -optics::Dot(d, normal), 1e-15);
    EXPECT_NEAR(Cross(normal, r), Cross(normal, d), 1e-15);
}

TEST(FarCrossing, LandsOnTheCircleAheadOfTheRay) {
    const Vec2 centre{0.5, 2};
    const Vec2 p{1, 1};
    const Vec2 d = Unit(0.4);
    const std::optional<double> t = optics::FarCrossing(p, d, centre, 3);
    ASSERT_TRUE(t.has_value());
    EXPECT_GT(*t, 0);
    EXPECT_NEAR(optics::Length(p + *t * d - centre), 3, 1e-14);
    EXPECT_FALSE(optics::FarCrossing({10, 0}, {0, 1}, centre, 3).has_value());
}

// A zone tilted past the critical angle returns the light into the glass; a zone farther from the
// axis than the mirror's radius of curvature sends its ray past the sphere.
TEST(TraceAxialRay, SaysWhyARayIsLost) {
    const double critical = std::tan(std::asin(1 / 1.52));
    try {
        optics::TraceAxialRay(100, 1.52, 5, {0, critical * 1.01});
        ADD_FAILURE() << "traced a totally reflected ray";
    } catch (const optics::ETraceError& error) {
        EXPECT_EQ(error.Reason, optics::TraceFailure::TotalReflection);
        EXPECT_EQ(error.Radius, 5);
    }
    try {
        optics::TraceAxialRay(100, 1.52, 110, {0, 0.01});
        ADD_FAILURE() << "traced a ray past the mirror";
    } catch (const optics::ETraceError& error) {
        EXPECT_EQ(error.Reason, optics::TraceFailure::MissesMirror);
    }
    EXPECT_NO_THROW(optics::TraceAxialRay(100, 1.52, 5, {0, critical * 0.99}));
}

} // namespace
