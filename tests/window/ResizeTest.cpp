// Larger windows: the anchored controls of both windows' designs take the extra room, the others
// keep their places, and at the design's size again everything stands where the table puts it.
#include "window/TarvokHosei.h"
#include "window/TarvokHoseiDesign.h"
#include "window/TarvokKaiseki.h"
#include "window/TarvokKaisekiDesign.h"

#include "FormFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

namespace {

using TarvokHosei::ControlDesign;
using vcl::TBounds;

// The four design-table values go into the bounds in Left, Top, Width, Height order, which is the
// same order as the literal boxes written in the tests below.
TBounds DesignBounds(const ControlDesign& row) {
    return {row.Left, row.Top, row.Width, row.Height};
}

// Every control of `form` at its design bounds, or at the bounds `moved` gives it.
void ExpectBounds(const vcl::TForm& form, std::span<const ControlDesign> design,
                  const std::map<std::string, TBounds>& moved = {}) {
    // Every row of the design table is checked. A control named in `moved` must be at the bounds
    // given there, and every other control must still be at its table position. So a resize that
    // shifts an unanchored control fails here.
    for (const ControlDesign& row : design) {
        // The control's name is attached to any failure inside this iteration, so a mismatch says
        // which control moved.
        SCOPED_TRACE(row.Name);
        const auto found = moved.find(row.Name);
        const TBounds expected = found != moved.end() ? found->second : DesignBounds(row);
        // The control is dereferenced without a null check, so every name in the table must exist
        // on the form.
        EXPECT_EQ(form.Find<vcl::TControl>(row.Name)->Bounds(), expected);
    }
}

TEST(Resize, TheMainWindowsListTakesTheExtraRoomAndThePictureStaysAtItsRight) {
    tarvok_test::FormFixture fixture;
    vcl::TForm& form = fixture.form;
    // 334 wider and 258 taller than the design's 666 × 442.
    form.ClientResized(1000, 700);
    // The memo stretches by the full difference: width 160 + 334 = 494 and height 388 + 258 = 646.
    // The picture and its label keep their size and move right by 334.
    ExpectBounds(form, TarvokHosei::Form1Controls,
                 {{"MemoHosei", {305, 40, 160 + 334, 388 + 258}},
                  {"ImageHosei", {512 + 334, 40, 105, 388}},
                  {"Label6", {495 + 334, 21, 122, 13}}});
    // The picture keeps its size and its drawing.
    ASSERT_NE(fixture.form.ImageHosei->Picture(), nullptr);
    // The picture is only moved, not resized, so its bitmap keeps the design width of 105.
    EXPECT_EQ(fixture.form.ImageHosei->Picture()->Width(), 105);
    // A maximised window made small again, in two steps: back at the design.
    form.ClientResized(800, 500);
    // The window goes down through an intermediate size before reaching the design size. Ending
    // exactly at the design must restore every table position, so the steps may not leave drift
    // behind.
    form.ClientResized(666, 442);
    ExpectBounds(form, TarvokHosei::Form1Controls);
    EXPECT_EQ(form.ClientAreaWidth(), 666);
    EXPECT_EQ(form.ClientAreaHeight(), 442);
}

TEST(Resize, TheAnalysisWindowsFiguresAndPlotTakeTheExtraRoomAndThePlotIsDrawnAgain) {
    tarvok_test::FormFixture fixture;
    // The analysis window is created by this click, so FormKaiseki can be dereferenced after it.
    fixture.form.AnalysisClick(&fixture.form);
    TarvokHosei::TFormKaiseki& analysis = *fixture.form.FormKaiseki;
    // 200 wider and 116 taller than the design's 520 × 584.
    analysis.ClientResized(720, 700);
    // The memo grows by 200 × 116. The plot's caption only moves down by 116. The plot, legend and
    // scale move down 116 and widen by 200.
    ExpectBounds(analysis, TarvokHosei::FormKaisekiControls,
                 {{"MemoKaiseki", {16, 46, 488 + 200, 300 + 116}},
                  {"LabelPlot", {16, 354 + 116, 200, 13}},
                  {"ImagePlot", {16, 372 + 116, 488 + 200, 168}},
                  {"LabelLegend", {16, 546 + 116, 488 + 200, 13}},
                  {"LabelScale", {16, 564 + 116, 488 + 200, 13}}});
    const vcl::TBitmap* plot = analysis.ImagePlot->Picture();
    ASSERT_NE(plot, nullptr) << "drawn again at the new size";
    // The bitmap is rebuilt at the new control width, 488 + 200 = 688.
    EXPECT_EQ(plot->Width(), 688);
    EXPECT_EQ(plot->Height(), 168);
    // Non-white pixels are counted over the whole plot. More ink than the width in pixels is taken
    // as curves that reach across the widened picture.
    int ink = 0;
    for (int x = 0; x < plot->Width(); ++x)
        for (int y = 0; y < plot->Height(); ++y)
            ink += plot->Pixel(x, y) != vcl::clWhite;
    EXPECT_GT(ink, 688) << "the curves span the new width";
    analysis.ClientResized(520, 584);
    ExpectBounds(analysis, TarvokHosei::FormKaisekiControls);
    ASSERT_NE(analysis.ImagePlot->Picture(), nullptr);
    // Shrinking back must redraw the plot at the design width of 488, not keep the wide bitmap.
    EXPECT_EQ(analysis.ImagePlot->Picture()->Width(), 488);
}

// Each case gives the anchor set, the growth dx and dy of the parent, and the bounds expected for
// a box at 10, 20 sized 30 × 40.
struct AnchorCase {
    const char* name;
    vcl::TAnchors anchors;
    int dx, dy;
    TBounds expected;
};

class Anchors : public testing::TestWithParam<AnchorCase> {};

// Traced: right plus left anchors stretch the width, 30 + 50 = 80. A right anchor alone shifts
// Left, 10 + 50 = 60. The bottom anchor works the same way on Top and Height. With no anchors at
// all the box stays put. Negative growth shrinks a stretched box: 30 − 5 = 25, 40 − 7 = 33.
TEST_P(Anchors, ABoxAt10_20Sized30_40Follows) {
    const AnchorCase& row = GetParam();
    EXPECT_EQ(vcl::AnchoredBounds({10, 20, 30, 40}, row.anchors, row.dx, row.dy), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Anchors,
    testing::Values(
        AnchorCase{"TopLeftStays", vcl::akLeft | vcl::akTop, 50, 60, {10, 20, 30, 40}},
        AnchorCase{"NoneStays", 0, 50, 60, {10, 20, 30, 40}},
        AnchorCase{"AllStretch",
                   vcl::akLeft | vcl::akTop | vcl::akRight | vcl::akBottom,
                   50,
                   60,
                   {10, 20, 80, 100}},
        AnchorCase{"RightMoves", vcl::akTop | vcl::akRight, 50, 60, {60, 20, 30, 40}},
        AnchorCase{"BottomMoves", vcl::akLeft | vcl::akBottom, 50, 60, {10, 80, 30, 40}},
        AnchorCase{"RightAndBottomMove", vcl::akRight | vcl::akBottom, 50, 60, {60, 80, 30, 40}},
        AnchorCase{"ShrinkingStretchedGivesBack",
                   vcl::akLeft | vcl::akTop | vcl::akRight | vcl::akBottom,
                   -5,
                   -7,
                   {10, 20, 25, 33}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
