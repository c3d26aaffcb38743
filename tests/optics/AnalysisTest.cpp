// The analysis gathers its figures for the right plate: the classical figures always describe
// the classical plate, depth, glass and colour the plate in use; the field; and refusals.
#include "optics/Analysis.h"
#include "optics/Colour.h"
#include "optics/ExactProfile.h"
#include "optics/TraceError.h"

#include "Designs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using optics::Method;

TEST(Analyse, ClassicalFiguresDoNotDependOnTheMethodInUse) {
    const optics::Conditions c{};
    const optics::Analysis classical = optics::Analyse(optics_test::Startup, Method::Classical, c);
    const optics::Analysis exact = optics::Analyse(optics_test::Startup, Method::Exact, c);
    EXPECT_EQ(classical.ClassicalPV, exact.ClassicalPV);
    EXPECT_EQ(classical.ClassicalRms, exact.ClassicalRms);
    EXPECT_EQ(classical.ClassicalSpotRms, exact.ClassicalSpotRms);
    EXPECT_EQ(classical.FocusFromVertex, exact.FocusFromVertex);
}

TEST(Analyse, DepthGlassAndColourFollowThePlateInUse) {
    const optics::Conditions c{};
    const optics::Analysis a = optics::Analyse(optics_test::Startup, Method::Exact, c);
    const optics::Plate exact(optics_test::Startup, Method::Exact);
    const optics::ColourError colour = optics::ColourOf(exact, c.WavelengthNm, c.Abbe);
    EXPECT_EQ(a.EdgeDepth, exact.Depth(optics_test::Startup.H));
    EXPECT_EQ(a.ColourBlurMax, colour.BlurMax);
    EXPECT_DOUBLE_EQ(a.ColourRmsF, colour.RmsF / (c.WavelengthNm * 1e-7));
}

TEST(Analyse, WavesAreCountedAtTheGivenWavelength) {
    const optics::Analysis green =
        optics::Analyse(optics_test::Startup, Method::Classical, {550, 64.2, 0});
    const optics::Analysis red =
        optics::Analyse(optics_test::Startup, Method::Classical, {656.3, 64.2, 0});
    EXPECT_DOUBLE_EQ(green.ClassicalPV * 550, red.ClassicalPV * 656.3);
    EXPECT_EQ(green.ClassicalSpotRms, red.ClassicalSpotRms);
}

TEST(Analyse, RefusesAnExactPlateThatCannotBeTraced) {
    const optics::Design d{12.6, 10, 1.52, 1.1};
    try {
        optics::Analyse(d, Method::Exact, {});
        ADD_FAILURE() << "analysed a plate that cannot be traced";
    } catch (const optics::ETraceError& error) {
        EXPECT_EQ(error.Reason, optics::TraceFailure::MissesMirror);
    }
}

// At f/0.31 with k = 0 the classical plate's edge is tilted by 46°, past glass's critical angle
// of 42° for n = 1.5: the edge rays are reflected back into the glass.
TEST(Analyse, RefusesAClassicalPlateThatReflectsTheLight) {
    try {
        optics::Analyse({80, 100, 1.5, 0}, Method::Classical, {});
        ADD_FAILURE() << "analysed a plate that cannot be traced";
    } catch (const optics::ETraceError& error) {
        EXPECT_EQ(error.Reason, optics::TraceFailure::TotalReflection);
    }
}

struct FieldRow {
    std::string Name;
    double MirrorDiameter; // cm
    double Degrees;
};

void PrintTo(const FieldRow& row, std::ostream* out) {
    *out << row.Name;
}

class FullyIlluminatedField : public testing::TestWithParam<FieldRow> {};

// 2θ = (D_m - 2H) / R for H 12.6 cm, R 100 cm.
TEST_P(FullyIlluminatedField, FromTheMirrorDiameter) {
    EXPECT_NEAR(optics::FieldDegrees(optics_test::Startup, GetParam().MirrorDiameter),
                GetParam().Degrees, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Mirrors, FullyIlluminatedField,
    testing::Values(FieldRow{"NoMirrorGiven", 0, 0}, FieldRow{"SmallerThanPlate", 20, 0},
                    FieldRow{"AsLargeAsPlate", 25.2, 0},
                    FieldRow{"Larger", 30, 4.8 / 100 * 180 / 3.14159265358979323846},
                    FieldRow{"TwiceThePlate", 50.4, 25.2 / 100 * 180 / 3.14159265358979323846}),
    optics_test::RowName<FieldRow>);

} // namespace
