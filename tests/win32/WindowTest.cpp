// The corrector-plate window on the Win32 backend, in process under Wine: the design's client
// area, colour, places and fonts at 96 and 144 dots per inch, the tab chain and the start-up
// focus, caption labels before their fields for screen readers, Return in a field computing,
// the menu's radio marks and shortcuts, the list's scroll bar only when needed. (The decimal
// separator is read once per process; the end-to-end run checks it with a "," setting.)
#include "vcl/WindowPlacement.h"
#include "vcl/win32/Win32Backend.h"
#include "window/TarvokHosei.h"
#include "window/TarvokHoseiDesign.h"
#include "window/TarvokKaiseki.h"
#include "window/TarvokShinku.h"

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
#include <optional>
#include <string>
#include <vector>

namespace {

using TarvokHosei::ControlDesign;
using TarvokHosei::ControlKind;
using TarvokHosei::Form1Controls;
using vcl::win32::WindowOf;

// Runs the messages waiting, as the program's message loop does.
void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (vcl::win32::PreTranslate(message))
            continue;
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
    // The suggested size: the design's client area at 144 dots per inch in the frame and menu
    // bar the window has (Wine draws them at the system's DPI whatever the window's).
    RECT frame, client;
    GetWindowRect(Form(), &frame);
    GetClientRect(Form(), &client);
    RECT suggested{0, 0, MulDiv(666, 144, 96) + (frame.right - frame.left) - client.right,
                   MulDiv(442, 144, 96) + (frame.bottom - frame.top) - client.bottom};
    SendMessageW(Form(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    GetClientRect(Form(), &client);
    EXPECT_EQ(client.right, MulDiv(666, 144, 96));
    EXPECT_EQ(client.bottom, MulDiv(442, 144, 96));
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

// A text set on the widget by UI Automation or an input method is what 計算 reads, even when the
// program never heard of the change: here its notice is undone, as if it had been lost.
TEST_F(Win32Window, CalculateReadsTheTextTheWidgetHolds) {
    SetWindowTextW(Control("EditHKei"), L"10");
    form->EditHKei->Text.AssignQuietly("12.6"); // what the program last knew
    form->Button3->Click();
    Pump();
    EXPECT_EQ(TextOf(Control("EditHKei")), L"10");
    EXPECT_EQ(TextOf(Control("EditKokei")), L"20");
    ASSERT_EQ(form->MemoHosei->Lines.Count(), 11);
}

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

bool ScrollBarShown(HWND window, LONG bar = OBJID_VSCROLL) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(window, bar, &info);
    return !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

// The width of the widest line of an edit control, in its font.
LONG WidestLine(HWND edit) {
    const HDC dc = GetDC(edit);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    const auto lines = SendMessageW(edit, EM_GETLINECOUNT, 0, 0);
    for (LRESULT i = 0; i < lines; ++i) {
        wchar_t line[256] = {};
        *reinterpret_cast<WORD*>(line) = 255;
        const auto length =
            SendMessageW(edit, EM_GETLINE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line));
        SIZE size{};
        GetTextExtentPoint32W(dc, line, static_cast<int>(length), &size);
        widest = std::max(widest, size.cx);
    }
    ReleaseDC(edit, dc);
    return widest;
}

// The room for a line: the formatting rectangle and the right margin.
LONG LineRoom(HWND edit) {
    RECT room{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    return room.right - room.left + HIWORD(SendMessageW(edit, EM_GETMARGINS, 0, 0));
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

// Each row is one line of the edit control at every step; the horizontal bar shows while a row is
// wider than the list, and only then.
TEST_F(Win32Window, ARowIsOneLineAndScrollsAcrossOnlyWhenWider) {
    const HWND list = Control("MemoHosei");
    for (const wchar_t* step : {L"刻み 1 cm", L"5 mm", L"2 mm", L"1 mm"}) {
        SCOPED_TRACE(vcl::win32::Narrow(step));
        SendMessageW(Form(), WM_COMMAND, MAKEWPARAM(MenuCommand(GetMenu(Form()), step), 0), 0);
        EXPECT_EQ(SendMessageW(list, EM_GETLINECOUNT, 0, 0), form->MemoHosei->Lines.Count());
        EXPECT_EQ(ScrollBarShown(list, OBJID_HSCROLL), WidestLine(list) > LineRoom(list))
            << WidestLine(list) << " px in " << LineRoom(list);
    }
    SendMessageW(Form(), WM_COMMAND, MAKEWPARAM(MenuCommand(GetMenu(Form()), L"刻み 1 cm"), 0), 0);
    EXPECT_FALSE(ScrollBarShown(list, OBJID_HSCROLL)) << "the start-up rows fit";
    // A 20 m plate of a slow mirror in micrometres: rows wider than the list.
    SendMessageW(Form(), WM_COMMAND, MAKEWPARAM(MenuCommand(GetMenu(Form()), L"µm"), 0), 0);
    SetWindowTextW(Control("EditKMH"), L"4000");
    SetWindowTextW(Control("EditHKei"), L"1000");
    form->Button3->Click();
    Pump();
    ASSERT_EQ(form->MemoHosei->Lines.Count(), 1001);
    EXPECT_EQ(SendMessageW(list, EM_GETLINECOUNT, 0, 0), 1001);
    EXPECT_GT(WidestLine(list), LineRoom(list));
    EXPECT_TRUE(ScrollBarShown(list, OBJID_HSCROLL));
    EXPECT_TRUE(ScrollBarShown(list, OBJID_VSCROLL));
    // A larger window gives the list the room: the bar goes.
    SetWindowPos(Form(), nullptr, 0, 0, 1200, 700, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    EXPECT_LE(WidestLine(list), LineRoom(list));
    EXPECT_FALSE(ScrollBarShown(list, OBJID_HSCROLL));
}

// A larger window: the list takes the extra room, the picture and its caption move along at its
// right; at the design's size again everything stands where the table puts it.
TEST_F(Win32Window, TheListGrowsWithTheWindowAndThePictureStaysAtItsRight) {
    RECT frame;
    GetWindowRect(Form(), &frame);
    SetWindowPos(Form(), nullptr, 0, 0, frame.right - frame.left + 334,
                 frame.bottom - frame.top + 258, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    RECT client;
    GetClientRect(Form(), &client);
    ASSERT_EQ(client.right, 666 + 334);
    ASSERT_EQ(client.bottom, 442 + 258);
    const RECT list = PlaceOf("MemoHosei");
    EXPECT_EQ(list.left, 305);
    EXPECT_EQ(list.right, 465 + 334);
    EXPECT_EQ(list.bottom, 428 + 258);
    EXPECT_EQ(PlaceOf("ImageHosei").left, 512 + 334);
    EXPECT_EQ(PlaceOf("ImageHosei").right - PlaceOf("ImageHosei").left, 105);
    EXPECT_EQ(PlaceOf("Label6").left, 495 + 334);
    EXPECT_EQ(PlaceOf("Button1").left, 160);
    SetWindowPos(Form(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    ExpectDesignAt(96);
}

void OpenAnalysis(HWND form) {
    SendMessageW(form, WM_COMMAND, MAKEWPARAM(MenuCommand(GetMenu(form), L"解析"), 0), 0);
    Pump();
}

// The analysis window opens where the placement rule puts it beside the main window: not over
// its buttons.
TEST_F(Win32Window, TheAnalysisWindowOpensWhereThePlacementRuleSays) {
    SetWindowPos(Form(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const std::optional<vcl::TWindowSite> main = form->Peer()->Site();
    ASSERT_TRUE(main);
    OpenAnalysis(Form());
    ASSERT_NE(form->FormKaiseki, nullptr);
    const HWND analysis = WindowOf(*form->FormKaiseki);
    RECT frame;
    GetWindowRect(analysis, &frame);
    RECT buttons{PlaceOf("Button2").left, PlaceOf("Button3").top, PlaceOf("Button1").right,
                 PlaceOf("Button1").bottom};
    MapWindowPoints(Form(), HWND_DESKTOP, reinterpret_cast<POINT*>(&buttons), 2);
    const vcl::TBounds expected = vcl::PlaceToolWindow(
        {main->Frame,
         {buttons.left, buttons.top, buttons.right - buttons.left, buttons.bottom - buttons.top},
         main->WorkArea},
        frame.right - frame.left, frame.bottom - frame.top);
    EXPECT_EQ(frame.left, expected.Left);
    EXPECT_EQ(frame.top, expected.Top);
    RECT overlap;
    EXPECT_FALSE(IntersectRect(&overlap, &frame, &buttons)) << "the buttons stay in sight";
}

// Esc closes the analysis window wherever the focus is in it, as the message loop runs it; in
// the main window it closes nothing.
TEST_F(Win32Window, EscClosesTheAnalysisWindowWhereverTheFocusIs) {
    for (const char* name : {"EditHacho", "EditAbbe", "ButtonKaiseki", "MemoKaiseki"}) {
        SCOPED_TRACE(name);
        OpenAnalysis(Form());
        ASSERT_NE(form->FormKaiseki, nullptr);
        const HWND analysis = WindowOf(*form->FormKaiseki);
        ASSERT_TRUE(IsWindowVisible(analysis));
        const HWND focused = WindowOf(*form->FormKaiseki->Find<vcl::TControl>(name));
        SetFocus(focused);
        ASSERT_EQ(GetFocus(), focused);
        PostMessageW(focused, WM_KEYDOWN, VK_ESCAPE, 1);
        Pump();
        EXPECT_FALSE(IsWindowVisible(analysis));
        EXPECT_TRUE(form->FormKaiseki->Closed());
    }
    SetFocus(Control("EditKokei"));
    PostMessageW(Control("EditKokei"), WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    EXPECT_TRUE(IsWindowVisible(Form()));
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

// `text` drawn black on white in `font` at (4, 4): the most separate strokes any one row
// crosses, and the rightmost column with ink.
struct Drawn {
    int MostStrokesInARow = 0;
    int InkRight = 0;
};

Drawn Draw(const std::wstring& text, HFONT font) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // Room beyond the measured width, for ink that runs past it.
    const int width = 2 * size.cx + 8, height = size.cy + 8;
    const HDC screen = GetDC(nullptr);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, 0x000000);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 4, 4, text.c_str(), static_cast<int>(text.size()));
    Drawn drawn;
    for (int y = 0; y < height; ++y) {
        int strokes = 0;
        bool before = false;
        for (int x = 0; x < width; ++x) {
            // COLORREF: 0x00BBGGRR.
            const COLORREF pixel = GetPixel(dc, x, y);
            const unsigned sum = (pixel & 0xFFu) + ((pixel >> 8) & 0xFFu) + ((pixel >> 16) & 0xFFu);
            const bool ink = sum < 3 * 128;
            if (ink && !before)
                ++strokes;
            if (ink)
                drawn.InkRight = std::max(drawn.InkRight, x);
            before = ink;
        }
        drawn.MostStrokesInARow = std::max(drawn.MostStrokesInARow, strokes);
    }
    SelectObject(dc, previousBitmap);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return drawn;
}

int MeasuredWidth(const std::wstring& text, HFONT font) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return size.cx;
}

// Menus and message boxes draw in the interface's font: "m" and "M" show the gaps between their
// strokes, and the micro sign and Japanese text are drawn no wider than they measure.
TEST_F(Win32Window, MenuAndMessageLettersShowTheirGaps) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    for (const LOGFONTW& design : {metrics.lfMenuFont, metrics.lfMessageFont}) {
        SCOPED_TRACE(vcl::win32::Narrow(design.lfFaceName));
        const HFONT font = CreateFontIndirectW(&design);
        EXPECT_GE(Draw(L"m", font).MostStrokesInARow, 3);
        EXPECT_GE(Draw(L"mm", font).MostStrokesInARow, 6);
        EXPECT_GE(Draw(L"M", font).MostStrokesInARow, 3);
        EXPECT_GE(Draw(L"（nm）", font).MostStrokesInARow, 5);
        for (const wchar_t* text : {L"印刷(P)...", L"数を入力してください。", L"µm(U)"}) {
            SCOPED_TRACE(vcl::win32::Narrow(text));
            EXPECT_LE(Draw(text, font).InkRight - 4, MeasuredWidth(text, font));
        }
        DeleteObject(font);
    }
}

TEST_F(Win32Window, ShortcutsAreAccelerators) {
    const UINT print = MenuCommand(GetMenu(Form()), L"印刷");
    wchar_t label[128] = {};
    GetMenuStringW(GetMenu(Form()), print, label, 128, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(label), L"印刷(&P)...\tCtrl+P");
}

// 製作 > 真空法: the glass is a drop-down list of the six glasses, the first chosen; choosing
// another (CBN_SELCHANGE, as the list sends it) shows its E in a field that refuses typing.
TEST_F(Win32Window, TheVacuumWindowsGlassListChoosesTheConstants) {
    SendMessageW(Form(), WM_COMMAND, MAKEWPARAM(MenuCommand(GetMenu(Form()), L"真空法"), 0), 0);
    Pump();
    ASSERT_NE(form->FormShinku, nullptr);
    TarvokHosei::TFormShinku& vacuum = *form->FormShinku;
    const HWND list = WindowOf(*vacuum.ComboGlass);
    const HWND young = WindowOf(*vacuum.EditYoung);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(GetWindowLongW(young, GWL_STYLE) & ES_READONLY);
    SendMessageW(list, CB_SETCURSEL, 1, 0);
    SendMessageW(WindowOf(vacuum), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    Pump();
    EXPECT_EQ(vacuum.ComboGlass->ItemIndex.Value(), 1);
    EXPECT_EQ(TextOf(young), L"71.1");
    SendMessageW(list, CB_SETCURSEL, 5, 0);
    SendMessageW(WindowOf(vacuum), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    Pump();
    EXPECT_FALSE(GetWindowLongW(young, GWL_STYLE) & ES_READONLY);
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
