// The Win32 widget system: window classes, regional settings, the message loop with the dialog
// manager's keyboard handling, and message boxes.
#include "vcl/win32/Win32Form.h"
#include "vcl/win32/Win32Peers.h"

#include <commctrl.h>

#include <cstdio>

namespace vcl::win32 {
namespace {

UINT IconFor(TMessageKind kind) {
    switch (kind) {
    case TMessageKind::Information:
        return MB_ICONINFORMATION;
    case TMessageKind::Warning:
        return MB_ICONWARNING;
    case TMessageKind::Error:
        return MB_ICONERROR;
    }
    return 0;
}

bool QuitAfterFirstPaint() {
    return GetEnvironmentVariableW(L"TARVOK_QUIT_AFTER_FIRST_PAINT", nullptr, 0) > 0;
}

// Microseconds since the Unix epoch, for the start-up measurement to set against the moment it
// started the process (FILETIME counts 100 ns from 1601, 11 644 473 600 s before 1970).
long long UnixMicroseconds() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const ULONGLONG ticks = (ULONGLONG{now.dwHighDateTime} << 32) | now.dwLowDateTime;
    return static_cast<long long>((ticks - 116444736000000000ULL) / 10);
}

// The start-up measurement (bench/startup-wine.sh): the time of the first paint on standard
// output, then the main form closed as by the user, so that the run ends the way a real one does.
void ReportFirstPaintAndClose() {
    std::printf("first-paint-us %lld\n", UnixMicroseconds());
    std::fflush(stdout);
    if (TForm* main = Application.MainForm())
        main->Close();
}

} // namespace

// Keyboard messages go through the form's accelerators, then the dialog manager
// (IsDialogMessage: Tab, Shift+Tab, Return, arrow keys), before the window gets them.
bool PreTranslate(MSG& message) {
    Win32FormPeer* form = Win32FormPeer::OfWindow(message.hwnd);
    if (!form || !form->Window())
        return false;
    if (form->Accelerators() &&
        TranslateAcceleratorW(form->Window(), form->Accelerators(), &message))
        return true;
    // Esc closes a tool window whatever control has the focus: a multi-line edit control asks
    // for every key (DLGC_WANTALLKEYS), so the dialog manager alone would not pass it on.
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE && form->PressedEscape())
        return true;
    return IsDialogMessageW(form->Window(), &message) != FALSE;
}

namespace {

class Win32WidgetSystem final : public TWidgetSystem {
public:
    void Initialize(const TApplicationInfo&) override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        Win32FormPeer::RegisterWindowClass();
        RegisterPictureClass();
        FormatSettings.DecimalSeparator = SystemDecimalSeparator();
    }

    std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) override {
        return std::make_unique<Win32FormPeer>(form);
    }

    std::unique_ptr<TControlPeer> CreateControlPeer(TControl& control, TFormPeer& form) override {
        return CreateWin32ControlPeer(control, static_cast<Win32FormPeer&>(form));
    }

    void Run(TForm& mainForm) override {
        if (QuitAfterFirstPaint())
            SetFirstPaintHook(ReportFirstPaintAndClose);
        if (auto* peer = mainForm.Peer())
            peer->Show();
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (PreTranslate(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    void ShowMessage(TForm* owner, const String& caption, const String& text,
                     TMessageKind kind) override {
        const HWND ownerWindow = owner ? WindowOf(*owner) : nullptr;
        // MessageBox disables its owner while it is up; the focus comes back through the
        // owner's WM_ACTIVATE, and is set again here for owners that were not active.
        const HWND focus = GetFocus();
        MessageBoxW(ownerWindow, Widen(text).c_str(), Widen(caption).c_str(),
                    MB_OK | IconFor(kind));
        if (focus && IsWindow(focus))
            SetFocus(focus);
    }

    void ShowException(const std::exception& error) override {
        MessageBoxW(nullptr, Widen(error.what()).c_str(), L"Tarvok", MB_OK | MB_ICONERROR);
    }

    bool Print(TForm* owner, const TPrintJob& job) override {
        return PrintWithDialog(owner ? WindowOf(*owner) : nullptr, job);
    }

    TSaveChangesAnswer AskSaveChanges(TForm* owner, const String& caption,
                                      const String& text) override {
        return AskSaveChangesWin32(owner ? WindowOf(*owner) : nullptr, caption, text);
    }

    std::optional<String> AskFileName(TForm* owner, const TFileDialogOptions& options) override {
        return AskFileNameWin32(owner ? WindowOf(*owner) : nullptr, options);
    }

    // The narrow argv holds the arguments in the ANSI code page, which cannot spell every file
    // name: the wide command line is read instead. With no arguments there is nothing to read,
    // and the shell library is not loaded.
    std::vector<String> Arguments(int argc, const char* const* /*argv*/) override {
        return argc > 1 ? WideArguments() : std::vector<String>{};
    }
};

} // namespace
} // namespace vcl::win32

namespace vcl {

TWidgetSystem& WidgetSystem() {
    static win32::Win32WidgetSystem system;
    return system;
}

} // namespace vcl
