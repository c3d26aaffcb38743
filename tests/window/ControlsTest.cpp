// The control objects' own state, with no widget behind them: string lists and change hooks.
#include "vcl/Controls.h"
#include "vcl/Classes.h"

#include <gtest/gtest.h>

namespace {

// One row per text: the name becomes the test's suffix, and lines are the strings SetText is
// expected to produce, in order.
struct SplitCase {
    const char* name;
    const char* text;
    std::vector<std::string> lines;
};

class StringsSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(StringsSplitTest, SetTextSplitsIntoLines) {
    vcl::TStrings strings;
    strings.SetText(GetParam().text);
    // ASSERT rather than EXPECT, so the loop below never indexes past the shorter of the two
    // lists.
    ASSERT_EQ(strings.Count(), static_cast<int>(GetParam().lines.size()));
    for (int i = 0; i < strings.Count(); ++i)
        EXPECT_EQ(strings[i], GetParam().lines[static_cast<std::size_t>(i)]);
}

// A final line break ends the last line instead of starting an empty one: "a\nb\n" gives two
// lines, while "\n" alone gives one empty line. "\r\n" counts as a single break.
INSTANTIATE_TEST_SUITE_P(
    Texts, StringsSplitTest,
    ::testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"OneLine", "a", {"a"}},
                      SplitCase{"TwoLines", "a\nb", {"a", "b"}},
                      SplitCase{"FinalNewlineEndsTheLastLine", "a\nb\n", {"a", "b"}},
                      SplitCase{"WindowsLineEnds", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"EmptyLineInside", "a\n\nb", {"a", "", "b"}},
                      SplitCase{"OnlyANewline", "\n", {""}}),
    [](const auto& row) { return std::string(row.param.name); });

// Text joins the lines with "\n" and adds none after the last one. With two lines, index 2 is out
// of range and throws.
TEST(Strings, TextJoinsWhatAddAppended) {
    vcl::TStrings strings;
    strings.Add("0 : 0.00000 mm");
    strings.Add("1 : -0.00083 mm");
    EXPECT_EQ(strings.Text(), "0 : 0.00000 mm\n1 : -0.00083 mm");
    EXPECT_THROW(static_cast<void>(strings[2]), std::out_of_range);
}

TEST(Strings, AnUpdateBlockTellsItsChangesOnceAtTheEnd) {
    vcl::TStrings strings;
    int told = 0;
    // Trace: Clear and both Adds fall inside the outer block, so told stays 0 until the outermost
    // EndUpdate raises it to 1. An empty block leaves it at 1, and an Add outside any block raises
    // it at once to 2.
    strings.OnChange = [&] { ++told; };
    strings.BeginUpdate();
    strings.Clear();
    strings.BeginUpdate(); // nested blocks end with the outermost
    strings.Add("a");
    strings.EndUpdate();
    strings.Add("b");
    EXPECT_EQ(told, 0);
    strings.EndUpdate();
    EXPECT_EQ(told, 1);
    strings.BeginUpdate();
    strings.EndUpdate(); // nothing changed: nothing told
    EXPECT_EQ(told, 1);
    strings.Add("c");
    EXPECT_EQ(told, 2);
}

TEST(Edit, WhatTheUserTypedIsKeptAndEnterReachesTheHandler) {
    // With a null owner, the test exercises only the control's own state. UserEdited replaces a
    // Text the program set. The handler gets the edit as sender and the key by reference.
    vcl::TEdit edit(nullptr);
    edit.Text = "12.6";
    edit.UserEdited("15");
    EXPECT_EQ(edit.Text.Value(), "15");
    char seen = 0;
    edit.OnKeyPress = [&](vcl::TObject* sender, char& key) {
        EXPECT_EQ(sender, &edit);
        seen = key;
    };
    edit.UserPressed('\r');
    EXPECT_EQ(seen, '\r');
}

// The program's own choice raises no event; the user's raises one, and choosing the item already
// chosen raises none.
TEST(ComboBox, OnlyTheUsersNewChoiceRaisesOnChange) {
    vcl::TComboBox combo(nullptr);
    combo.Items.Add("a");
    combo.Items.Add("b");
    int changes = 0;
    combo.OnChange = [&](vcl::TObject*) { ++changes; };
    combo.ItemIndex = 0;
    EXPECT_EQ(changes, 0);
    combo.UserSelected(0);
    EXPECT_EQ(changes, 0);
    combo.UserSelected(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo.ItemIndex.Value(), 1);
}

TEST(Image, CanvasIsMadeOnceAtTheControlsSize) {
    vcl::TImage image(nullptr);
    // The last two arguments become the picture's size, 105 by 388. No picture exists until
    // Canvas() is first called, and later calls return the same canvas.
    image.SetBounds(512, 40, 105, 388);
    EXPECT_EQ(image.Picture(), nullptr);
    vcl::TCanvas& canvas = image.Canvas();
    ASSERT_NE(image.Picture(), nullptr);
    EXPECT_EQ(image.Picture()->Width(), 105);
    EXPECT_EQ(image.Picture()->Height(), 388);
    EXPECT_EQ(image.Picture()->Pixel(0, 0), vcl::clWhite);
    EXPECT_EQ(canvas.Pen.Color, vcl::clBlack);
    EXPECT_EQ(canvas.Brush.Color, vcl::clWhite);
    EXPECT_EQ(canvas.PenPos(), (vcl::TPoint{0, 0}));
    EXPECT_EQ(&image.Canvas(), &canvas);
}

} // namespace
