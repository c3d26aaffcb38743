// The corrector-plate window on the Win32 backend, in process under Wine: the design's client
// area, colour, places and fonts at 96 and 144 dots per inch, the tab chain and the start-up
// focus, caption labels before their fields for screen readers, Return in a field computing,
// the menu's radio marks and shortcuts, the list's scroll bar only when needed. (The decimal
// separator is read once per process; the end-to-end run checks it with a "," setting.)
#include "vcl/win32/Win32Backend.h"
#include "window/TarvokHosei.h"
#include "window/TarvokHoseiDesign.h"
#include "window/TarvokKaiseki.h"

#include "document/DesignDocument.h"
#include "document/DesignToml.h"
#include "document/Settings.h"
#include "vcl/Files.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using TarvokHosei::ControlDesign;
using TarvokHosei::ControlKind;
using TarvokHosei::Form1Controls;
using vcl::win32::WindowOf;

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

void InitializeOnce() {
    static bool initialized = false;
    if (!initialized) {
        vcl::WidgetSystem().Initialize({"Tarvok", "test", ""});
        initialized = true;
    }
}

class Win32Window : public testing::Test {
protected:
    void SetUp() override {
        InitializeOnce();
        form = std::make_unique<TarvokHosei::TForm1>(nullptr);
        form->CreateWindow();
        form->Peer()->Show();
        Pump();
    }
    HWND Form() const { return WindowOf(*form); }
    HWND Control(const char* name) const { return WindowOf(*form->Find<vcl::TControl>(name)); }
    // A control's rectangle in the form's client coordinates.
    RECT PlaceOf(const char* name) const {
        RECT rect;
        GetWindowRect(Control(name), &rect);
        MapWindowPoints(HWND_DESKTOP, Form(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    LOGFONTW FontOf(const char* name) const {
        LOGFONTW font{};
        const auto handle = reinterpret_cast<HFONT>(SendMessageW(Control(name), WM_GETFONT, 0, 0));
        GetObjectW(handle, sizeof font, &font);
        return font;
    }
    void ExpectDesignAt(UINT dpi) const {
        for (const ControlDesign& design : Form1Controls) {
            SCOPED_TRACE(design.Name);
            const RECT place = PlaceOf(design.Name);
            EXPECT_EQ(place.left, MulDiv(design.Left, static_cast<int>(dpi), 96));
            EXPECT_EQ(place.top, MulDiv(design.Top, static_cast<int>(dpi), 96));
            // Labels take the size of their text; every other control keeps the design's.
            if (design.Kind != ControlKind::Label) {
                EXPECT_EQ(place.right - place.left,
                          MulDiv(design.Width, static_cast<int>(dpi), 96));
                EXPECT_EQ(place.bottom - place.top,
                          MulDiv(design.Height, static_cast<int>(dpi), 96));
            }
            if (design.Font) {
                const LOGFONTW font = FontOf(design.Name);
                EXPECT_EQ(vcl::win32::Narrow(font.lfFaceName), design.Font->Name);
                EXPECT_EQ(font.lfHeight, MulDiv(design.Font->Height, static_cast<int>(dpi), 96));
                EXPECT_EQ(font.lfWeight, design.Font->Bold ? FW_BOLD : FW_NORMAL);
            }
        }
    }
    std::unique_ptr<TarvokHosei::TForm1> form;
};

TEST_F(Win32Window, ClientAreaHasTheDesignsSizeAndColour) {
    RECT client;
    GetClientRect(Form(), &client);
    EXPECT_EQ(client.right, 666);
    EXPECT_EQ(client.bottom, 442);
    const HDC dc = GetDC(Form());
    EXPECT_EQ(GetPixel(dc, 4, 4), COLORREF{0xF0CAA6}); // clSkyBlue, where no control lies
    ReleaseDC(Form(), dc);
    ASSERT_NE(GetMenu(Form()), nullptr); // the menu bar lies above the client area
}

TEST_F(Win32Window, TitleBarAndTaskBarIconsComeFromTheResources) {
    const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(Form(), GCLP_HICON));
    const auto small = reinterpret_cast<HICON>(GetClassLongPtrW(Form(), GCLP_HICONSM));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(small, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(small, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, GetSystemMetrics(SM_CXSMICON));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

// The tooltip control the form owns, found among the thread's windows.
HWND TooltipOf(HWND form) {
    struct Search {
        HWND form, found;
    } search{form, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(window, GW_OWNER) == s->form)
                s->found = window;
            return s->found == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(Win32Window, ThePicturesTooltipTellsItsScale) {
    const HWND tooltip = TooltipOf(Form());
    ASSERT_NE(tooltip, nullptr);
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = Form();
    tool.uId = reinterpret_cast<UINT_PTR>(Control("ImageHosei"));
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    ASSERT_FALSE(form->ImageHosei->Hint.Value().empty());
    EXPECT_EQ(vcl::win32::Narrow(text), form->ImageHosei->Hint.Value());
}

TEST_F(Win32Window, WindowCannotBeMadeSmallerThanTheDesign) {
    SetWindowPos(Form(), nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    GetClientRect(Form(), &client);
    EXPECT_GE(client.right, 666);
    EXPECT_GE(client.bottom, 442);
}

TEST_F(Win32Window, ControlsKeepTheirPlacesAndFonts) {
    ExpectDesignAt(96);
}

TEST_F(Win32Window, ANewDpiScalesPlacesAndFonts) {
    RECT suggested{0, 0, 1100, 760};
    SendMessageW(Form(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    ExpectDesignAt(144);
}

TEST_F(Win32Window, TabChainFollowsTheTabOrderFromTheFocusedFirstField) {
    std::vector<const ControlDesign*> chain;
    for (const ControlDesign& design : Form1Controls)
        if (design.TabOrder != TarvokHosei::NoTabStop)
            chain.push_back(&design);
    std::sort(chain.begin(), chain.end(),
              [](auto* a, auto* b) { return a->TabOrder < b->TabOrder; });
    ASSERT_EQ(GetFocus(), Control(chain.front()->Name));
    DWORD start = 1, end = 0;
    SendMessageW(GetFocus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(GetFocus())));
    HWND current = GetFocus();
    for (std::size_t i = 1; i <= chain.size(); ++i) {
        current = GetNextDlgTabItem(Form(), current, FALSE);
        EXPECT_EQ(current, Control(chain[i % chain.size()]->Name)) << "stop " << i;
    }
}

// Screen readers name a control with no text of its own after the static text just before it in
// z-order: each field its caption, the list and the picture their headings.
TEST_F(Win32Window, EachControlFollowsTheLabelThatNamesIt) {
    std::vector<std::pair<const char*, const char*>> named{{"Label9", "MemoHosei"},
                                                           {"Label6", "ImageHosei"}};
    for (const auto& caption : TarvokHosei::Form1Captions)
        named.emplace_back(caption.Label, caption.Field);
    for (const auto& [label, control] : named) {
        SCOPED_TRACE(control);
        const HWND before = GetWindow(Control(control), GW_HWNDPREV);
        EXPECT_EQ(before, Control(label));
        EXPECT_EQ(vcl::win32::Narrow(TextOf(before)),
                  form->Find<vcl::TLabel>(label)->Caption.Value());
    }
}

// Return computes from a field (the dialog manager's IDOK) and presses a focused button.
struct ReturnCase {
    const char* name;
    const char* focused;
};

class ReturnKey : public Win32Window, public testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnKey, ComputesTheNewPlateRadius) {
    SetWindowTextW(Control("EditHKei"), L"10");
    const HWND focused = Control(GetParam().focused);
    SetFocus(focused);
    MSG message{focused, WM_KEYDOWN, VK_RETURN, 1, 0, {}};
    EXPECT_TRUE(IsDialogMessageW(Form(), &message));
    Pump();
    ASSERT_EQ(form->MemoHosei->Lines.Count(), 11);
    EXPECT_EQ(SendMessageW(Control("MemoHosei"), EM_GETLINECOUNT, 0, 0), 11);
}

INSTANTIATE_TEST_SUITE_P(Focus, ReturnKey,
                         testing::Values(ReturnCase{"InTheField", "EditHKei"},
                                         ReturnCase{"OnTheCalculateButton", "Button3"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The identifier of the menu item whose text starts with `text`, searched through every menu.
UINT MenuCommand(HMENU menu, const std::wstring& text) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU sub = GetSubMenu(menu, i))
            if (UINT found = MenuCommand(sub, text))
                return found;
        wchar_t label[128] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), label, 128, MF_BYPOSITION);
        if (std::wstring(label).starts_with(text))
            return GetMenuItemID(menu, i);
    }
    return 0;
}

bool Checked(HWND form, const std::wstring& text) {
    return GetMenuState(GetMenu(form), MenuCommand(GetMenu(form), text), MF_BYCOMMAND) & MF_CHECKED;
}

bool ScrollBarShown(HWND window) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(window, OBJID_VSCROLL, &info);
    return !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

TEST_F(Win32Window, AStepFromTheMenuMovesItsMarkAndScrollsTheLongerList) {
    const HWND list = Control("MemoHosei");
    EXPECT_TRUE(Checked(Form(), L"刻み 1 cm"));
    EXPECT_FALSE(ScrollBarShown(list)) << "14 lines fit";
    const UINT step = MenuCommand(GetMenu(Form()), L"1 mm");
    ASSERT_NE(step, 0u);
    SendMessageW(Form(), WM_COMMAND, MAKEWPARAM(step, 0), 0);
    EXPECT_TRUE(Checked(Form(), L"1 mm"));
    EXPECT_FALSE(Checked(Form(), L"刻み 1 cm"));
    EXPECT_TRUE(ScrollBarShown(list)) << form->MemoHosei->Lines.Count() << " lines";
}

// 解析 opens a second window that the main one owns: not modal, above its owner, with the
// design's client area; its close box hides it and the program goes on.
TEST_F(Win32Window, TheAnalysisWindowIsOwnedAndClosingItOnlyHidesIt) {
    const UINT analysis = MenuCommand(GetMenu(Form()), L"解析");
    ASSERT_NE(analysis, 0u);
    SendMessageW(Form(), WM_COMMAND, MAKEWPARAM(analysis, 0), 0);
    Pump();
    ASSERT_NE(form->FormKaiseki, nullptr);
    const HWND window = WindowOf(*form->FormKaiseki);
    ASSERT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetWindow(window, GW_OWNER), Form());
    EXPECT_TRUE(IsWindowEnabled(Form())) << "the main window still takes input";
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, form->FormKaiseki->ClientWidth);
    EXPECT_EQ(client.bottom, form->FormKaiseki->ClientHeight);
    SendMessageW(window, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_TRUE(IsWindow(window));
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_TRUE(IsWindowVisible(Form()));
}

// The plot's legend and scale change with every design: they keep the design's width, wider than
// their texts, instead of a width measured from the text, which Wine's linked fonts for Japanese
// draw a few pixels wider than they measure ("×20" showed as "×2").
TEST_F(Win32Window, TheAnalysisPlotsCaptionsKeepTheDesignsRoom) {
    SendMessageW(Form(), WM_COMMAND, MAKEWPARAM(MenuCommand(GetMenu(Form()), L"解析"), 0), 0);
    Pump();
    ASSERT_NE(form->FormKaiseki, nullptr);
    for (const char* name : {"LabelLegend", "LabelScale"}) {
        SCOPED_TRACE(name);
        const auto* label = form->FormKaiseki->Find<vcl::TLabel>(name);
        const HWND window = WindowOf(*label);
        RECT place;
        GetWindowRect(window, &place);
        EXPECT_EQ(place.right - place.left, label->Width());
        const std::wstring text = TextOf(window);
        ASSERT_FALSE(text.empty());
        const HDC dc = GetDC(window);
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
        RECT extent{};
        DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_NOPREFIX);
        ReleaseDC(window, dc);
        EXPECT_LT(extent.right + 8, label->Width()) << "room to spare at the right";
    }
}

TEST_F(Win32Window, ShortcutsAreAccelerators) {
    const UINT print = MenuCommand(GetMenu(Form()), L"印刷");
    wchar_t label[128] = {};
    GetMenuStringW(GetMenu(Form()), print, label, 128, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(label), L"印刷(&P)...\tCtrl+P");
}

// The sub-menu of the recent files, found by its text in the ファイル menu.
HMENU RecentMenu(HWND form) {
    const HMENU file = GetSubMenu(GetMenu(form), 0);
    for (int i = 0; i < GetMenuItemCount(file); ++i) {
        wchar_t label[128] = {};
        GetMenuStringW(file, static_cast<UINT>(i), label, 128, MF_BYPOSITION);
        if (std::wstring(label).starts_with(L"最近使ったファイル"))
            return GetSubMenu(file, i);
    }
    return nullptr;
}

std::wstring ItemText(HMENU menu, int place) {
    wchar_t label[512] = {};
    GetMenuStringW(menu, static_cast<UINT>(place), label, 512, MF_BYPOSITION);
    return label;
}

// The recent files' sub-menu follows the list while the window is up, and a recent file chosen
// from it opens, with a Japanese name and a space in its path (wide paths all the way).
TEST(Win32Document, TheRecentFilesSubMenuFollowsTheListAndOpensAFile) {
    const auto folder = std::filesystem::temp_directory_path() / L"tarvok-win32-recent";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto design = folder / vcl::PathFromUtf8("補正板 20cm.tarvok");
    document::DesignDocument doc;
    doc.StepMm = 2;
    ASSERT_TRUE(vcl::SaveFileAtomically(design, document::WriteDesignToml(doc, "Tarvok test")).Ok);
    document::Settings settings;
    settings.RecentFiles = {vcl::Utf8FromPath(folder / "older.tarvok")};
    ASSERT_TRUE(
        vcl::SaveFileAtomically(folder / "settings.toml", document::WriteSettingsToml(settings))
            .Ok);

    InitializeOnce();
    TarvokHosei::TForm1 form(nullptr);
    form.SettingsFile = folder / "settings.toml";
    form.CreateWindow();
    form.Peer()->Show();
    Pump();
    const HWND window = WindowOf(form);
    const HMENU recent = RecentMenu(window);
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(GetMenuItemCount(recent), 1);
    EXPECT_EQ(ItemText(recent, 0),
              L"&1 " + std::filesystem::path(folder / "older.tarvok").wstring());

    // Opened by another way, the design comes to the front of the list and of the menu.
    form.OpenFromCommandLine({vcl::Utf8FromPath(design)});
    ASSERT_EQ(GetMenuItemCount(recent), 2);
    EXPECT_EQ(ItemText(recent, 0), L"&1 " + design.wstring());
    EXPECT_EQ(ItemText(recent, 1),
              L"&2 " + std::filesystem::path(folder / "older.tarvok").wstring());
    EXPECT_EQ(TextOf(window), L"補正板 20cm.tarvok - Tarvok");

    // 新規, then the recent file from the rebuilt menu opens it again.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(MenuCommand(GetMenu(window), L"新規"), 0), 0);
    EXPECT_EQ(TextOf(window), L"Tarvok");
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetMenuItemID(recent, 0), 0), 0);
    Pump();
    EXPECT_EQ(TextOf(window), L"補正板 20cm.tarvok - Tarvok");
    EXPECT_TRUE(Checked(window, L"2 mm"));
    std::filesystem::remove_all(folder);
}

// A drop as the shell sends it: WM_DROPFILES with a DROPFILES block of wide, null-separated
// paths ending in an empty one (the program frees it with DragFinish).
void DropFile(HWND window, const std::wstring& path) {
    const std::size_t bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    auto* names = reinterpret_cast<wchar_t*>(drop + 1);
    std::copy(path.begin(), path.end(), names); // GHND leaves the two closing nulls
    GlobalUnlock(memory);
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

TEST(Win32Document, ADroppedDesignFileOpens) {
    const auto folder = std::filesystem::temp_directory_path() / L"tarvok-win32-drop";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto design = folder / vcl::PathFromUtf8("落とした 設計.tarvok");
    document::DesignDocument doc;
    doc.Unit = document::DepthUnit::Micrometre;
    ASSERT_TRUE(vcl::SaveFileAtomically(design, document::WriteDesignToml(doc, "Tarvok test")).Ok);
    InitializeOnce();
    TarvokHosei::TForm1 form(nullptr);
    form.SettingsFile = folder / "settings.toml";
    form.CreateWindow();
    form.Peer()->Show();
    Pump();
    const HWND window = WindowOf(form);
    // The window takes dropped files.
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    DropFile(window, design.wstring());
    Pump();
    EXPECT_EQ(TextOf(window), L"落とした 設計.tarvok - Tarvok");
    EXPECT_TRUE(Checked(window, L"µm"));
    std::filesystem::remove_all(folder);
}

} // namespace
