// The yardstick for Tarvok.exe's start-up under Wine: its corrector-plate window built straight
// on Win32 and GDI, with the same controls, texts, fonts, menu bar, icon and picture, and none
// of the program's own libraries. It only shows the window; it neither recalculates nor prints.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double PlateParameter = 1.1, GlassIndex = 1.52, PlateRadius = 12.6, MirrorRadius = 100;
constexpr int LastZone = 13;
constexpr int ListId = 5;

// Evaluates (i⁴ − k·H²·i²) / (4·(n − 1)·R³) in cm. For zone 1 this is (1 − 1.1·158.76) / 2 080 000
// ≈ −8.348e-5 cm. The depth is deepest near i = 9.34, where i² = k·H²/2, the same figure the 中性帯位置
// label shows.
double DepthAt(int zone) {
    const double i = zone;
    const double denominator = (GlassIndex - 1) * 4 * MirrorRadius * MirrorRadius * MirrorRadius;
    return (i * i * i * i - PlateParameter * PlateRadius * PlateRadius * i * i) / denominator;
}

// Read once, as Tarvok.exe reads it.
const std::wstring& Separator() {
    // The lambda runs once, on the first call, so every later number reuses the same separator.
    // The buffer starts as "." so it already holds a terminated string before the locale call
    // fills it.
    static const std::wstring separator = [] {
        wchar_t text[8] = L".";
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, 8);
        return std::wstring(text);
    }();
    return separator;
}

std::wstring Fixed(double value, int decimals) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%.*f", decimals, value);
    std::wstring result = text;
    // swprintf formats with a '.' point, and that point is swapped for the user's separator. For
    // example, 25.2 becomes "25,2" under a comma locale. Only the first '.' is replaced, and a
    // fixed-point number has at most one.
    if (const auto point = result.find(L'.'); point != std::wstring::npos)
        result.replace(point, 1, Separator());
    return result;
}

std::wstring ProfileLines() {
    std::wstring lines;
    for (int zone = 0; zone <= LastZone; ++zone) {
        if (zone > 0)
            lines += L"\r\n";
        // Lines read like "1 : -0.00083 mm": the cm depth times 10 gives mm, rounded to five
        // decimals. Lines are joined by CRLF because the multiline EDIT control breaks lines only
        // on "\r\n".
        lines += std::to_wstring(zone) + L" : " + Fixed(DepthAt(zone) * 10, 5) + L" mm";
    }
    return lines;
}

// Stays at 96 until main reads the system DPI. Scale, Font and everything they size depend on it,
// so it must be set before any control or the picture is made.
UINT dpi = USER_DEFAULT_SCREEN_DPI;
HBITMAP picture = nullptr;
bool quitAfterFirstPaint = false;
HBRUSH skyBlue = nullptr;

int Scale(int pixels) {
    // MulDiv rounds the scaled size. At 144 dpi, 105 × 144 / 96 = 157.5 becomes 158.
    return MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

HFONT Font(const wchar_t* name, int pixels, bool bold) {
    // A negative height asks GDI for that character height in pixels rather than the cell height.
    return CreateFontW(-Scale(pixels), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, name);
}

// The section, 10000 times enlarged in depth, 29 pixels per centimetre of radius.
HBITMAP ProfilePicture(HDC screen, int width, int height) {
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, width, height, WHITENESS);
    // Holds 17 points: the top-left corner, one point per zone 0 to 13, then two points that
    // return along the bottom edge and up the left edge.
    POINT outline[LastZone + 4];
    outline[0] = {0, 0};
    int depth = 0, row = 0;
    for (int zone = 0; zone <= LastZone; ++zone) {
        // Depth in cm times 10000 gives pixels, rounded to nearest (ties to even under the default
        // mode). Zone 9 gives −36.46 → −36, drawn at x = 14 after the +50 offset. Zone 13 gives
        // −4.58 → −5, drawn at x = 45.
        depth = static_cast<int>(std::nearbyint(DepthAt(zone) * 10000));
        row = zone * 29;
        outline[zone + 1] = {depth + 50, row};
    }
    // After the loop, row is 13 × 29 = 377, so the outline closes along y = 377.
    outline[LastZone + 2] = {0, row};
    outline[LastZone + 3] = {0, 0};
    Polyline(dc, outline, LastZone + 4);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
}

LRESULT CALLBACK PictureProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(source, picture);
    // The bitmap was made at Scale(105) × Scale(388) in main. The outline inside it, however, is
    // drawn in unscaled pixels.
    BitBlt(dc, 0, 0, Scale(105), Scale(388), source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    EndPaint(window, &paint);
    // The flag is cleared right away, so only the first WM_PAINT prints a time and posts WM_CLOSE.
    if (quitAfterFirstPaint) {
        // As Tarvok.exe reports it: microseconds since the Unix epoch.
        FILETIME now;
        GetSystemTimePreciseAsFileTime(&now);
        const ULONGLONG ticks = (ULONGLONG{now.dwHighDateTime} << 32) | now.dwLowDateTime;
        // A FILETIME counts 100 ns steps, so after the offset is subtracted, dividing by 10 gives
        // microseconds.
        std::printf("first-paint-us %llu\n", (ticks - 116444736000000000ULL) / 10);
        std::fflush(stdout);
        quitAfterFirstPaint = false;
        // Closed as by the user, as Tarvok.exe closes its own.
        PostMessageW(GetParent(window), WM_CLOSE, 0, 0);
    }
    return 0;
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Read-only edit controls also send WM_CTLCOLORSTATIC, so the profile list has to be told
    // apart from the labels by its control id.
    case WM_CTLCOLORSTATIC:
        // The read-only list keeps the window colour; labels lie on the form's.
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == ListId)
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(166, 202, 240));
        return reinterpret_cast<LRESULT>(skyBlue);
    // The form class has no background brush, so the form paints its own sky-blue background here.
    // Returning 1 tells the system that erasing is done.
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, skyBlue);
        return 1;
    }
    case WM_COMMAND:
        // Only control id 2, the 終了 button, closes the window. Closing leads to WM_DESTROY, which
        // ends the message loop.
        if (LOWORD(wParam) == 2) // 終了
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// In bounds, right and bottom carry the width and the height, not corner coordinates. All four are
// scaled for the DPI before the control is created.
HWND Add(HWND form, const wchar_t* windowClass, const wchar_t* text, DWORD style, RECT bounds,
         HFONT font, int id = 0) {
    const HWND control = CreateWindowExW(
        0, windowClass, text, WS_CHILD | WS_VISIBLE | style, Scale(bounds.left), Scale(bounds.top),
        Scale(bounds.right), Scale(bounds.bottom), form,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

void AddLabel(HWND form, const wchar_t* text, int left, int top, HFONT font) {
    // The label is created with zero size and then resized to its measured text extent in the
    // label's own font.
    const HWND label = Add(form, L"STATIC", text, SS_LEFT | SS_NOPREFIX, {left, top, 0, 0}, font);
    const HDC dc = GetDC(label);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
}

void AddEdit(HWND form, const std::wstring& text, RECT bounds, HFONT font) {
    const HWND edit = Add(form, L"EDIT", text.c_str(), ES_AUTOHSCROLL | WS_TABSTOP, bounds, font);
    // The client edge is added after creation. SWP_FRAMECHANGED makes the window apply the new
    // frame, and the call neither moves nor resizes the control.
    SetWindowLongPtrW(edit, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
    SetWindowPos(edit, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

HMENU MenuBar() {
    const HMENU bar = CreateMenu();
    const wchar_t* file[] = {L"印刷(&P)...\tCtrl+P", nullptr, L"終了(&X)"};
    const wchar_t* view[] = {L"4次の近似式(&C)",
                             L"厳密解（光線追跡）(&E)",
                             nullptr,
                             L"刻み 1 cm(&1)",
                             L"5 mm(&5)",
                             L"2 mm(&2)",
                             L"1 mm(&M)",
                             nullptr,
                             L"単位 mm(&N)",
                             L"µm(&U)",
                             nullptr,
                             L"解析(&A)...\tCtrl+I"};
    const wchar_t* help[] = {L"バージョン情報(&A)"};
    // Items get ids 100 + index within their own menu, so separators use up an index and the same
    // ids repeat across the three menus.
    auto add = [&](const wchar_t* title, const wchar_t* const* items, int count) {
        const HMENU menu = CreatePopupMenu();
        for (int i = 0; i < count; ++i)
            AppendMenuW(menu, items[i] ? MF_STRING : MF_SEPARATOR, static_cast<UINT_PTR>(100 + i),
                        items[i]);
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), title);
    };
    add(L"ファイル(&F)", file, 3);
    add(L"表示(&V)", view, 12);
    add(L"ヘルプ(&H)", help, 1);
    return bar;
}

void BuildControls(HWND form) {
    const HFONT heading = Font(L"ＭＳ 明朝", 19, true);
    const HFONT body = Font(L"Tahoma", 11, false);
    const HFONT list = Font(L"Tahoma", 16, false);
    AddLabel(form, L"シュミット補正板", 88, 16, heading);
    AddLabel(form, L"主鏡口径（ｃｍ）", 24, 72, body);
    AddLabel(form, L"主鏡球面半径（ｃｍ）", 24, 99, body);
    AddLabel(form, L"補正板半径（ｃｍ）", 24, 126, body);
    AddLabel(form, L"補正板パラメーター", 24, 153, body);
    AddLabel(form, (L"中性帯位置  " + Fixed(9.34, 2) + L" cm").c_str(), 132, 192, body);
    AddLabel(form, L"ガラスの屈折率", 24, 224, body);
    // Needs the TarvokBarePicture class registered by RegisterClasses. It gets id 0 and no font,
    // since it only blits the bitmap.
    Add(form, L"TarvokBarePicture", L"", 0, {512, 40, 105, 388}, nullptr);
    AddLabel(form, L"拡大された補正板の断面", 495, 21, body);
    AddLabel(form, L"実際の研磨量", 352, 24, body);
    AddEdit(form, Fixed(25.2, 1), {132, 69, 61, 21}, body);
    AddEdit(form, L"100", {132, 96, 61, 21}, body);
    AddEdit(form, Fixed(12.6, 1), {132, 123, 61, 21}, body);
    const HWND memo = Add(form, L"EDIT", ProfileLines().c_str(),
                          ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP, {305, 40, 160, 388},
                          list, ListId);
    SetWindowLongPtrW(memo, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
    // WS_VSCROLL creates the scroll bar, and this call hides it again.
    ShowScrollBar(memo, SB_VERT, FALSE);
    Add(form, L"BUTTON", L"終了", BS_PUSHBUTTON | WS_TABSTOP, {160, 347, 123, 81}, body, 2);
    Add(form, L"BUTTON", L"印刷", BS_PUSHBUTTON | WS_TABSTOP, {32, 343, 75, 85}, body, 3);
    Add(form, L"BUTTON", L"計算", BS_PUSHBUTTON | WS_TABSTOP, {181, 280, 75, 49}, body, 4);
    AddEdit(form, Fixed(1.1, 1), {132, 150, 61, 21}, body);
    AddEdit(form, Fixed(1.52, 2), {128, 221, 65, 21}, body);
}

void RegisterClasses(HINSTANCE instance) {
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = FormProcedure;
    form.hInstance = instance;
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.lpszClassName = L"TarvokBareForm";
    form.hIcon = static_cast<HICON>(
        LoadImageW(instance, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    RegisterClassExW(&form);
    // The picture class starts as a copy of the form class, so it shares the instance and cursor,
    // but has its own procedure and no icon.
    WNDCLASSEXW pictureClass = form;
    pictureClass.lpfnWndProc = PictureProcedure;
    pictureClass.lpszClassName = L"TarvokBarePicture";
    pictureClass.hIcon = nullptr;
    RegisterClassExW(&pictureClass);
}

} // namespace

int main() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // With a zero-size buffer, GetEnvironmentVariableW returns the needed size if the variable
    // exists and 0 otherwise, so any value that is set enables the timing mode.
    quitAfterFirstPaint = GetEnvironmentVariableW(L"TARVOK_QUIT_AFTER_FIRST_PAINT", nullptr, 0) > 0;
    skyBlue = CreateSolidBrush(RGB(166, 202, 240));
    RegisterClasses(instance);
    // The DPI is read after class registration but before the frame, the picture and the controls
    // are sized.
    dpi = GetDpiForSystem();
    RECT frame{0, 0, Scale(666), Scale(442)};
    // Grows the scaled 666 × 442 client area to the outer window size, including the menu bar
    // (TRUE), at this DPI.
    AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, TRUE, 0, dpi);
    const HWND form = CreateWindowExW(
        0, L"TarvokBareForm", L"Form1", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
        frame.right - frame.left, frame.bottom - frame.top, nullptr, MenuBar(), instance, nullptr);
    const HDC screen = GetDC(form);
    // The form's DC serves only as the format the compatible bitmap is made in.
    picture = ProfilePicture(screen, Scale(105), Scale(388));
    ReleaseDC(form, screen);
    BuildControls(form);
    ShowWindow(form, SW_SHOW);
    UpdateWindow(form);
    MSG message;
    // GetMessageW returns 0 on WM_QUIT and −1 on error, so "> 0" ends the loop in both cases.
    // IsDialogMessageW handles Tab movement between WS_TABSTOP controls.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(form, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
