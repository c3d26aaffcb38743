// Where a tool window opens beside its owner: the rule on rectangles, worked out by hand for a
// 1280 × 800 screen and a few others.
#include "vcl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vcl::TBounds;

// The main window as it stands on screen (frame 680 × 506, buttons at client 32..283 × 280..428
// below a 44 px title and menu) and the analysis window's frame 534 × 648.
constexpr int ToolWidth = 534, ToolHeight = 648;
TBounds MainAt(int left, int top) {
    return {left, top, 680, 506};
}
TBounds ButtonsOfMainAt(int left, int top) {
    return {left + 7 + 32, top + 44 + 280, 283 - 32, 428 - 280};
}

struct PlacementCase {
    const char* name;
    TBounds owner, keepVisible, work;
    TBounds expected;
};

class ToolWindowPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(ToolWindowPlacement, OpensBesideTheOwner) {
    const PlacementCase& row = GetParam();
    const TBounds place =
        vcl::PlaceToolWindow({row.owner, row.keepVisible, row.work}, ToolWidth, ToolHeight);
    EXPECT_EQ(place, row.expected);
    // Wherever it goes, it lies in the work area when it fits there.
    EXPECT_GE(place.Left, row.work.Left);
    EXPECT_GE(place.Top, row.work.Top);
    if (ToolHeight <= row.work.Height) {
        EXPECT_LE(place.Right(), row.work.Right());
        EXPECT_LE(place.Bottom(), row.work.Bottom());
    }
}

constexpr TBounds Screen1280{0, 0, 1280, 800};
constexpr TBounds Screen1280WithPanel{0, 32, 1280, 768}; // a 32 px panel at the top
constexpr TBounds Screen1024{0, 0, 1024, 768};
constexpr TBounds Screen1920{0, 0, 1920, 1080};
constexpr TBounds Portrait{0, 0, 1080, 1920};
constexpr TBounds Narrow{0, 0, 700, 1130};
constexpr TBounds Screen800{0, 0, 800, 600};
constexpr TBounds RightMonitor{1920, 0, 1280, 800}; // a second monitor right of a 1920 one

INSTANTIATE_TEST_SUITE_P(
    Screens, ToolWindowPlacement,
    testing::Values(
        // 680 + 534 = 1214 <= 1280: to the right, tops level.
        PlacementCase{"TopLeftOf1280",
                      MainAt(0, 0),
                      ButtonsOfMainAt(0, 0),
                      Screen1280,
                      {680, 0, ToolWidth, ToolHeight}},
        // Level with the owner, but moved up as far as needed to stay on the screen: 800 - 648.
        PlacementCase{"LowOn1280MovesUpToFit",
                      MainAt(50, 290),
                      ButtonsOfMainAt(50, 290),
                      Screen1280,
                      {730, 152, ToolWidth, ToolHeight}},
        // The right edge exactly reached still fits: 746 + 534 = 1280.
        PlacementCase{"RightEdgeExactlyReached",
                      MainAt(66, 0),
                      ButtonsOfMainAt(66, 0),
                      Screen1280,
                      {746, 0, ToolWidth, ToolHeight}},
        // One pixel further: no room at the right, below (506 + 648 > 800) or at the left; right
        // of the buttons, which end at 67 + 7 + 283 = 357.
        PlacementCase{"OnePixelPastTheEdge",
                      MainAt(67, 0),
                      ButtonsOfMainAt(67, 0),
                      Screen1280,
                      {357, 0, ToolWidth, ToolHeight}},
        PlacementCase{"CentredOn1280",
                      MainAt(300, 147),
                      ButtonsOfMainAt(300, 147),
                      Screen1280,
                      {590, 147, ToolWidth, ToolHeight}},
        PlacementCase{"RightOf1280LeftOfTheOwner",
                      MainAt(700, 100),
                      ButtonsOfMainAt(700, 100),
                      Screen1280,
                      {166, 100, ToolWidth, ToolHeight}},
        // A panel at the top: never above the work area.
        PlacementCase{"UnderAPanel",
                      MainAt(0, 32),
                      ButtonsOfMainAt(0, 32),
                      Screen1280WithPanel,
                      {680, 32, ToolWidth, ToolHeight}},
        // 1024 wide: no room beside or below the owner; right of the buttons at 290, moved up to
        // fit the height (768 - 648 = 120).
        PlacementCase{"SmallScreen",
                      MainAt(0, 200),
                      ButtonsOfMainAt(0, 200),
                      Screen1024,
                      {290, 120, ToolWidth, ToolHeight}},
        PlacementCase{"WideScreenRightEdge",
                      MainAt(1300, 0),
                      ButtonsOfMainAt(1300, 0),
                      Screen1920,
                      {766, 0, ToolWidth, ToolHeight}},
        PlacementCase{"PortraitScreenBelow",
                      MainAt(0, 0),
                      ButtonsOfMainAt(0, 0),
                      Portrait,
                      {0, 506, ToolWidth, ToolHeight}},
        // No side of the owner and neither side of the buttons: below the buttons (44 + 428).
        PlacementCase{"NarrowScreenBelowTheButtons",
                      MainAt(0, 0),
                      ButtonsOfMainAt(0, 0),
                      Narrow,
                      {0, 472, ToolWidth, ToolHeight}},
        // Nothing fits anywhere: as far right and down as the screen allows, never past its top.
        PlacementCase{"ScreenSmallerThanTheWindow",
                      MainAt(0, 0),
                      ButtonsOfMainAt(0, 0),
                      Screen800,
                      {800 - ToolWidth, 0, ToolWidth, ToolHeight}},
        // A second monitor: the rule works in the screen's coordinates, not from 0.
        PlacementCase{"SecondMonitor",
                      MainAt(1920, 0),
                      ButtonsOfMainAt(1920, 0),
                      RightMonitor,
                      {2600, 0, ToolWidth, ToolHeight}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
