// The design of the analysis window (解析): its fields for the wavelength and the glass's Abbe
// number, the figures as a read-only text, and the plot of the profiles with its captions.
// It only describes; TarvokKaiseki.cpp builds it with BuildFromDesign.
#pragma once

#include "window/FormDesign.h"

#include <array>

namespace TarvokHosei {

// The figures mix Japanese and Latin on one line: one face that holds both keeps them on one
// baseline (with Tahoma, Japanese comes from a linked font that sits higher under Wine).
inline constexpr FontDesign FiguresFont{"MS UI Gothic", -13, false};

inline constexpr FormDesign FormKaisekiDesign{"解析 - Tarvok", 520, 584, vcl::clSkyBlue,
                                              WindowFont};

// The figures end with notes in sentences, which wrap. In a larger window the figures take the
// extra height and, with the plot and its captions below them, the extra width.
// clang-format off
inline constexpr std::array<ControlDesign, 10> FormKaisekiControls{{
    {"LabelHacho", ControlKind::Label, 16, 17, 60, 13, "波長（nm）", &WindowFont, NoTabStop},
    {"EditHacho", ControlKind::Edit, 84, 14, 61, 21, "550", &WindowFont, 0},
    {"LabelAbbe", ControlKind::Label, 168, 17, 48, 13, "アッベ数", &WindowFont, NoTabStop},
    {"EditAbbe", ControlKind::Edit, 224, 14, 61, 21, "64.2", &WindowFont, 1},
    {"ButtonKaiseki", ControlKind::Button, 304, 12, 75, 25, "計算", &WindowFont, 2},
    {"MemoKaiseki", ControlKind::Memo, 16, 46, 488, 300, "", &FiguresFont, 3, ReadOnlyList | WrappedText, Stretched},
    {"LabelPlot", ControlKind::Label, 16, 354, 200, 13, "補正板の形の比較", &WindowFont, NoTabStop, NoOptions, FollowsBottom},
    {"ImagePlot", ControlKind::Image, 16, 372, 488, 168, "", nullptr, NoTabStop, NoOptions, AcrossBottom},
    {"LabelLegend", ControlKind::Label, 16, 546, 488, 13, "", &WindowFont, NoTabStop, FixedSizeLabel, AcrossBottom},
    {"LabelScale", ControlKind::Label, 16, 564, 488, 13, "", &WindowFont, NoTabStop, FixedSizeLabel, AcrossBottom},
}};
// clang-format on

inline constexpr std::array<CaptionDesign, 3> FormKaisekiCaptions{{
    {"LabelHacho", "EditHacho"},
    {"LabelAbbe", "EditAbbe"},
    {"LabelPlot", "ImagePlot"},
}};

} // namespace TarvokHosei
