// The bitmap's pixel store: the word layout a display backend reads, and the edges.
#include "vcl/Graphics.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;

// A 3 x 2 bitmap has 12 bytes per line, four per pixel with no padding, so pixel (1,1) is word 1 *
// 3 + 1 = 4.
TEST(Bitmap, StoresPixelsAsRgb32WordsRowByRow) {
    TBitmap bitmap(3, 2, clBlack);
    bitmap.SetPixel(1, 1, RGB(0x12, 0x34, 0x56));
    ASSERT_EQ(bitmap.BytesPerLine(), 12U);
    const std::uint32_t* bits = bitmap.Bits();
    // Black is stored with the top byte set to 0xFF, so the alpha byte is full even for a colour
    // of zero.
    EXPECT_EQ(bits[0], 0xFF000000U);
    EXPECT_EQ(bits[3 + 1], 0xFF123456U) << "red in bits 16-23, blue in bits 0-7";
    EXPECT_EQ(bitmap.Pixel(1, 1), RGB(0x12, 0x34, 0x56));
}

TEST(Bitmap, StartsFilledWithWhiteOrTheGivenColour) {
    const TBitmap white(2, 2);
    const TBitmap blue(2, 2, clSkyBlue);
    EXPECT_EQ(white.Pixel(1, 1), clWhite);
    EXPECT_EQ(blue.Pixel(0, 1), clSkyBlue);
    // Sky blue (166, 202, 240) is stored as 0xFFA6CAF0, with red highest among the colour bytes:
    // the reverse of TColor's own 0x00BBGGRR order.
    EXPECT_EQ(blue.Bits()[0], 0xFFA6CAF0U);
}

TEST(Bitmap, ResolvesSystemColoursWhenStoring) {
    TBitmap bitmap(1, 1, clWindow);
    EXPECT_EQ(bitmap.Pixel(0, 0), clWhite);
    bitmap.SetPixel(0, 0, clWindowText);
    EXPECT_EQ(bitmap.Pixel(0, 0), clBlack);
}

TEST(Bitmap, IgnoresWritesOutsideAndAnswersInvalidForReadsOutside) {
    TBitmap bitmap(2, 2);
    for (const TPoint outside : {TPoint{-1, 0}, TPoint{2, 0}, TPoint{0, -1}, TPoint{0, 2}}) {
        bitmap.SetPixel(outside.X, outside.Y, clBlack);
        EXPECT_EQ(bitmap.Pixel(outside.X, outside.Y), clInvalidPixel);
    }
    // None of the four out-of-range writes reached the store: all four words are still white.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bitmap.Bits()[i], 0xFFFFFFFFU);
    }
}

TEST(Bitmap, NegativeSizesGiveAnEmptyBitmap) {
    // Only the negative width is clamped to zero; the height keeps 5, and a read at (0,0) is
    // already outside.
    const TBitmap bitmap(-3, 5);
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 5);
    EXPECT_EQ(bitmap.BytesPerLine(), 0U);
    EXPECT_EQ(bitmap.Pixel(0, 0), clInvalidPixel);
}

} // namespace
