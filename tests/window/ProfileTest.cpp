// The profile formula against an independent evaluation, and the neutral zone.
#include "window/Profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace TarvokHosei;

// The same depth written in factored form, r^2 (r^2 - k h^2) / (4 (n - 1) R^3), in long double.
long double FactoredDepth(long double r, long double k, long double h, long double n,
                          long double R) {
    return r * r * (r * r - k * h * h) / (4 * (n - 1) * R * R * R);
}

struct Design {
    const char* name;
    double k, n, H, R;
};

class ProfileDepthTest : public ::testing::TestWithParam<Design> {};

TEST_P(ProfileDepthTest, AgreesWithTheFactoredFormEverywhereOnThePlate) {
    const Design d = GetParam();
    const double KN = ProfileDenominator(d.n, d.R);
    const auto last = static_cast<std::int64_t>(std::llround(d.H));
    // Errors are judged against the largest depth on the plate, so near-zero rows are fair.
    long double scale = 0;
    for (std::int64_t i = 0; i <= last; ++i)
        scale = std::max(scale,
                         std::fabs(FactoredDepth(static_cast<long double>(i), d.k, d.H, d.n, d.R)));
    for (std::int64_t i = 0; i <= last; ++i) {
        const long double reference =
            FactoredDepth(static_cast<long double>(i), d.k, d.H, d.n, d.R);
        const double depth = ProfileDepth(i, d.k, d.H, KN);
        EXPECT_LE(std::fabs(depth - reference), 1e-13L * scale) << "zone " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, ProfileDepthTest,
                         ::testing::Values(Design{"StartUpPlate", 1.1, 1.52, 12.6, 100},
                                           Design{"ClassicHalfAperture", 1.5, 1.5, 10, 200},
                                           Design{"ZeroParameter", 0, 1.45, 5, 60},
                                           Design{"LargestPlate", 2, 3, 1000, 5000},
                                           Design{"FlatGlassLimit", 1, 1.0001, 3, 30}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ProfileDepth, FourthPowerDoesNotOverflowForTheLargestPlate) {
    // 1000^4 = 1e12 is far beyond 32 bits; the depth at the rim of a k = 0 plate is r^4 / KN.
    const double KN = ProfileDenominator(1.5, 1.0);
    EXPECT_DOUBLE_EQ(ProfileDepth(1000, 0.0, 1000.0, KN), 1e12 / 2.0);
}

TEST(ProfileDepth, DenominatorOfTheStartUpDesign) {
    EXPECT_EQ(ProfileDenominator(1.52, 100.0), 2080000.0);
}

TEST(NeutralZone, IsWhereTheSlopeVanishesRoundedToHundredths) {
    EXPECT_EQ(NeutralZoneRadius(12.6, 1.1), 9.34); // 9.3444...
    EXPECT_EQ(NeutralZoneRadius(10.0, 1.5), 8.66); // 8.6602...
    EXPECT_EQ(NeutralZoneRadius(10.0, 2.0), 10.0); // the rim
    EXPECT_EQ(NeutralZoneRadius(10.0, 0.0), 0.0);  // the centre
    EXPECT_EQ(NeutralZoneRadius(10.0, 1.0), 7.07); // 7.0710...
}

} // namespace
