// End points anywhere in the int range: the rasteriser must stay exact, overflow nothing and
// only spend time where the line is visible. The reference below evaluates the rule directly with
// 128-bit integers, one major coordinate of the visible area at a time.
#include "vcl/LineRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using vcl::RasterizeLine;
using vcl::TPoint;

std::string Describe(std::vector<TPoint> pixels, bool sorted = false) {
    if (sorted) {
        std::sort(pixels.begin(), pixels.end(),
                  [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    }
    std::string text;
    for (const TPoint& p : pixels) {
        text += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    }
    return text.empty() ? "(none)" : text;
}

std::vector<TPoint> Rasterize(TPoint from, TPoint to, int width, int height) {
    std::vector<TPoint> pixels;
    RasterizeLine(from, to, width, height, [&](int x, int y) { pixels.push_back({x, y}); });
    return pixels;
}

// ---- Far-away lines worked out by hand on tiny areas ----

struct FarLine {
    const char* name;
    TPoint from;
    TPoint to;
    int width;
    int height;
    std::vector<TPoint> pixels;
};

const FarLine farLines[] = {
    // dx = dy: x = y exactly; rows 0..3 of a 5 x 4 area.
    {"CornerToCorner",
     {INT_MIN, INT_MIN},
     {INT_MAX, INT_MAX},
     5,
     4,
     {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    {"CornerToCornerBackwards",
     {INT_MAX, INT_MAX},
     {INT_MIN, INT_MIN},
     5,
     4,
     {{3, 3}, {2, 2}, {1, 1}, {0, 0}}},
    // dx = 2^32-1, y = 5 + 2(x+2^31)/(2^32-1) = 6 + (2x+1)/(2^32-1): just over 6 for x=0..4.
    {"LongFlatLine", {INT_MIN, 5}, {INT_MAX, 7}, 5, 8, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}}},
    // y = (x+2^31)/(2^32-1): at x=-1 just under 1/2, at x=0 just over 1/2 -> 1.
    {"JustOverAHalf", {INT_MIN, 0}, {INT_MAX, 1}, 3, 2, {{0, 1}, {1, 1}, {2, 1}}},
    {"JustOverAHalfBackwards", {INT_MAX, 1}, {INT_MIN, 0}, 3, 2, {{2, 1}, {1, 1}, {0, 1}}},
    // dx = 2^32-2, y = (x+2^31-1)/(2^32-2): exactly 1/2 at x=0 -> 0; over 1/2 after.
    {"ExactHalfFarFromBothEnds", {INT_MIN + 1, 0}, {INT_MAX, 1}, 3, 2, {{0, 0}, {1, 1}, {2, 1}}},
    {"ExactHalfFarFromBothEndsBackwards",
     {INT_MAX, 1},
     {INT_MIN + 1, 0},
     3,
     2,
     {{2, 1}, {1, 1}, {0, 0}}},
    // y = 1 - (x+2^31-1)/(2^32-2): exactly 1/2 at x=0 -> 0; under 1/2 after -> 0.
    {"ExactHalfFallingLine", {INT_MIN + 1, 1}, {INT_MAX, 0}, 3, 2, {{0, 0}, {1, 0}, {2, 0}}},
    // The same tie with x and y exchanged: x = (y+2^31-1)/(2^32-2), 1/2 at y=0 -> 0.
    {"ExactHalfSteepLine", {0, INT_MIN + 1}, {1, INT_MAX}, 2, 3, {{0, 0}, {1, 1}, {1, 2}}},
    // From inside to far away: dx = dy, so x = y along the visible rows.
    {"FromInsideToFarCorner", {0, 0}, {INT_MAX, INT_MAX}, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
    // The far corner to a point inside: that point itself is the end and stays dark.
    {"FromFarCornerToInside", {INT_MIN, INT_MIN}, {1, 1}, 3, 3, {{0, 0}}},
    // Nothing of the line comes near the area.
    {"PassesBy", {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, 3, 3, {}},
};

class FarLineTest : public testing::TestWithParam<FarLine> {};

TEST_P(FarLineTest, LightsThePixelsWorkedOutByHand) {
    const FarLine& line = GetParam();
    EXPECT_EQ(Describe(Rasterize(line.from, line.to, line.width, line.height)),
              Describe(line.pixels));
}

INSTANTIATE_TEST_SUITE_P(FarEnds, FarLineTest, testing::ValuesIn(farLines),
                         [](const testing::TestParamInfo<FarLine>& row) {
                             return std::string(row.param.name);
                         });

// ---- Every pair of awkward end points against an exact formula ----

#if defined(__SIZEOF_INT128__)

__extension__ typedef __int128 Int128;

Int128 FloorDiv(Int128 numerator, Int128 denominator) { // denominator > 0
    const Int128 quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

// The nearest integer to from.minor + (major - from.major) * dMinor / dMajor, halves going
// down: ceil(v - 1/2) = -floor((1 - 2v) / 2), with v written over the denominator 2 * dMajor.
int RuleMinor(Int128 major, Int128 fromMajor, Int128 fromMinor, Int128 dMajor, Int128 dMinor) {
    Int128 twiceNumerator = 2 * (fromMinor * dMajor + (major - fromMajor) * dMinor) - dMajor;
    Int128 twiceDenominator = 2 * dMajor;
    if (twiceDenominator < 0) {
        twiceNumerator = -twiceNumerator;
        twiceDenominator = -twiceDenominator;
    }
    const Int128 minor = -FloorDiv(-twiceNumerator, twiceDenominator);
    return minor < INT_MIN || minor > INT_MAX ? INT_MIN : static_cast<int>(minor);
}

// Walks the visible major coordinates and asks of each whether the line draws there.
std::vector<TPoint> ReferencePixels(TPoint from, TPoint to, int width, int height) {
    const Int128 dx = Int128{to.X} - from.X;
    const Int128 dy = Int128{to.Y} - from.Y;
    const bool xMajor = (dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy);
    const Int128 start = xMajor ? from.X : from.Y;
    const Int128 end = xMajor ? to.X : to.Y;
    std::vector<TPoint> pixels;
    for (int major = 0; major < (xMajor ? width : height); ++major) {
        const bool drawn =
            start < end ? (start <= major && major < end) : (end < major && major <= start);
        if (!drawn) {
            continue;
        }
        const int minor = xMajor ? RuleMinor(major, from.X, from.Y, dx, dy)
                                 : RuleMinor(major, from.Y, from.X, dy, dx);
        const TPoint p = xMajor ? TPoint{major, minor} : TPoint{minor, major};
        if (p.X >= 0 && p.X < width && p.Y >= 0 && p.Y < height) {
            pixels.push_back(p);
        }
    }
    return pixels;
}

TEST(FarEnds, AllPairsOfAwkwardEndPointsMatchTheExactFormula) {
    const int values[] = {INT_MIN, INT_MIN + 1, -7, -1, 0, 2, 5, INT_MAX - 1, INT_MAX};
    std::vector<TPoint> points;
    for (const int x : values) {
        for (const int y : values) {
            points.push_back({x, y});
        }
    }
    int linesSeenInside = 0;
    for (const TPoint from : points) {
        for (const TPoint to : points) {
            const std::vector<TPoint> actual = Rasterize(from, to, 7, 5);
            linesSeenInside += actual.empty() ? 0 : 1;
            ASSERT_EQ(Describe(actual, true), Describe(ReferencePixels(from, to, 7, 5), true))
                << Describe({from}) << " - " << Describe({to});
        }
    }
    // Guards the comparison against passing only because nothing was visible: the 6 points
    // inside the area each light their own pixel as the start of 80 lines.
    EXPECT_GE(linesSeenInside, 6 * 80);
}

TEST(FarEnds, SmallGridLinesMatchTheExactFormula) {
    for (int a = 0; a < 100; ++a) {
        for (int b = 0; b < 100; ++b) {
            const TPoint from{a % 10 - 2, a / 10 - 2};
            const TPoint to{b % 10 - 2, b / 10 - 2};
            ASSERT_EQ(Describe(Rasterize(from, to, 6, 5), true),
                      Describe(ReferencePixels(from, to, 6, 5), true))
                << Describe({from}) << " - " << Describe({to});
        }
    }
}

#endif

} // namespace
