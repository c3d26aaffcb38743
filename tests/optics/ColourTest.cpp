// Colour against its third-order closed forms, which hold for slow plates, the colour law's
// reference rows, and the k that makes it smallest.
#include "optics/Colour.h"
#include "optics/Analysis.h"
#include "optics/Dispersion.h"
#include "optics/TraceError.h"

#include "Designs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using optics::Design;
using optics::Method;

constexpr double Abbe = 64.2;
constexpr double Green = 550; // nm

// A thin plate of depth s(r) adds (n - 1) s to the path; at another line the index moves by Δn,
// so the colour part is Δn s(r). With the third-order profile and ρ = r / H:
// Δn H^4 (ρ^4 - k ρ²) / (4 (n - 1) R³), whose RMS about its mean over the disc is
// |Δn| H^4 / (4 (n - 1) R³) sqrt(4/45 - k/6 + k²/12).
double ThirdOrderRms(const Design& d, double dn) {
    const double k = d.k;
    return std::abs(dn) * std::pow(d.H, 4) / (4 * (d.n - 1) * std::pow(d.R, 3)) *
           std::sqrt(4.0 / 45 - k / 6 + k * k / 12);
}

// The same ray's angle changes by Δn s'(r) at the plate, moving it R/2 Δn s'(r) in the focal
// plane: |Δn| H^3 (4 ρ³ - 2 k ρ) / (8 (n - 1) R²), largest at the edge or at ρ = sqrt(k / 6).
double ThirdOrderBlur(const Design& d, double dn) {
    const double k = d.k;
    const double inner = 4.0 / 3 * k * std::sqrt(k / 6);
    return std::abs(dn) * std::pow(d.H, 3) / (8 * (d.n - 1) * d.R * d.R) *
           std::max(std::abs(4 - 2 * k), inner);
}

struct SlowPlate {
    std::string Name;
    Design D;
    Method M;
};

void PrintTo(const SlowPlate& row, std::ostream* out) {
    *out << row.Name;
}

class ThirdOrderColour : public testing::TestWithParam<SlowPlate> {};

TEST_P(ThirdOrderColour, AgreesWithTheClosedForms) {
    const SlowPlate& row = GetParam();
    const optics::ColourError e = optics::ColourOf(optics::Plate(row.D, row.M), Green, Abbe);
    const double dnF = optics::IndexF(row.D, Green, Abbe) - row.D.n;
    const double dnC = optics::IndexC(row.D, Green, Abbe) - row.D.n;
    EXPECT_NEAR(e.RmsF / ThirdOrderRms(row.D, dnF), 1, 0.005);
    EXPECT_NEAR(e.RmsC / ThirdOrderRms(row.D, dnC), 1, 0.005);
    const double blur = std::max(ThirdOrderBlur(row.D, dnF), ThirdOrderBlur(row.D, dnC));
    EXPECT_NEAR(e.BlurMax / blur, 1, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, ThirdOrderColour,
    testing::Values(SlowPlate{"ClassicalK0_5", {10, 320, 1.52, 0.5}, Method::Classical},
                    SlowPlate{"ClassicalK1", {10, 320, 1.52, 1}, Method::Classical},
                    SlowPlate{"ClassicalK1_5", {10, 320, 1.52, 1.5}, Method::Classical},
                    SlowPlate{"ClassicalK2", {10, 320, 1.52, 2}, Method::Classical},
                    SlowPlate{"ExactK1_1", {10, 320, 1.52, 1.1}, Method::Exact},
                    SlowPlate{"ExactDenseGlassK0_5", {10, 320, 1.9, 0.5}, Method::Exact}),
    optics_test::RowName<SlowPlate>);

// Third order: the RMS is smallest where d/dk (4/45 - k/6 + k²/12) = 0, k = 1; the largest blur
// where the edge's |4 - 2k| equals the inner (4k/3) sqrt(k/6), k = 1.5.
TEST(BestColourK, SlowPlatesTakeTheThirdOrderValues) {
    for (const Method m : {Method::Classical, Method::Exact}) {
        const optics::ColourBestK best = optics::BestColourK({10, 160, 1.52, 1.1}, m, Green, Abbe);
        EXPECT_DOUBLE_EQ(best.Rms, 1.00);
        EXPECT_DOUBLE_EQ(best.Blur, 1.50);
    }
}

TEST(BestColourK, IsTheSmallestOnTheGrid) {
    const Design d = optics_test::Startup;
    const optics::ColourBestK best = optics::BestColourK(d, Method::Exact, Green, Abbe);
    auto figures = [&](double k) {
        Design x = d;
        x.k = k;
        const optics::ColourError e =
            optics::ColourOf(optics::Plate(x, Method::Exact), Green, Abbe);
        return std::pair{std::max(e.RmsF, e.RmsC), e.BlurMax};
    };
    for (const double k : {0.0, 0.5, 0.9, 1.4, 1.6, 2.0}) {
        EXPECT_LE(figures(best.Rms).first, figures(k).first) << "k = " << k;
        EXPECT_LE(figures(best.Blur).second, figures(k).second) << "k = " << k;
    }
    for (const double step : {-0.01, 0.01}) {
        EXPECT_LE(figures(best.Rms).first, figures(best.Rms + step).first);
        EXPECT_LE(figures(best.Blur).second, figures(best.Blur + step).second);
    }
}

// An f/0.31 plate of radius 80 cm on a 100 cm sphere: the exact plates for k from 1.3 to 1.6
// cannot be traced (their rays near 65-77 cm cannot be sent to the focus), the others can.
TEST(BestColourK, PassesOverPlatesThatCannotBeTraced) {
    const optics::Design d{80, 100, 1.52, 1.1};
    const optics::ColourBestK best = optics::BestColourK(d, Method::Exact, Green, Abbe);
    for (const double k : {best.Rms, best.Blur}) {
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 2);
        Design x = d;
        x.k = k;
        EXPECT_NO_THROW(optics::ColourOf(optics::Plate(x, Method::Exact), Green, Abbe))
            << "k = " << k;
    }
    Design untraceable = d;
    untraceable.k = 1.5;
    EXPECT_THROW(optics::Plate(untraceable, Method::Exact), optics::ETraceError);
}

TEST(BestColourK, NothingWhenNoPlateCanBeTraced) {
    const optics::ColourBestK best =
        optics::BestColourK({12.6, 10, 1.52, 1.1}, Method::Exact, Green, Abbe);
    EXPECT_TRUE(std::isnan(best.Rms));
    EXPECT_TRUE(std::isnan(best.Blur));
}

} // namespace
