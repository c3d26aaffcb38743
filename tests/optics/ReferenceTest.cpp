// The start-up design's figures against an independent computation, to the digits it gives.
#include "optics/Analysis.h"
#include "optics/ExactProfile.h"

#include "Designs.h"

#include <gtest/gtest.h>

namespace {

constexpr double UmPerCm = 1e4;

// Half a unit in the last digit shown: the value rounds to the reference.
constexpr double Digits(int decimals) {
    double unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit /= 10;
    return unit / 2;
}

TEST(StartupReference, ExactProfile) {
    const optics::ExactProfile exact(optics_test::Startup);
    EXPECT_NEAR(exact.FocusFromVertex(), 49.7803, Digits(4));
    EXPECT_NEAR(exact.Depth(1) * UmPerCm, -0.8367, Digits(4));
    EXPECT_NEAR(exact.Depth(9) * UmPerCm, -36.7827, Digits(4));
    EXPECT_NEAR(exact.Depth(12.6) * UmPerCm, -11.6163, Digits(4));
}

TEST(StartupReference, ExactPlateDepthAndGlass) {
    const optics::Analysis a =
        optics::Analyse(optics_test::Startup, optics::Method::Exact, optics::Conditions{});
    EXPECT_NEAR(a.DeepestDepth * UmPerCm, -36.979, Digits(3));
    EXPECT_NEAR(a.DeepestRadius, 9.344, Digits(3));
    EXPECT_NEAR(a.EdgeDepth * UmPerCm, -11.6163, Digits(4));
    EXPECT_NEAR(a.VolumeRemoved, 1.316, Digits(3));
}

// At start-up the plate in use is the classical one, so the colour figures are the classical
// plate's.
TEST(StartupReference, ClassicalPlateInUse) {
    const optics::Analysis a =
        optics::Analyse(optics_test::Startup, optics::Method::Classical, optics::Conditions{});
    EXPECT_NEAR(a.FocusFromVertex, 49.7803, Digits(4));
    EXPECT_NEAR(a.ClassicalPV, 0.697, Digits(3));
    EXPECT_NEAR(a.ClassicalRms, 0.168, Digits(3));
    EXPECT_NEAR(a.ClassicalSpotRms * UmPerCm, 4.61, Digits(2));
    EXPECT_NEAR(a.ColourRmsF, 0.0689, Digits(4));
    // 0.073248: the reference 0.0733 was worked out with the lines to four decimals (C 656.2725
    // nm, n_C 6e-7 lower), which moves it by 3e-6 across the rounding boundary.
    EXPECT_NEAR(a.ColourRmsC, 0.0733, 1e-4);
    EXPECT_NEAR(a.ColourBlurMax * UmPerCm, 3.62, Digits(2));
    EXPECT_NEAR(a.KMinColourRms, 1.00, Digits(2));
    EXPECT_NEAR(a.KMinColourBlur, 1.50, Digits(2));
}

TEST(StartupReference, FocalData) {
    const optics::Analysis a = optics::Analyse(optics_test::Startup, optics::Method::Classical,
                                               optics::Conditions{550, 64.2, 25.2});
    EXPECT_DOUBLE_EQ(a.FocalLength, 50);
    EXPECT_NEAR(a.FocalRatio, 1.984, Digits(3));
    EXPECT_NEAR(a.NeutralZone, 9.344, Digits(3));
    EXPECT_EQ(a.FieldDegrees, 0); // a 25.2 cm mirror is no larger than the plate
}

} // namespace
