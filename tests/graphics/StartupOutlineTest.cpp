// The plate outline drawn at start-up, pixel for pixel against a picture made independently by
// tests/fixtures/make_startup_outline.py (exact fractions, written from the pen's rule).
#include "Pbm.h"

#include "vcl/Graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vcl;

// Draws the outline as a chain of LineTo calls in black on a 105 by 388 bitmap, reads every pixel
// back as a row of '1' for black and '0' otherwise, and compares each row with the PBM fixture.
const TPoint outline[] = {{0, 0},    {50, 0},   {49, 29},  {47, 58},  {43, 87},  {38, 116},
                          {32, 145}, {26, 174}, {20, 203}, {16, 232}, {14, 261}, {14, 290},
                          {19, 319}, {29, 348}, {45, 377}, {-5, 377}, {0, 377},  {0, 0}};

std::vector<std::string> BlackPixelRows(const TBitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Only exact clBlack counts as '1', so these rows use the same two characters
            // ReadPbmRows returns.
            row += bitmap.Pixel(x, y) == clBlack ? '1' : '0';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(StartupOutline, MatchesTheIndependentlyDrawnPicture) {
    const std::vector<std::string> expected =
        tarvok_test::ReadPbmRows(TARVOK_FIXTURE_DIR "/startup_outline.pbm");
    // ReadPbmRows returns no rows for a missing or malformed file, so this size check also stops
    // the test before the comparison loop.
    ASSERT_EQ(expected.size(), 388U) << "cannot read " TARVOK_FIXTURE_DIR "/startup_outline.pbm";

    TBitmap bitmap(105, 388);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clBlack;
    for (std::size_t i = 1; i < std::size(outline); ++i) { // the pen starts at outline[0]
        canvas.LineTo(outline[i].X, outline[i].Y);
    }

    const std::vector<std::string> actual = BlackPixelRows(bitmap);
    for (std::size_t y = 0; y < expected.size(); ++y) {
        // Row-by-row checks report each differing row by its index.
        EXPECT_EQ(actual[y], expected[y]) << "row " << y;
    }
}

} // namespace
