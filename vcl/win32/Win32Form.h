// The top-level window behind a form: class, size at the DPI, colour, tab chain, keyboard
// shortcuts, focus kept across activation, and the close box. Internal to the Win32 backend.
#pragma once

#include "vcl/win32/Win32Backend.h"

#include <memory>
#include <vector>

namespace vcl::win32 {

class Win32ControlPeer;
class Win32MenuBar;

class Win32FormPeer final : public TFormPeer {
public:
    explicit Win32FormPeer(TForm& form);
    ~Win32FormPeer() override;
    Win32FormPeer(const Win32FormPeer&) = delete;
    Win32FormPeer& operator=(const Win32FormPeer&) = delete;

    HWND Window() const { return window_; }
    UINT Dpi() const { return dpi_; }
    // The accelerator table for the form's shortcuts; null when it has none.
    HACCEL Accelerators() const { return accelerators_; }

    // Shows `text` as the tooltip of a control of this form; empty text removes it.
    void SetTooltip(HWND control, const String& text);

    void CaptionChanged(const String& caption) override;
    std::vector<TControl*> CreationOrder(std::vector<TControl*> controls) const override;
    void ControlsReady() override;
    void Show() override;
    void Close() override;
    std::optional<TWindowSite> Site() override;
    void MoveTo(int left, int top) override;
    // Esc was pressed in the window: a tool window closes.
    bool PressedEscape();

    // The form whose window is `window` or holds it; null for other windows.
    static Win32FormPeer* OfWindow(HWND window);
    static void RegisterWindowClass();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT ColorStatic(HDC dc, HWND control);
    void Command(WPARAM wParam, LPARAM lParam);
    bool KeepFocus(bool activated);
    void PressedReturn();
    void DpiChanged(UINT dpi, const RECT& suggested);
    void LayOutControls();
    void FitToClientArea();
    void BuildAccelerators();
    std::vector<Win32ControlPeer*> ControlPeers() const;

    TForm& form_;
    HWND window_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    HBRUSH background_ = nullptr;
    std::unique_ptr<Win32MenuBar> menuBar_;
    HACCEL accelerators_ = nullptr;
    HWND savedFocus_ = nullptr;
    HWND tooltip_ = nullptr; // one tooltip control serves every control of the form
};

// A form's controls in the order of its child windows: the tab order, each control after the
// label that names it. Child windows made one after another lie in the order they were made
// (each new one at the bottom), so controls made in this order need no moving.
std::vector<TControl*> TabChainOrder(std::vector<TControl*> controls);

} // namespace vcl::win32
