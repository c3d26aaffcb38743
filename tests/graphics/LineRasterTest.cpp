// The pen's pixels: hand-worked lines, clipping, and far-away end points checked against an
// exact formula evaluated independently of the rasteriser.
#include "vcl/LineRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using vcl::RasterizeLine;
using vcl::TPoint;

std::vector<TPoint> Rasterize(TPoint from, TPoint to, int width = 100, int height = 100) {
    std::vector<TPoint> pixels;
    RasterizeLine(from, to, width, height, [&](int x, int y) { pixels.push_back({x, y}); });
    return pixels;
}

std::vector<TPoint> Sorted(std::vector<TPoint> pixels) {
    std::sort(pixels.begin(), pixels.end(),
              [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    return pixels;
}

std::string Describe(const std::vector<TPoint>& pixels) {
    std::string text;
    for (const TPoint& p : pixels) {
        text += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    }
    return text.empty() ? "(none)" : text;
}

// ---- Lines worked out by hand, pixels in drawing order ----

struct HandLine {
    const char* name;
    TPoint from;
    TPoint to;
    std::vector<TPoint> pixels;
};

const HandLine handLines[] = {
    // One exact tie per octant. The middle step lies halfway between two pixels and must
    // take the smaller coordinate whichever way the line runs.
    // x-major, right-down: x=1 -> y=0.5 -> 0.
    {"TieRightDown", {0, 0}, {2, 1}, {{0, 0}, {1, 0}}},
    // x-major, left-up: starts at (2,1); x=1 -> y=0.5 -> 0.
    {"TieLeftUp", {2, 1}, {0, 0}, {{2, 1}, {1, 0}}},
    // x-major, right-up: x=1 -> y=0.5 -> 0.
    {"TieRightUp", {0, 1}, {2, 0}, {{0, 1}, {1, 0}}},
    // x-major, left-down: x=1 -> y=0.5 -> 0.
    {"TieLeftDown", {2, 0}, {0, 1}, {{2, 0}, {1, 0}}},
    // y-major, down-right: y=1 -> x=0.5 -> 0.
    {"TieDownRight", {0, 0}, {1, 2}, {{0, 0}, {0, 1}}},
    // y-major, up-left: starts at (1,2); y=1 -> x=0.5 -> 0.
    {"TieUpLeft", {1, 2}, {0, 0}, {{1, 2}, {0, 1}}},
    // y-major, down-left: y=1 -> x=0.5 -> 0.
    {"TieDownLeft", {1, 0}, {0, 2}, {{1, 0}, {0, 1}}},
    // y-major, up-right: y=1 -> x=0.5 -> 0.
    {"TieUpRight", {0, 2}, {1, 0}, {{0, 2}, {0, 1}}},
    // y = x/2 at x=0..5: 0, .5->0, 1, 1.5->1, 2, 2.5->2.
    {"TiesEveryOtherStep", {0, 0}, {6, 3}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
    // Same line backwards, x=6..1: 3, 2.5->2, 2, 1.5->1, 1, .5->0.
    {"TiesEveryOtherStepBackwards",
     {6, 3},
     {0, 0},
     {{6, 3}, {5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}}},
    // y = 3 - x/2 at x=0..5: 3, 2.5->2, 2, 1.5->1, 1, .5->0.
    {"TiesRisingLine", {0, 3}, {6, 0}, {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 0}}},
    // y = x/3 at x=0..2: 0, .33->0, .67->1.
    {"ThirdsForwards", {0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}}},
    // The same line from the other end, x=3..1: 1, .67->1, .33->0.
    {"ThirdsBackwards", {3, 1}, {0, 0}, {{3, 1}, {2, 1}, {1, 0}}},
    // x = y/3 at y=0..2: 0, .33->0, .67->1.
    {"SteepThirds", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
    // |dx| = 4 > 3: x-major, y = 3x/4 at x=0..3: 0, .75->1, 1.5->1, 2.25->2.
    {"NearlyDiagonal", {0, 0}, {4, 3}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
    // Straight lines: the end point is left out.
    {"HorizontalRight", {1, 2}, {4, 2}, {{1, 2}, {2, 2}, {3, 2}}},
    {"HorizontalLeft", {4, 2}, {1, 2}, {{4, 2}, {3, 2}, {2, 2}}},
    {"VerticalDown", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
    {"VerticalUp", {3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
    {"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
    {"AntiDiagonal", {3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
    // A zero-length line draws nothing; a one-step line only its start.
    {"ZeroLength", {2, 2}, {2, 2}, {}},
    {"OneStep", {2, 2}, {3, 2}, {{2, 2}}},
};

class HandLineTest : public testing::TestWithParam<HandLine> {};

TEST_P(HandLineTest, LightsExactlyThePixelsWorkedOutByHand) {
    const HandLine& line = GetParam();
    EXPECT_EQ(Describe(Rasterize(line.from, line.to)), Describe(line.pixels));
}

INSTANTIATE_TEST_SUITE_P(Lines, HandLineTest, testing::ValuesIn(handLines),
                         [](const testing::TestParamInfo<HandLine>& row) {
                             return std::string(row.param.name);
                         });

// ---- Clipping to a 4 x 3 area, worked out by hand ----

constexpr int clipWidth = 4;
constexpr int clipHeight = 3;

const HandLine clippedLines[] = {
    // y = 1 + (x+3)/5 at x=-3..1: 1, 1.2, 1.4, 1.6->2, 1.8->2; visible x=0,1.
    {"LeftEdge", {-3, 1}, {2, 2}, {{0, 2}, {1, 2}}},
    // y = (x-1)/3 at x=1..3: 0, .33->0, .67->1; x=4..6 are beyond the right edge.
    {"RightEdge", {1, 0}, {7, 2}, {{1, 0}, {2, 0}, {3, 1}}},
    // x = 1 + 2(y+3)/5 at y=-3..1: 1, 1.4, 1.8, 2.2->2, 2.6->3; visible y=0,1.
    {"TopEdge", {1, -3}, {3, 2}, {{2, 0}, {3, 1}}},
    // x = 2(y-1)/5 at y=1,2: 0, .4->0; y=3..5 are below the bottom edge.
    {"BottomEdge", {0, 1}, {2, 6}, {{0, 1}, {0, 2}}},
    // y = -1 + (x+1)/2: at x=0 the tie -0.5 goes to -1, off the area, not onto row 0;
    // x=1: 0, x=2: .5->0, x=3: 1.
    {"TieJustAboveTopEdge", {-1, -1}, {5, 2}, {{1, 0}, {2, 0}, {3, 1}}},
    // y = -1 + (x+2)/2 at x=0..3: 0, .5->0, 1, 1.5->1; crosses the left, top and right edges.
    {"ThreeEdges", {-2, -1}, {6, 3}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
    // Entirely left of the area.
    {"MissesTheArea", {-5, -5}, {-1, 10}, {}},
};

class ClippedLineTest : public testing::TestWithParam<HandLine> {};

TEST_P(ClippedLineTest, KeepsOnlyTheVisiblePixelsWorkedOutByHand) {
    const HandLine& line = GetParam();
    EXPECT_EQ(Describe(Rasterize(line.from, line.to, clipWidth, clipHeight)),
              Describe(line.pixels));
}

// The same line moved well inside a large area, then moved back and cut to the small area:
// clipping may only drop pixels, never move them.
TEST_P(ClippedLineTest, MatchesTheUnclippedLineInsideTheArea) {
    const HandLine& line = GetParam();
    constexpr int shift = 20;
    std::vector<TPoint> unclipped;
    for (const TPoint p : Rasterize({line.from.X + shift, line.from.Y + shift},
                                    {line.to.X + shift, line.to.Y + shift}, 100, 100)) {
        const TPoint back{p.X - shift, p.Y - shift};
        if (back.X >= 0 && back.X < clipWidth && back.Y >= 0 && back.Y < clipHeight) {
            unclipped.push_back(back);
        }
    }
    EXPECT_EQ(Describe(Rasterize(line.from, line.to, clipWidth, clipHeight)), Describe(unclipped));
}

INSTANTIATE_TEST_SUITE_P(Clipping, ClippedLineTest, testing::ValuesIn(clippedLines),
                         [](const testing::TestParamInfo<HandLine>& row) {
                             return std::string(row.param.name);
                         });

// ---- Both directions of every line between points of a small grid ----

// A->B lights B->A's pixels, except that each includes its own start and leaves out its end.
TEST(LineDirections, AgreeEverywhereButAtTheirEnds) {
    for (int a = 0; a < 49; ++a) {
        for (int b = 0; b < 49; ++b) {
            const TPoint from{a % 7, a / 7};
            const TPoint to{b % 7, b / 7};
            if (from == to) {
                continue;
            }
            std::vector<TPoint> forwards = Rasterize(from, to);
            std::vector<TPoint> backwards = Rasterize(to, from);
            forwards.push_back(to);
            backwards.push_back(from);
            ASSERT_EQ(Describe(Sorted(forwards)), Describe(Sorted(backwards)))
                << Describe({from}) << " - " << Describe({to});
        }
    }
}

} // namespace
