// The wavefront and spot after refocus: nothing left for the exact plate, and for the classical
// plate a residual of the next order, which falls as the fifth power of the focal ratio.
#include "optics/Wavefront.h"

#include "Designs.h"

#include <gtest/gtest.h>

namespace {

using optics::Method;
using optics::Plate;
using optics_test::NamedDesign;

constexpr double Wave = 550e-7; // cm

class ExactPlateError : public testing::TestWithParam<NamedDesign> {};

// Every ray of the exact plate has the same path to the focus, so the reference sphere about
// that focus is the wavefront itself.
TEST_P(ExactPlateError, NothingLeftAfterRefocus) {
    const optics::FocusError e = optics::AfterRefocus(Plate(GetParam().D, Method::Exact));
    EXPECT_LT(e.PV, 1e-6 * Wave);
    EXPECT_LT(e.Rms, 1e-7 * Wave);
    EXPECT_LT(e.SpotRms, 1e-9); // cm
}

INSTANTIATE_TEST_SUITE_P(Designs, ExactPlateError, testing::ValuesIn(optics_test::TracedDesigns()),
                         optics_test::RowName<NamedDesign>);

// Schmidt's profile cancels third-order spherical aberration; what is left is of the next order,
// W ∝ R (H / R)^6, so at fixed H doubling R divides the wavefront error by 2^5 and the ray error
// (R dW/dh) by 2^4.
TEST(ClassicalPlateError, FallsAsTheNextOrderOfAberration) {
    const optics::FocusError slow =
        optics::AfterRefocus(Plate({12.6, 400, 1.52, 1.1}, Method::Classical));
    const optics::FocusError slower =
        optics::AfterRefocus(Plate({12.6, 800, 1.52, 1.1}, Method::Classical));
    EXPECT_NEAR(slow.PV / slower.PV, 32, 1.5);
    EXPECT_NEAR(slow.Rms / slower.Rms, 32, 1.5);
    EXPECT_NEAR(slow.SpotRms / slower.SpotRms, 16, 0.8);
}

TEST(ClassicalPlateError, PeakToValleyBoundsRms) {
    for (const NamedDesign& row : optics_test::TracedDesigns()) {
        const optics::FocusError e = optics::AfterRefocus(Plate(row.D, Method::Classical));
        EXPECT_GT(e.Rms, 0) << row.Name;
        EXPECT_GE(e.PV, 2 * e.Rms) << row.Name; // a zero-mean residual spans at least ±RMS
    }
}

} // namespace
