// The top-level window behind a form.
#include "vcl/win32/Win32Form.h"

#include "vcl/win32/Win32Menu.h"
#include "vcl/win32/Win32Peers.h"

#include <commctrl.h>

#include <string_view>
#include <utility>

namespace vcl::win32 {
namespace {

constexpr wchar_t FormClass[] = L"TarvokForm";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW;

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

HICON ProgramIcon(int metricX, int metricY) {
    // "MAINICON" is the program's icon group (app/Tarvok.rc.in).
    return static_cast<HICON>(LoadImageW(Instance(), L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY),
                                         LR_DEFAULTCOLOR | LR_SHARED));
}

// The outer window size for a client area of the design's size at `dpi`, below the menu bar
// when there is one.
SIZE WindowSizeFor(const TForm& form, UINT dpi, bool menu) {
    RECT rect{0, 0, Scale(form.ClientWidth, dpi), Scale(form.ClientHeight, dpi)};
    AdjustWindowRectExForDpi(&rect, FormStyle, menu, 0, dpi);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

HWND OwnerWindow(const TForm& form) {
    auto* owner = dynamic_cast<const TForm*>(form.Owner());
    return owner ? WindowOf(*owner) : nullptr;
}

} // namespace

void Win32FormPeer::RegisterWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = FormClass;
    // The title bar and the task bar take the icon from the program's resources.
    windowClass.hIcon = ProgramIcon(SM_CXICON, SM_CYICON);
    windowClass.hIconSm = ProgramIcon(SM_CXSMICON, SM_CYSMICON);
    RegisterClassExW(&windowClass);
}

Win32FormPeer::Win32FormPeer(TForm& form)
    : form_(form), background_(CreateSolidBrush(ToColorRef(form.Color))) {
    dpi_ = GetDpiForSystem();
    // The window is made with its menu bar and at its final size: each later change of menu or
    // size costs the window system another round of layout.
    if (form.Menu)
        menuBar_ = std::make_unique<Win32MenuBar>(*form.Menu);
    const SIZE size = WindowSizeFor(form, dpi_, menuBar_ != nullptr);
    // A form owned by another form is a window owned by that form's: it stays above it.
    // WS_EX_ACCEPTFILES is what DragAcceptFiles sets, without loading the shell at start-up.
    const DWORD exStyle = form.OnDropFiles ? WS_EX_ACCEPTFILES : 0;
    window_ = CreateWindowExW(exStyle, FormClass, Widen(form.Caption).c_str(), FormStyle,
                              CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy, OwnerWindow(form),
                              menuBar_ ? menuBar_->Handle() : nullptr, Instance(), this);
    if (!window_)
        throw EWidgetSystemError("Tarvok: the window could not be created.");
    // The monitor it landed on may have another DPI than the primary one.
    if (const UINT dpi = GetDpiForWindow(window_); dpi != dpi_) {
        dpi_ = dpi;
        FitToClientArea();
    }
}

void Win32FormPeer::FitToClientArea() {
    const SIZE size = WindowSizeFor(form_, dpi_, menuBar_ != nullptr);
    SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Win32FormPeer::~Win32FormPeer() {
    if (window_ && IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (accelerators_)
        DestroyAcceleratorTable(accelerators_);
    DeleteObject(background_);
}

Win32FormPeer* Win32FormPeer::OfWindow(HWND window) {
    const HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (!root)
        return nullptr;
    wchar_t name[32] = {};
    GetClassNameW(root, name, 32);
    if (std::wstring_view(name) != FormClass)
        return nullptr;
    return reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

void Win32FormPeer::SetTooltip(HWND control, const String& text) {
    if (!tooltip_ && text.empty())
        return;
    if (!tooltip_)
        tooltip_ =
            CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, Instance(), nullptr);
    std::wstring wide = Widen(text);
    // The tool is the control's window itself, and the tooltip follows the mouse over it by
    // subclassing it (TOOLINFO: TTF_IDISHWND, TTF_SUBCLASS).
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = wide.data();
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!text.empty())
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32FormPeer::CaptionChanged(const String& caption) {
    SetWindowTextW(window_, Widen(caption).c_str());
}

std::vector<Win32ControlPeer*> Win32FormPeer::ControlPeers() const {
    std::vector<Win32ControlPeer*> peers;
    for (TControl* control : form_.Controls())
        if (auto* peer = dynamic_cast<Win32ControlPeer*>(control->Peer()))
            peers.push_back(peer);
    return peers;
}

std::vector<TControl*> Win32FormPeer::CreationOrder(std::vector<TControl*> controls) const {
    return TabChainOrder(std::move(controls));
}

void Win32FormPeer::ControlsReady() {
    BuildAccelerators();
    // The focus starts in the first control of the tab order.
    TControl* first = nullptr;
    for (TControl* control : form_.Controls())
        if (control->TabOrder && control->Peer() &&
            (!first || *control->TabOrder < *first->TabOrder))
            first = control;
    if (!first)
        return;
    first->SetFocus();
    savedFocus_ = WindowOf(*first);
}

void Win32FormPeer::BuildAccelerators() {
    std::vector<ACCEL> table;
    if (menuBar_)
        table = menuBar_->Accelerators();
    if (!table.empty())
        accelerators_ = CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

void Win32FormPeer::Show() {
    if (!window_)
        return;
    // The first field is entered as by the keyboard: its whole text selected, so that typing
    // replaces it (the start-up values are filled in after ControlsReady).
    if (!IsWindowVisible(window_))
        if (Win32ControlPeer* peer = Win32ControlPeer::OfWindow(GetFocus());
            peer && dynamic_cast<TEdit*>(&peer->Control()))
            peer->SelectAll();
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    if (&form_ != Application.MainForm())
        SetForegroundWindow(window_);
}

void Win32FormPeer::Close() {
    if (window_)
        PostMessageW(window_, WM_CLOSE, 0, 0);
}

bool Win32FormPeer::PressedEscape() {
    if (!form_.IsToolWindow())
        return false;
    Close();
    return true;
}

std::optional<TWindowSite> Win32FormPeer::Site() {
    RECT frame, client;
    if (!window_ || !GetWindowRect(window_, &frame) || !GetClientRect(window_, &client))
        return std::nullopt;
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor))
        return std::nullopt;
    const RECT& work = monitor.rcWork;
    return TWindowSite{{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
                       origin.x,
                       origin.y,
                       static_cast<double>(dpi_) / USER_DEFAULT_SCREEN_DPI,
                       {work.left, work.top, work.right - work.left, work.bottom - work.top}};
}

void Win32FormPeer::MoveTo(int left, int top) {
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormPeer::LayOutControls() {
    for (Win32ControlPeer* peer : ControlPeers())
        peer->DpiChanged(dpi_);
}

void Win32FormPeer::DpiChanged(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    // WM_DPICHANGED: "the application should resize and reposition its window to the suggested
    // rectangle", then lay its contents out at the new DPI.
    const int width = form_.ClientAreaWidth(), height = form_.ClientAreaHeight();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The client area keeps its size in design pixels, whatever frame the window system drew at
    // the new DPI (Wine keeps the system DPI's frame and menu bar).
    RECT frame, client;
    GetWindowRect(window_, &frame);
    GetClientRect(window_, &client);
    const int dx = Scale(width, dpi_) - client.right, dy = Scale(height, dpi_) - client.bottom;
    if (dx != 0 || dy != 0)
        SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left + dx,
                     frame.bottom - frame.top + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LayOutControls();
    InvalidateRect(window_, nullptr, TRUE);
}

void Win32FormPeer::PressedReturn() {
    // IsDialogMessage turns Return into WM_COMMAND IDOK for a window without a default button.
    if (Win32ControlPeer* peer = Win32ControlPeer::OfWindow(GetFocus()))
        peer->PressedReturn();
}

void Win32FormPeer::Command(WPARAM wParam, LPARAM lParam) {
    const WORD id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    // Menu items, chosen from the menu (code 0) or by their accelerator (code 1).
    if (code <= 1 && menuBar_ && lParam == 0)
        if (TMenuItem* item = menuBar_->ItemFor(id)) {
            item->Click();
            return;
        }
    if (lParam == 0 && id == IDOK) {
        PressedReturn();
        return;
    }
    // IsDialogMessage turns Esc into WM_COMMAND IDCANCEL when the focused control lets it.
    if (lParam == 0 && id == IDCANCEL) {
        PressedEscape();
        return;
    }
    if (Win32ControlPeer* peer = Win32ControlPeer::OfWindow(reinterpret_cast<HWND>(lParam)))
        peer->Notified(code);
}

LRESULT Win32FormPeer::ColorStatic(HDC dc, HWND control) {
    // Labels lie on the form's colour; the read-only list keeps the window colour.
    Win32ControlPeer* peer = Win32ControlPeer::OfWindow(control);
    if (peer && dynamic_cast<TMemo*>(&peer->Control())) {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    SetBkColor(dc, ToColorRef(form_.Color));
    SetTextColor(dc, ToColorRef(peer ? peer->Control().Font.Color : clWindowText));
    return reinterpret_cast<LRESULT>(background_);
}

// A plain window gives the focus to itself on activation; the control that had it keeps it, as in
// dialog boxes, so that it comes back after a message box. True when the focus was given back.
bool Win32FormPeer::KeepFocus(bool activated) {
    if (!activated) {
        if (const HWND focus = GetFocus(); focus && IsChild(window_, focus))
            savedFocus_ = focus;
        return false;
    }
    if (!savedFocus_ || !IsWindow(savedFocus_))
        return false;
    ::SetFocus(savedFocus_);
    return true;
}

LRESULT Win32FormPeer::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        return 1;
    }
    case WM_CTLCOLORSTATIC:
        return ColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORBTN:
        // Themed push buttons paint their corners with the parent's brush.
        return reinterpret_cast<LRESULT>(background_);
    case WM_COMMAND:
        Command(wParam, lParam);
        return 0;
    case WM_ACTIVATE:
        if (KeepFocus(LOWORD(wParam) != WA_INACTIVE))
            return 0;
        break;
    case WM_SIZE:
        // The anchored controls follow the client area, in the design's pixels.
        if (wParam != SIZE_MINIMIZED)
            form_.ClientResized(
                MulDiv(LOWORD(lParam), USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi_)),
                MulDiv(HIWORD(lParam), USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi_)));
        return 0;
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETMINMAXINFO: {
        // The window cannot be made smaller than the menu bar and the design's client area: in
        // the frame it has, which Wine draws at the system's DPI whatever the window's.
        SIZE least = WindowSizeFor(form_, dpi_, menuBar_ != nullptr);
        RECT frame, client;
        if (GetWindowRect(window_, &frame) && GetClientRect(window_, &client) && client.right > 0 &&
            client.bottom > 0)
            least = {Scale(form_.ClientWidth, dpi_) + (frame.right - frame.left) - client.right,
                     Scale(form_.ClientHeight, dpi_) + (frame.bottom - frame.top) - client.bottom};
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {least.cx, least.cy};
        return 0;
    }
    case WM_DROPFILES:
        form_.DropFiles(DroppedFiles(wParam));
        return 0;
    case WM_CLOSE:
        // The close box, Alt+F4, Close(): the form may keep the window open.
        if (!form_.CloseQuery())
            return 0;
        form_.WindowClosed();
        // Closing the main form ends the program; closing another form hides it.
        if (&form_ == Application.MainForm())
            DestroyWindow(window_);
        else
            ShowWindow(window_, SW_HIDE);
        return 0;
    case WM_DESTROY:
        if (&form_ == Application.MainForm())
            PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK Win32FormPeer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* peer = static_cast<Win32FormPeer*>(create->lpCreateParams);
        peer->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
    }
    auto* peer = reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!peer)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) { // the last message the window gets
        peer->window_ = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return peer->Handle(message, wParam, lParam);
}

HWND WindowOf(const TForm& form) {
    auto* peer = dynamic_cast<Win32FormPeer*>(form.Peer());
    return peer ? peer->Window() : nullptr;
}

} // namespace vcl::win32
