// Win32 controls behind the control objects: STATIC, EDIT, multi-line EDIT, BUTTON, COMBOBOX and
// the picture. Internal to the Win32 backend.
#pragma once

#include "vcl/win32/Win32Backend.h"

#include <memory>
#include <string>

namespace vcl::win32 {

class Win32FormPeer;

// One child window. It keeps the design's bounds and font and lays itself out at a DPI.
class Win32ControlPeer : public TControlPeer {
public:
    Win32ControlPeer(TControl& control, HWND window, UINT dpi);
    ~Win32ControlPeer() override;
    Win32ControlPeer(const Win32ControlPeer&) = delete;
    Win32ControlPeer& operator=(const Win32ControlPeer&) = delete;

    HWND Window() const { return window_; }
    TControl& Control() const { return control_; }

    void FontChanged(const TFont& font) override;
    void BoundsChanged(const TBounds& bounds) override;
    void HintChanged(const String& hint) override;
    void SetFocus() override;
    bool Focused() const override;
    double DevicePixelRatio() const override;

    // The form moved to a monitor of another DPI: place and font again.
    virtual void DpiChanged(UINT dpi);
    // Return was pressed while this control had the focus.
    virtual void PressedReturn() {}
    // WM_COMMAND notifications from the control (BN_CLICKED, EN_CHANGE…).
    virtual void Notified(WORD) {}

    static Win32ControlPeer* OfWindow(HWND window);

protected:
    UINT Dpi() const { return dpi_; }
    HFONT Font() const { return FontFor(font_, dpi_); }
    const TBounds& Bounds() const { return bounds_; }
    // Lays the control out at the DPI: the design's bounds, scaled.
    virtual void Place();
    // Moves the window to `left`, `top` in its parent's client area at `size`, unless it is there.
    void MoveTo(int left, int top, SIZE size);

private:
    TControl& control_;
    HWND window_;
    UINT dpi_;
    TFont font_;
    TBounds bounds_;
};

// A child window of the form made at the control's place, with its frame, tab stop and text:
// each later change of these costs the window system another round of layout.
HWND CreateChild(const wchar_t* windowClass, DWORD style, const TControl& control,
                 const Win32FormPeer& form, DWORD exStyle = 0, const std::wstring& text = {});

std::unique_ptr<TControlPeer> CreateWin32ControlPeer(TControl& control, Win32FormPeer& form);
// Registers the picture's window class.
void RegisterPictureClass();
// Paints of a picture, for the start-up measurement: called after its first paint.
void SetFirstPaintHook(void (*hook)());

} // namespace vcl::win32
