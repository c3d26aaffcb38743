// The analysis gathers its figures for the right plate: the classical figures always describe
// the classical plate, depth, glass and colour the plate in use; the field; and refusals.
#include "optics/Analysis.h"
#include "optics/Colour.h"
#include "optics/ExactProfile.h"
#include "optics/Field.h"
#include "optics/TraceError.h"

#include "Designs.h"

#include <gtest/gtest.h>

#include <cmath>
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
    Method M;
    double MirrorDiameter; // cm
    double FirstOrder;     // degrees, (D_m - 2H) / R for H 12.6 cm, R 100 cm
};

void PrintTo(const FieldRow& row, std::ostream* out) {
    *out << row.Name;
}

class FullyIlluminatedField : public testing::TestWithParam<FieldRow> {};

constexpr double ToDegrees = 180 / 3.14159265358979323846;

// Twice the traced half-field: a little less than the bare sphere's (the plate bends its edge
// rays outwards), whose beam just fits the rim (radius L, height z = sqrt(R² - L²)) when
// z tan θ = L - H. The first-order value (D_m - 2H) / R lies below it for large mirrors, since
// z < R.
TEST_P(FullyIlluminatedField, IsTwiceTheTracedHalfField) {
    const FieldRow& row = GetParam();
    const optics::Plate plate(optics_test::Startup, row.M);
    const double field = optics::FieldDegrees(plate, row.M, row.MirrorDiameter);
    if (row.FirstOrder == 0) {
        EXPECT_EQ(field, 0);
        return;
    }
    const optics::FieldTracer tracer(optics::CameraOf(plate, row.M, row.MirrorDiameter), {});
    EXPECT_DOUBLE_EQ(field, 2 * optics::UnvignettedHalfField(tracer, 1.52) * ToDegrees);
    const double L = row.MirrorDiameter / 2;
    const double bare = 2 * std::atan((L - 12.6) / std::sqrt(100 * 100 - L * L)) * ToDegrees;
    EXPECT_LT(field, bare);
    EXPECT_GT(field, bare - 0.2);
}

INSTANTIATE_TEST_SUITE_P(
    Mirrors, FullyIlluminatedField,
    testing::Values(FieldRow{"NoMirrorGiven", Method::Classical, 0, 0},
                    FieldRow{"SmallerThanPlate", Method::Classical, 20, 0},
                    FieldRow{"AsLargeAsPlate", Method::Exact, 25.2, 0},
                    FieldRow{"Larger", Method::Classical, 30, 4.8 / 100 * ToDegrees},
                    FieldRow{"LargerExact", Method::Exact, 30, 4.8 / 100 * ToDegrees},
                    FieldRow{"TwiceThePlate", Method::Exact, 50.4, 25.2 / 100 * ToDegrees}),
    optics_test::RowName<FieldRow>);

} // namespace
