// The seam between the control objects and a window system: peers and the widget system.
// A backend (headless, Qt, one day native Windows) implements these; window code never sees them.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Dialogs.h"
#include "vcl/Menus.h"
#include "vcl/Printers.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vcl {

class TForm;

// What the program tells the window system about itself.
struct TApplicationInfo {
    String Title;
    String Version;
    String DesktopId; // the desktop entry's name without .desktop
};

// The real widget behind one control. Every call is optional for a backend.
class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    virtual void TextChanged(const String&) {}
    // The text the widget holds now, whoever put it there: typing, pasting, an input method or an
    // assistive tool (AT-SPI, UI Automation) that sets it without a keystroke. std::nullopt where
    // the widget keeps no text of its own (headless) and the control's value stands.
    virtual std::optional<String> CurrentText() const { return std::nullopt; }
    virtual void FontChanged(const TFont&) {}
    virtual void BoundsChanged(const TBounds&) {}
    virtual void AccessibleNameChanged(const String&) {}
    virtual void HintChanged(const String&) {}
    virtual void PictureChanged() {}
    virtual void SetFocus() {}
    virtual bool Focused() const { return false; }
    virtual void SelectAll() {}
    virtual void ReadOnlyChanged(bool) {}
    // A drop-down list's items, and which is chosen (-1: none).
    virtual void ItemsChanged(const TStrings&, int) {}
    virtual void ItemIndexChanged(int) {}
    // Device pixels per design pixel where the control is shown now.
    virtual double DevicePixelRatio() const { return 1.0; }
};

// The real item behind one menu item, made by the form peer when it builds the menu bar.
class TMenuItemPeer {
public:
    virtual ~TMenuItemPeer() = default;
    virtual void CaptionChanged(const String&) {}
    virtual void CheckedChanged(bool) {}
    virtual void EnabledChanged(bool) {}
    // A sub-menu's items were added or removed while the menu bar is up: the peer shows them
    // anew (attaching a peer to each).
    virtual void ItemsChanged() {}
};

// Where a form's window stands, in the window system's screen pixels.
struct TWindowSite {
    TBounds Frame;                     // the window with its frame and title bar
    int ClientLeft = 0, ClientTop = 0; // the client area's top-left corner on the screen
    double Scale = 1.0;                // screen pixels per design pixel
    TBounds WorkArea;                  // the screen it is on, without task bars and panels
};

class TFormPeer {
public:
    virtual ~TFormPeer() = default;
    virtual void CaptionChanged(const String&) {}
    // Called once all control peers exist: the menu bar (TForm::Menu, attaching a peer to each
    // item) unless the window was made with it, the tab chain and the initial focus. The menu
    // bar lies above the client area, which keeps the design's size; the window cannot be made
    // smaller than the two.
    virtual void ControlsReady() {}
    // The order in which the form's controls get their peers. A window system that keeps the
    // tab chain as the order in which windows were made can ask for that order here.
    virtual std::vector<TControl*> CreationOrder(std::vector<TControl*> controls) const {
        return controls;
    }
    virtual void Show() {}
    virtual void Close() {}
    // Where the window stands, at the size it will be shown at; nullopt when the window system
    // cannot tell.
    virtual std::optional<TWindowSite> Site() { return std::nullopt; }
    // Moves the window's frame to this top-left corner on the screen.
    virtual void MoveTo(int /*left*/, int /*top*/) {}
};

// Raised when the window system cannot start (no display, no platform plugin).
class EWidgetSystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TWidgetSystem {
public:
    virtual ~TWidgetSystem() = default;
    // Starts the window system and reads the user's regional settings into FormatSettings.
    virtual void Initialize(const TApplicationInfo& info) = 0;
    virtual std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) = 0;
    virtual std::unique_ptr<TControlPeer> CreateControlPeer(TControl& control, TFormPeer& form) = 0;
    // Shows the main form and dispatches events until it closes.
    virtual void Run(TForm& mainForm) = 0;
    virtual void ShowMessage(TForm* owner, const String& caption, const String& text,
                             TMessageKind kind) = 0;
    // Reports an error that escaped to the entry; must work even when Initialize failed.
    virtual void ShowException(const std::exception& error) = 0;
    // Asks the user where to print and prints the job there. False when the user cancelled.
    // Throws EPrintError when printing failed.
    virtual bool Print(TForm* owner, const TPrintJob& job) = 0;
    // The unsaved-changes question and the file dialogs (Dialogs.h).
    virtual TSaveChangesAnswer AskSaveChanges(TForm* owner, const String& caption,
                                              const String& text) = 0;
    virtual std::optional<String> AskFileName(TForm* owner, const TFileDialogOptions& options) = 0;
    // The program's arguments after its name, in UTF-8. POSIX systems hand them over as bytes,
    // UTF-8 in the locales the program supports; a window system with its own wide command line
    // reads that instead.
    virtual std::vector<String> Arguments(int argc, const char* const* argv) {
        std::vector<String> arguments;
        for (int i = 1; i < argc; ++i)
            arguments.emplace_back(argv[i]);
        return arguments;
    }
};

// The widget system of the backend linked into this program.
TWidgetSystem& WidgetSystem();

} // namespace vcl
