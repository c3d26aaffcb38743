// Colour values, their components, and the system colour table.
#include "vcl/Graphics.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;

TEST(Color, SkyBlueIsRed166Green202Blue240) {
    // The low, middle and high bytes hold red, green and blue: 0xA6 = 166, 0xCA = 202, 0xF0 = 240.
    EXPECT_EQ(GetRValue(clSkyBlue), 166);
    EXPECT_EQ(GetGValue(clSkyBlue), 202);
    EXPECT_EQ(GetBValue(clSkyBlue), 240);
    EXPECT_EQ(clSkyBlue, 0xF0CAA6U) << "0x00BBGGRR";
}

TEST(Color, RgbPutsRedInTheLowByte) {
    // RGB packs 0x12, 0x34 and 0x56 as 0x563412.
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412U);
    EXPECT_EQ(clWhite, 0xFFFFFFU);
    EXPECT_EQ(clBlack, 0U);
}

TEST(Color, PlainColoursPassThroughColorToRGB) {
    EXPECT_EQ(ColorToRGB(clSkyBlue), clSkyBlue);
    EXPECT_EQ(ColorToRGB(clWhite), clWhite);
}

// A value with the system flag is looked up in a table; an index with no entry gives black.
TEST(Color, SystemColoursResolveThroughTheTable) {
    EXPECT_TRUE(IsSystemColor(clWindowText));
    EXPECT_EQ(clWindowText, 0xFF000008U);
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clSystemColor | 0x7FFF), clBlack) << "unknown index";
}

TEST(Color, ABackendMayReplaceASystemColour) {
    SetSystemColor(clWindowText, RGB(10, 20, 30));
    const TColor replaced = ColorToRGB(clWindowText);
    // The table is shared by the whole process, so black is restored before the checks, and a
    // failed expectation cannot leak into later tests.
    SetSystemColor(clWindowText, clBlack); // shared by every test in this process
    EXPECT_EQ(replaced, RGB(10, 20, 30));
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
}

TEST(Color, SettingAPlainColourChangesNothing) {
    // A plain colour is not a key in the table, so white still maps to white.
    SetSystemColor(clWhite, clBlack);
    EXPECT_EQ(ColorToRGB(clWhite), clWhite);
}

} // namespace
