// The design of the vacuum-method window (真空法): the glass, the plate's thickness, the ring,
// the glass's radius and the allowed stress, the glass's elastic constants, and the figures as a
// read-only text. It only describes; TarvokShinku.cpp builds it with BuildFromDesign.
#pragma once

#include "window/FormDesign.h"
#include "window/TarvokKaisekiDesign.h"

#include <array>

namespace TarvokHosei {

inline constexpr FormDesign FormShinkuDesign{"真空法 - Tarvok", 520, 520, vcl::clSkyBlue,
                                             WindowFont};

// clang-format off
inline constexpr std::array<ControlDesign, 17> FormShinkuControls{{
    {"LabelGlass", ControlKind::Label, 16, 17, 40, 13, "ガラス", &WindowFont, NoTabStop},
    {"ComboGlass", ControlKind::ComboBox, 128, 13, 220, 21, "", &WindowFont, 0},
    {"LabelThickness", ControlKind::Label, 16, 46, 60, 13, "板厚（mm）", &WindowFont, NoTabStop},
    {"EditThickness", ControlKind::Edit, 128, 43, 61, 21, "10", &WindowFont, 1},
    {"LabelRing", ControlKind::Label, 16, 73, 90, 13, "リング半径（cm）", &WindowFont, NoTabStop},
    {"EditRing", ControlKind::Edit, 128, 70, 61, 21, "", &WindowFont, 2},
    {"LabelOuter", ControlKind::Label, 16, 100, 102, 13, "ガラス外半径（cm）", &WindowFont, NoTabStop},
    {"EditOuter", ControlKind::Edit, 128, 97, 61, 21, "", &WindowFont, 3},
    {"LabelStress", ControlKind::Label, 16, 127, 90, 13, "許容応力（MPa）", &WindowFont, NoTabStop},
    {"EditStress", ControlKind::Edit, 128, 124, 61, 21, "7", &WindowFont, 4},
    {"LabelYoung", ControlKind::Label, 240, 46, 90, 13, "ヤング率（GPa）", &WindowFont, NoTabStop},
    {"EditYoung", ControlKind::Edit, 344, 43, 61, 21, "", &WindowFont, 5},
    {"LabelPoisson", ControlKind::Label, 240, 73, 60, 13, "ポアソン比", &WindowFont, NoTabStop},
    {"EditPoisson", ControlKind::Edit, 344, 70, 61, 21, "", &WindowFont, 6},
    {"ButtonShinku", ControlKind::Button, 344, 121, 75, 25, "計算", &WindowFont, 7},
    {"LabelFigures", ControlKind::Label, 16, 156, 200, 13, "真空法の数値", &WindowFont, NoTabStop},
    {"MemoShinku", ControlKind::Memo, 16, 174, 488, 330, "", &FiguresFont, 8, ReadOnlyList | WrappedText},
}};
// clang-format on

inline constexpr std::array<CaptionDesign, 8> FormShinkuCaptions{{
    {"LabelGlass", "ComboGlass"},
    {"LabelThickness", "EditThickness"},
    {"LabelRing", "EditRing"},
    {"LabelOuter", "EditOuter"},
    {"LabelStress", "EditStress"},
    {"LabelYoung", "EditYoung"},
    {"LabelPoisson", "EditPoisson"},
    {"LabelFigures", "MemoShinku"},
}};

// The tooltip of the allowed stress.
inline constexpr const char* AllowedStressHint =
    "焼きなましたガラスに長く荷重をかけるときに光学機械の設計で使われる、控えめな引張応力の"
    "目安（約 7 MPa、1000 psi）。ガラスの破壊強度はずっと高いが、傷や湿気で長時間のうちに"
    "下がるため。";

} // namespace TarvokHosei
