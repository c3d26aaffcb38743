// The design of the spot-diagram window (スポットダイアグラム): the field for the fourth spot's
// angle, four spot pictures with their captions and scale, the plot of the RMS spot against the
// field angle, and the figures as a read-only text. It only describes; TarvokSpot.cpp builds it
// with BuildFromDesign.
#pragma once

#include "window/FormDesign.h"
#include "window/TarvokKaisekiDesign.h"

#include <array>

namespace TarvokHosei {

inline constexpr FormDesign FormSpotDesign{"スポットダイアグラム - Tarvok", 664, 706,
                                           vcl::clSkyBlue, WindowFont};

inline constexpr int SpotPictureSize = 150; // pixels, each spot picture is square

// clang-format off
inline constexpr std::array<ControlDesign, 17> FormSpotControls{{
    {"LabelShikaku", ControlKind::Label, 16, 17, 84, 13, "視野角（度）", &WindowFont, NoTabStop},
    {"EditShikaku", ControlKind::Edit, 104, 14, 61, 21, "1", &WindowFont, 0},
    {"ButtonSpot", ControlKind::Button, 184, 12, 75, 25, "計算", &WindowFont, 1},
    {"LabelSpot1", ControlKind::Label, 16, 46, 150, 13, "", &WindowFont, NoTabStop, FixedSizeLabel},
    {"LabelSpot2", ControlKind::Label, 176, 46, 150, 13, "", &WindowFont, NoTabStop, FixedSizeLabel},
    {"LabelSpot3", ControlKind::Label, 336, 46, 150, 13, "", &WindowFont, NoTabStop, FixedSizeLabel},
    {"LabelSpot4", ControlKind::Label, 496, 46, 150, 13, "", &WindowFont, NoTabStop, FixedSizeLabel},
    {"ImageSpot1", ControlKind::Image, 16, 62, 150, 150, "", nullptr, NoTabStop},
    {"ImageSpot2", ControlKind::Image, 176, 62, 150, 150, "", nullptr, NoTabStop},
    {"ImageSpot3", ControlKind::Image, 336, 62, 150, 150, "", nullptr, NoTabStop},
    {"ImageSpot4", ControlKind::Image, 496, 62, 150, 150, "", nullptr, NoTabStop},
    {"LabelSpotScale", ControlKind::Label, 16, 218, 632, 13, "", &WindowFont, NoTabStop, FixedSizeLabel},
    {"LabelFieldPlot", ControlKind::Label, 16, 238, 300, 13, "RMS スポット半径と視野角", &WindowFont, NoTabStop},
    {"ImageFieldPlot", ControlKind::Image, 16, 256, 632, 170, "", nullptr, NoTabStop},
    {"LabelFieldLegend", ControlKind::Label, 16, 432, 632, 13, "", &WindowFont, NoTabStop, FixedSizeLabel},
    {"LabelFieldScale", ControlKind::Label, 16, 450, 632, 13, "", &WindowFont, NoTabStop, FixedSizeLabel},
    {"MemoSpot", ControlKind::Memo, 16, 470, 632, 220, "", &FiguresFont, 2, ReadOnlyList | WrappedText},
}};
// clang-format on

inline constexpr std::array<CaptionDesign, 2> FormSpotCaptions{{
    {"LabelShikaku", "EditShikaku"},
    {"LabelFieldPlot", "ImageFieldPlot"},
}};

} // namespace TarvokHosei
