// The design of the Ronchi-test window (ロンキーテスト): the grating's lines, place and phase,
// the two Ronchigrams side by side (the plate in use, the other method), and the figures as a
// read-only text. It only describes; TarvokRonchi.cpp builds it with BuildFromDesign.
#pragma once

#include "window/FormDesign.h"
#include "window/TarvokKaisekiDesign.h"

#include <array>

namespace TarvokHosei {

inline constexpr int RonchigramSize = 300;

inline constexpr FormDesign FormRonchiDesign{"ロンキーテスト - Tarvok", 648, 584, vcl::clSkyBlue,
                                             WindowFont};

// clang-format off
inline constexpr std::array<ControlDesign, 14> FormRonchiControls{{
    {"LabelLines", ControlKind::Label, 16, 17, 72, 13, "格子（本/mm）", &WindowFont, NoTabStop},
    {"EditLines", ControlKind::Edit, 96, 14, 61, 21, "4", &WindowFont, 0},
    {"LabelDistance", ControlKind::Label, 176, 17, 54, 13, "位置（mm）", &WindowFont, NoTabStop},
    {"EditDistance", ControlKind::Edit, 236, 14, 61, 21, "1", &WindowFont, 1},
    {"LabelPhase", ControlKind::Label, 316, 17, 24, 13, "位相", &WindowFont, NoTabStop},
    {"EditPhase", ControlKind::Edit, 348, 14, 61, 21, "0", &WindowFont, 2},
    {"ButtonRonchi", ControlKind::Button, 428, 12, 75, 25, "計算", &WindowFont, 3},
    {"LabelDistanceNote", ControlKind::Label, 176, 40, 440, 13,
     "位置は焦点からの距離、+ は鏡の側。位相は 0 以上 1 以下（格子の周期を 1 として）。", &WindowFont, NoTabStop},
    {"LabelInUse", ControlKind::Label, 16, 62, 300, 13, "", &WindowFont, NoTabStop, FixedSizeLabel},
    {"ImageInUse", ControlKind::Image, 16, 80, RonchigramSize, RonchigramSize, "", nullptr, NoTabStop},
    {"LabelOther", ControlKind::Label, 332, 62, 300, 13, "", &WindowFont, NoTabStop, FixedSizeLabel},
    {"ImageOther", ControlKind::Image, 332, 80, RonchigramSize, RonchigramSize, "", nullptr, NoTabStop},
    {"LabelFigures", ControlKind::Label, 16, 390, 200, 13, "縞の数値", &WindowFont, NoTabStop},
    {"MemoRonchi", ControlKind::Memo, 16, 408, 616, 160, "", &FiguresFont, 4, ReadOnlyList | WrappedText},
}};
// clang-format on

inline constexpr std::array<CaptionDesign, 6> FormRonchiCaptions{{
    {"LabelLines", "EditLines"},
    {"LabelDistance", "EditDistance"},
    {"LabelPhase", "EditPhase"},
    {"LabelInUse", "ImageInUse"},
    {"LabelOther", "ImageOther"},
    {"LabelFigures", "MemoRonchi"},
}};

} // namespace TarvokHosei
