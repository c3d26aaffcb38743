// The common part of every control: a child window placed and fonted at the form's DPI.
#include "vcl/win32/Win32Peers.h"

#include "vcl/win32/Win32Form.h"

namespace vcl::win32 {

// The peer stores itself in the window's user data, where OfWindow reads it back, so the window
// must be a child of a form's window for that lookup to find it.
Win32ControlPeer::Win32ControlPeer(TControl& control, HWND window, UINT dpi)
    : control_(control), window_(window), dpi_(dpi) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32ControlPeer::~Win32ControlPeer() {
    // The form's window may have gone first, taking its children with it.
    if (IsWindow(window_)) {
        // Clearing the user data first means messages sent during DestroyWindow find no peer
        // through OfWindow.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

Win32ControlPeer* Win32ControlPeer::OfWindow(HWND window) {
    // A form's own window is its own root and is refused here, so its user data, which holds the
    // form peer, is never read as a control peer.
    if (!window || !Win32FormPeer::OfWindow(window) || GetAncestor(window, GA_ROOT) == window)
        return nullptr;
    return reinterpret_cast<Win32ControlPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Win32ControlPeer::FontChanged(const TFont& font) {
    font_ = font;
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
}

void Win32ControlPeer::BoundsChanged(const TBounds& bounds) {
    bounds_ = bounds;
    Place();
}

// At 144 DPI a design Left of 10 becomes MulDiv(10, 144, 96) = 15 device pixels.
void Win32ControlPeer::Place() {
    // Place and size are each scaled from the design, so that a control keeps its scaled size
    // wherever it stands.
    MoveTo(Scale(bounds_.Left, dpi_), Scale(bounds_.Top, dpi_),
           {Scale(bounds_.Width, dpi_), Scale(bounds_.Height, dpi_)});
}

void Win32ControlPeer::MoveTo(int left, int top, SIZE size) {
    const RECT target{left, top, left + size.cx, top + size.cy};
    RECT now;
    GetWindowRect(window_, &now);
    // GetWindowRect gives screen coordinates; mapping both corners into the parent's client
    // coordinates makes them comparable with the target.
    MapWindowPoints(HWND_DESKTOP, GetParent(window_), reinterpret_cast<POINT*>(&now), 2);
    if (EqualRect(&now, &target))
        return; // already there: a move would only repaint
    MoveWindow(window_, target.left, target.top, target.right - target.left,
               target.bottom - target.top, TRUE);
}

void Win32ControlPeer::DpiChanged(UINT dpi) {
    dpi_ = dpi;
    // FALSE skips the immediate redraw, because the form invalidates its whole window after laying
    // out all controls.
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    Place();
}

void Win32ControlPeer::HintChanged(const String& hint) {
    if (Win32FormPeer* form = Win32FormPeer::OfWindow(window_))
        form->SetTooltip(window_, hint);
}

void Win32ControlPeer::SetFocus() {
    ::SetFocus(window_);
}

bool Win32ControlPeer::Focused() const {
    return GetFocus() == window_;
}

double Win32ControlPeer::DevicePixelRatio() const {
    // At 144 DPI this is 1.5.
    return static_cast<double>(dpi_) / USER_DEFAULT_SCREEN_DPI;
}

HWND CreateChild(const wchar_t* windowClass, DWORD style, const TControl& control,
                 const Win32FormPeer& form, DWORD exStyle, const std::wstring& text) {
    const UINT dpi = form.Dpi();
    // Only controls with a tab order get WS_TABSTOP and so join the Tab key chain.
    if (control.TabOrder)
        style |= WS_TABSTOP;
    return CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                           Scale(control.Left(), dpi), Scale(control.Top(), dpi),
                           Scale(control.Width(), dpi), Scale(control.Height(), dpi), form.Window(),
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

HWND WindowOf(const TControl& control) {
    auto* peer = dynamic_cast<Win32ControlPeer*>(control.Peer());
    return peer ? peer->Window() : nullptr;
}

} // namespace vcl::win32
