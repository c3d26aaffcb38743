// The colour law: its reference indices, a round trip through the Abbe number's definition, and
// the colour figures it gives the analysis (zero error at the line one designs for).
#include "optics/Dispersion.h"
#include "optics/Analysis.h"

#include "Designs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct LawRow {
    std::string Name;
    double Index, WavelengthNm, Abbe;
    double IndexF, IndexC; // reference; NaN where only the round trip is checked
};

void PrintTo(const LawRow& row, std::ostream* out) {
    *out << row.Name;
}

class CauchyLaw : public testing::TestWithParam<LawRow> {};

// The law passes through n at its wavelength and has the Abbe number it was given, computed
// afresh from its indices at d, F and C.
TEST_P(CauchyLaw, PassesThroughTheIndexWithTheAbbeNumber) {
    const LawRow& row = GetParam();
    const optics::Dispersion law = optics::CauchyThrough(row.Index, row.WavelengthNm, row.Abbe);
    EXPECT_NEAR(law.Index(row.WavelengthNm), row.Index, 1e-14);
    const double nd = law.Index(optics::LineDNm);
    const double spread = law.Index(optics::LineFNm) - law.Index(optics::LineCNm);
    EXPECT_NEAR((nd - 1) / spread, row.Abbe, 1e-9 * row.Abbe);
    // The start-up reference was worked out with the lines to four decimals (C 656.2725 nm): its
    // n_C lies 6e-7 below the law's through the lines as named here, hence 1e-6.
    if (!std::isnan(row.IndexF)) {
        EXPECT_NEAR(law.Index(optics::LineFNm), row.IndexF, 1e-6);
    }
    if (!std::isnan(row.IndexC)) {
        EXPECT_NEAR(law.Index(optics::LineCNm), row.IndexC, 1e-6);
    }
}

constexpr double None = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Glasses, CauchyLaw,
                         testing::Values(LawRow{"StartupGreen", 1.52, 550, 64.2, 1.523913,
                                                1.515840},
                                         LawRow{"AtTheFLine", 1.52, 486.13, 64.2, 1.52, None},
                                         LawRow{"AtTheCLine", 1.52, 656.27, 64.2, None, 1.52},
                                         LawRow{"AtTheDLine", 1.5168, 587.56, 64.17, None, None},
                                         LawRow{"DenseFlintViolet", 1.9, 400, 20, None, None},
                                         LawRow{"FusedSilicaRed", 1.46, 700, 67.8, None, None}),
                         optics_test::RowName<LawRow>);

TEST(CauchyLaw, TheFAndCLinesWhenDesignedThere) {
    const optics::Dispersion atF = optics::CauchyThrough(1.52, optics::LineFNm, 64.2);
    const optics::Dispersion atC = optics::CauchyThrough(1.52, optics::LineCNm, 64.2);
    EXPECT_DOUBLE_EQ(atF.Index(optics::LineFNm), 1.52);
    EXPECT_DOUBLE_EQ(atC.Index(optics::LineCNm), 1.52);
}

struct LineRow {
    std::string Name;
    optics::Method M;
    double WavelengthNm;
    bool AtF; // designed at F (else at C)
};

void PrintTo(const LineRow& row, std::ostream* out) {
    *out << row.Name;
}

class ColourAtItsLine : public testing::TestWithParam<LineRow> {};

// Designing at a line makes n the index there: that line's colour error vanishes, the other's
// does not.
TEST_P(ColourAtItsLine, HasNoError) {
    const LineRow& row = GetParam();
    const optics::Analysis a =
        optics::Analyse(optics_test::Startup, row.M, {row.WavelengthNm, 64.2, 0});
    EXPECT_EQ(row.AtF ? a.ColourRmsF : a.ColourRmsC, 0);
    EXPECT_GT(row.AtF ? a.ColourRmsC : a.ColourRmsF, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ColourAtItsLine,
    testing::Values(LineRow{"ClassicalAtF", optics::Method::Classical, optics::LineFNm, true},
                    LineRow{"ClassicalAtC", optics::Method::Classical, optics::LineCNm, false},
                    LineRow{"ExactAtF", optics::Method::Exact, optics::LineFNm, true},
                    LineRow{"ExactAtC", optics::Method::Exact, optics::LineCNm, false}),
    optics_test::RowName<LineRow>);

} // namespace
