// The canvas: its starting state, pen movement, change notices, clipped fills and polylines.
#include "vcl/Graphics.h"
#include "vcl/LineRaster.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using namespace vcl;

TEST(Canvas, StartsWithABlackPenAtTheOriginAndAWhiteBrush) {
    TBitmap bitmap(4, 4);
    const TCanvas& canvas = bitmap.Canvas();
    EXPECT_EQ(canvas.PenPos(), (TPoint{0, 0}));
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Brush.Color, clWhite);
}

// Pixels from (1,1) up to but not including (4,1) take the pen colour, so three turn blue, and the
// pen then rests at the end point.
TEST(Canvas, LineToDrawsFromThePenPositionAndMovesThePen) {
    TBitmap bitmap(5, 3);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clSkyBlue;
    canvas.MoveTo(1, 1);
    canvas.LineTo(4, 1);
    EXPECT_EQ(canvas.PenPos(), (TPoint{4, 1}));
    EXPECT_EQ(canvas.Pixel(0, 1), clWhite);
    EXPECT_EQ(canvas.Pixel(1, 1), clSkyBlue);
    EXPECT_EQ(canvas.Pixel(3, 1), clSkyBlue);
    EXPECT_EQ(canvas.Pixel(4, 1), clWhite) << "the end point is left out";
}

TEST(Canvas, MoveToDrawsNothing) {
    TBitmap bitmap(3, 3);
    TCanvas& canvas = bitmap.Canvas();
    canvas.MoveTo(2, 1);
    // SetPenPos moves the pen just as MoveTo does, and neither touches a pixel.
    canvas.SetPenPos({1, 2});
    EXPECT_EQ(canvas.PenPos(), (TPoint{1, 2}));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(canvas.Pixel(x, y), clWhite);
        }
    }
}

TEST(Canvas, ReportsEveryOperationThatMayChangePixels) {
    TBitmap bitmap(3, 3);
    TCanvas& canvas = bitmap.Canvas();
    int changes = 0;
    // OnChange fires once per LineTo, FillRect and SetPixel call; MoveTo changes only the pen
    // position and fires nothing.
    canvas.OnChange = [&] { ++changes; };
    canvas.MoveTo(1, 1);
    EXPECT_EQ(changes, 0);
    canvas.LineTo(2, 2);
    EXPECT_EQ(changes, 1);
    canvas.FillRect({0, 0, 1, 1});
    EXPECT_EQ(changes, 2);
    canvas.SetPixel(0, 2, clBlack);
    EXPECT_EQ(changes, 3);
}

TEST(Canvas, FillRectPaintsWithTheBrushClippedToTheBitmap) {
    TBitmap bitmap(4, 4);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clSkyBlue;
    // Clipped to the 4 x 4 bitmap this covers x 0..1 and y 0..2.
    canvas.FillRect({-2, -5, 2, 3}); // right and bottom are exclusive
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(canvas.Pixel(x, y), x < 2 && y < 3 ? clSkyBlue : clWhite) << x << "," << y;
        }
    }
}

TEST(Canvas, FillRectCoversTheWholeBitmapFromExtremeCoordinates) {
    TBitmap bitmap(3, 2);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clBlack;
    // The rectangle's width and height do not fit in an int, yet the whole 3 x 2 bitmap must come
    // out black.
    canvas.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_EQ(canvas.Pixel(0, 0), clBlack);
    EXPECT_EQ(canvas.Pixel(2, 1), clBlack);
}

TEST(Canvas, FillRectOfAnInvertedOrEmptyRectPaintsNothing) {
    TBitmap bitmap(3, 3);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clBlack;
    // Here right is less than left and bottom is less than top; the next rectangle has zero width.
    // Neither may paint anything.
    canvas.FillRect({2, 2, 1, 1});
    canvas.FillRect({1, 1, 1, 3});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(canvas.Pixel(x, y), clWhite);
        }
    }
}

TEST(Canvas, LinesToFarCoordinatesEndAndDrawTheirVisiblePart) {
    TBitmap bitmap(4, 4);
    TCanvas& canvas = bitmap.Canvas();
    // The first segment has dx equal to dy, so x equals y and pixels (0,0) to (3,3) turn black.
    // The second segment stays on row INT_MAX, which the bitmap never reaches, so (1,0) stays
    // white.
    canvas.MoveTo(INT_MIN, INT_MIN);
    canvas.LineTo(INT_MAX, INT_MAX); // dx = dy: the diagonal
    canvas.LineTo(INT_MIN, INT_MAX); // stays on row INT_MAX
    EXPECT_EQ(canvas.PenPos(), (TPoint{INT_MIN, INT_MAX}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(canvas.Pixel(i, i), clBlack);
    }
    EXPECT_EQ(canvas.Pixel(1, 0), clWhite);
}

TEST(Canvas, PenInASystemColourDrawsItsCurrentValue) {
    TBitmap bitmap(2, 1);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clWindowText;
    // The pen starts at the origin, so this lights only (0,0), with clWindowText resolved to black
    // as it is drawn.
    canvas.LineTo(1, 0);
    EXPECT_EQ(canvas.Pixel(0, 0), clBlack);
}

// ---- Polylines: every vertex is drawn once, by the segment that starts there ----

const TPoint square[] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}};

// The square is drawn side by side: each side lights its start and the next two pixels, 12 pixels
// in all, and each corner shows up only once.
TEST(Polyline, EachVertexIsLitOnlyByTheSegmentStartingThere) {
    std::vector<TPoint> lit;
    for (std::size_t i = 1; i < std::size(square); ++i) {
        RasterizeLine(square[i - 1], square[i], 10, 10, [&](int x, int y) {
            lit.push_back({x, y});
        });
    }
    // 4 sides of 3 pixels each; the closing vertex (0,0) is lit once, by the first side.
    const std::vector<TPoint> expected = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2},
                                          {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}};
    EXPECT_EQ(lit, expected);
}

TEST(Polyline, OnACanvasEachVertexTakesTheColourOfTheSegmentStartingThere) {
    const TColor sideColours[] = {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0)};
    TBitmap bitmap(4, 4);
    TCanvas& canvas = bitmap.Canvas();
    // Before each side the pen takes that side's colour, so corner (3,0) gets side 2's colour,
    // corner (3,3) side 3's, and so on.
    canvas.MoveTo(square[0].X, square[0].Y);
    for (std::size_t i = 1; i < std::size(square); ++i) {
        canvas.Pen.Color = sideColours[i - 1];
        canvas.LineTo(square[i].X, square[i].Y);
    }
    EXPECT_EQ(canvas.Pixel(0, 0), sideColours[0]) << "the closing side leaves its end out";
    EXPECT_EQ(canvas.Pixel(3, 0), sideColours[1]);
    EXPECT_EQ(canvas.Pixel(3, 3), sideColours[2]);
    EXPECT_EQ(canvas.Pixel(0, 3), sideColours[3]);
}

} // namespace
