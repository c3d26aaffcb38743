// The menu bar of the corrector-plate window as one table: menus, items, access keys, shortcuts
// and check marks. It only describes; TarvokHoseiMenu.cpp builds and wires it.
#pragma once

#include <array>

namespace TarvokHosei {

struct MenuItemDesign {
    const char* Name;
    const char* Parent;   // "" for a menu of the bar
    const char* Caption;  // "&" marks the access key, "-" is a separator
    const char* ShortCut; // "" for none
    int GroupIndex;       // radio items of one group: one of them is checked
    bool Checked;         // at start-up
};

inline constexpr int NoGroup = 0;
inline constexpr int MethodGroup = 1;
inline constexpr int StepGroup = 2;
inline constexpr int UnitGroup = 3;

// clang-format off
inline constexpr std::array<MenuItemDesign, 32> Form1Menu{{
    {"MenuFile", "", "ファイル(&F)", "", NoGroup, false},
    {"MenuNew", "MenuFile", "新規(&N)", "Ctrl+N", NoGroup, false},
    {"MenuOpen", "MenuFile", "開く(&O)...", "Ctrl+O", NoGroup, false},
    {"MenuSave", "MenuFile", "上書き保存(&S)", "Ctrl+S", NoGroup, false},
    {"MenuSaveAs", "MenuFile", "名前を付けて保存(&A)...", "Ctrl+Shift+S", NoGroup, false},
    {"MenuFileSeparator1", "MenuFile", "-", "", NoGroup, false},
    {"MenuExportCsv", "MenuFile", "CSV に書き出す(&E)...", "", NoGroup, false},
    {"MenuFileSeparator2", "MenuFile", "-", "", NoGroup, false},
    {"MenuRecent", "MenuFile", "最近使ったファイル(&R)", "", NoGroup, false},
    {"MenuFileSeparator3", "MenuFile", "-", "", NoGroup, false},
    {"MenuPrint", "MenuFile", "印刷(&P)...", "Ctrl+P", NoGroup, false},
    {"MenuFileSeparator", "MenuFile", "-", "", NoGroup, false},
    {"MenuExit", "MenuFile", "終了(&X)", "", NoGroup, false},
    {"MenuView", "", "表示(&V)", "", NoGroup, false},
    {"MenuClassical", "MenuView", "4次の近似式(&C)", "", MethodGroup, true},
    {"MenuExact", "MenuView", "厳密解（光線追跡）(&E)", "", MethodGroup, false},
    {"MenuViewSeparator1", "MenuView", "-", "", NoGroup, false},
    {"MenuStep10", "MenuView", "刻み 1 cm(&1)", "", StepGroup, true},
    {"MenuStep5", "MenuView", "5 mm(&5)", "", StepGroup, false},
    {"MenuStep2", "MenuView", "2 mm(&2)", "", StepGroup, false},
    {"MenuStep1", "MenuView", "1 mm(&M)", "", StepGroup, false},
    {"MenuViewSeparator2", "MenuView", "-", "", NoGroup, false},
    {"MenuUnitMm", "MenuView", "単位 mm(&N)", "", UnitGroup, true},
    {"MenuUnitUm", "MenuView", "µm(&U)", "", UnitGroup, false},
    {"MenuViewSeparator3", "MenuView", "-", "", NoGroup, false},
    {"MenuAnalysis", "MenuView", "解析(&A)...", "Ctrl+I", NoGroup, false},
    {"MenuSpot", "MenuView", "スポットダイアグラム(&S)...", "Ctrl+D", NoGroup, false},
    {"MenuMake", "", "製作(&M)", "", NoGroup, false},
    {"MenuVacuum", "MenuMake", "真空法(&V)...", "", NoGroup, false},
    {"MenuRonchi", "MenuMake", "ロンキーテスト(&R)...", "", NoGroup, false},
    {"MenuHelp", "", "ヘルプ(&H)", "", NoGroup, false},
    {"MenuAbout", "MenuHelp", "バージョン情報(&A)", "", NoGroup, false},
}};
// clang-format on

} // namespace TarvokHosei
