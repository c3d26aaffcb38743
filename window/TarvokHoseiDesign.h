// The design of the corrector-plate window: one table of its controls and the form's own
// properties. It only describes; TarvokHoseiBuild.cpp turns the table into controls.
#pragma once

#include "window/FormDesign.h"

#include <array>

namespace TarvokHosei {

inline constexpr FormDesign Form1Design{"Tarvok", 666, 442, vcl::clSkyBlue, WindowFont};

// In creation order: later controls lie above earlier ones where they overlap. The tab order
// runs down the fields as they stand, then 計算, the list, 印刷 and 終了. In a larger window the
// list takes the extra width and height; the section and its caption stay at its right.
// One control per line, as a table.
// clang-format off
inline constexpr std::array<ControlDesign, 19> Form1Controls{{
    {"Label1", ControlKind::Label, 88, 16, 168, 19, "シュミット補正板", &HeadingFont, NoTabStop},
    {"Label2", ControlKind::Label, 24, 72, 78, 13, "主鏡口径（ｃｍ）", &WindowFont, NoTabStop},
    {"Label3", ControlKind::Label, 24, 99, 102, 13, "主鏡球面半径（ｃｍ）", &WindowFont, NoTabStop},
    {"Label4", ControlKind::Label, 24, 126, 90, 13, "補正板半径（ｃｍ）", &WindowFont, NoTabStop},
    {"Label5", ControlKind::Label, 24, 153, 90, 13, "補正板パラメーター", &WindowFont, NoTabStop},
    {"LabelN", ControlKind::Label, 132, 192, 60, 13, "中性帯位置", &WindowFont, NoTabStop},
    {"Label8", ControlKind::Label, 24, 224, 73, 13, "ガラスの屈折率", &WindowFont, NoTabStop},
    {"ImageHosei", ControlKind::Image, 512, 40, 105, 388, "", nullptr, NoTabStop, NoOptions, FollowsRight},
    {"Label6", ControlKind::Label, 495, 21, 122, 13, "拡大された補正板の断面", &WindowFont, NoTabStop, NoOptions, FollowsRight},
    {"Label9", ControlKind::Label, 352, 24, 70, 13, "実際の研磨量", &WindowFont, NoTabStop},
    {"EditKokei", ControlKind::Edit, 132, 69, 61, 21, "EditKokei", &WindowFont, 0},
    {"EditKMH", ControlKind::Edit, 132, 96, 61, 21, "EditKMH", &WindowFont, 1},
    {"EditHKei", ControlKind::Edit, 132, 123, 61, 21, "EditHKei", &WindowFont, 2},
    {"MemoHosei", ControlKind::Memo, 305, 40, 160, 388, "MemoHosei", &ListFont, 6, ReadOnlyList, Stretched},
    {"Button1", ControlKind::Button, 160, 347, 123, 81, "終了", &WindowFont, 8},
    {"Button2", ControlKind::Button, 32, 343, 75, 85, "印刷", &WindowFont, 7},
    {"Button3", ControlKind::Button, 181, 280, 75, 49, "計算", &WindowFont, 5},
    {"EditHP", ControlKind::Edit, 132, 150, 61, 21, "EditHP", &WindowFont, 3},
    {"EditN", ControlKind::Edit, 128, 221, 65, 21, "EditN", &WindowFont, 4},
}};
// clang-format on

inline constexpr std::array<CaptionDesign, 5> Form1Captions{{
    {"Label2", "EditKokei"},
    {"Label3", "EditKMH"},
    {"Label4", "EditHKei"},
    {"Label5", "EditHP"},
    {"Label8", "EditN"},
}};

} // namespace TarvokHosei
