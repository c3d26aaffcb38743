// Depth and glass: the deepest point is the lowest point of the profile, and the volume removed
// agrees with the closed form (classical) and with an independent quadrature (exact).
#include "optics/Glass.h"
#include "optics/Classical.h"

#include "Designs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using optics::Design;
using optics::Method;
using optics::Plate;

struct PlateRow {
    std::string Name;
    Design D;
    Method M;
};

void PrintTo(const PlateRow& row, std::ostream* out) {
    *out << row.Name;
}

class GlassOfPlates : public testing::TestWithParam<PlateRow> {};

TEST_P(GlassOfPlates, DeepestPointIsTheLowestOfTheProfile) {
    const Plate plate(GetParam().D, GetParam().M);
    const Design& d = GetParam().D;
    const optics::GlassFigures g = optics::GlassOf(plate);
    double lowest = 0;
    for (int j = 0; j <= 4000; ++j)
        lowest = std::min(lowest, plate.Depth(d.H * j / 4000));
    EXPECT_LE(g.DeepestDepth, lowest);
    EXPECT_NEAR(g.DeepestDepth, lowest, 1e-6 * std::abs(lowest) + 1e-15);
    EXPECT_EQ(g.DeepestDepth, plate.Depth(g.DeepestRadius));
    EXPECT_EQ(g.EdgeDepth, plate.Depth(d.H));
}

// ∫ 2π r (top - s) dr by Simpson's rule on r, 2000 intervals: a second quadrature, in r rather
// than r².
TEST_P(GlassOfPlates, VolumeAgreesWithSimpsonsRule) {
    const Plate plate(GetParam().D, GetParam().M);
    const Design& d = GetParam().D;
    constexpr int Intervals = 2000;
    double top = 0;
    for (int j = 0; j <= Intervals; ++j)
        top = std::max(top, plate.Depth(d.H * j / Intervals));
    double sum = 0;
    for (int j = 0; j <= Intervals; ++j) {
        const double r = d.H * j / Intervals;
        const double weight = j == 0 || j == Intervals ? 1 : (j % 2 == 1 ? 4 : 2);
        sum += weight * 2 * std::numbers::pi * r * (top - plate.Depth(r));
    }
    const double simpson = sum * d.H / Intervals / 3;
    EXPECT_NEAR(optics::GlassOf(plate).VolumeRemoved, simpson, 1e-9 * simpson);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, GlassOfPlates,
    testing::Values(PlateRow{"ClassicalStartup", optics_test::Startup, Method::Classical},
                    PlateRow{"ExactStartup", optics_test::Startup, Method::Exact},
                    PlateRow{"ExactK0", {12.6, 100, 1.52, 0}, Method::Exact},
                    PlateRow{"ExactK0_5", {12.6, 100, 1.52, 0.5}, Method::Exact},
                    PlateRow{"ExactK2", {12.6, 100, 1.52, 2}, Method::Exact},
                    PlateRow{"ExactF1", {25, 100, 1.52, 1.1}, Method::Exact},
                    PlateRow{"ClassicalK0", {12.6, 100, 1.52, 0}, Method::Classical}),
    optics_test::RowName<PlateRow>);

// With s = (r^4 - k H² r²) / (4 (n - 1) R³) and top = max(0, s(H)):
//   V = π H² top - 2π H^6 (1/6 - k/4) / (4 (n - 1) R³).
TEST(ClassicalGlass, VolumeIsTheClosedForm) {
    for (const double k : {0.0, 0.5, 1.0, 1.1, 2.0}) {
        const Design d{12.6, 100, 1.52, k};
        const double scale = 4 * (d.n - 1) * std::pow(d.R, 3);
        const double top = std::max(0.0, optics::ClassicalDepth(d, d.H));
        const double closed = std::numbers::pi * d.H * d.H * top -
                              2 * std::numbers::pi * std::pow(d.H, 6) * (1.0 / 6 - k / 4) / scale;
        EXPECT_NEAR(optics::GlassOf(Plate(d, Method::Classical)).VolumeRemoved, closed,
                    1e-12 * closed)
            << "k = " << k;
    }
}

} // namespace
