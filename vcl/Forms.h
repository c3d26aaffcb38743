// Forms (top-level windows built from a design) and the application object that runs them.
// The window system itself comes from the backend linked in (Platform.h).
#pragma once

#include "vcl/Controls.h"
#include "vcl/Menus.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vcl {

class TFormPeer;

// Asked before the form closes; setting CanClose to false keeps it open.
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
// Files dropped on the form, as UTF-8 paths.
using TDropFilesEvent = std::function<void(TObject* Sender, const std::vector<String>& Files)>;

class TForm : public TComponent {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    TNotified<String> Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TColor Color = clWhite;
    TFont Font;
    TNotifyEvent OnCreate;
    // The client area changed size, after the anchored controls followed.
    TNotifyEvent OnResize;
    // Asked whenever the form is about to close: Close, the close box, the window system.
    TCloseQueryEvent OnCloseQuery;
    // Set before the window is made: the window then takes files dropped on it.
    TDropFilesEvent OnDropFiles;
    // The menu bar above the client area, or nullptr. Set before the window is created.
    TMainMenu* Menu = nullptr;

    // The form's controls in creation order (later ones lie above earlier ones).
    std::vector<TControl*> Controls() const;
    template <class T>
    T* Find(const String& name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }

    // Shows a form that is not the main form, without blocking (the main form is shown by
    // Application.Run). A form created with another form as owner stays above that form.
    void Show();
    bool Visible() const { return shown_ && !closed_; }
    // Asks the window system to close the form; closing the main form ends the application,
    // closing another form hides it until it is shown again. OnCloseQuery may refuse.
    void Close();
    bool Closed() const { return closed_; }

    // A form owned by another form: a tool window beside its owner, closed by Esc.
    bool IsToolWindow() const;

    // For the backend, or a test standing in for the window system: the client area now has this
    // size in design pixels. Anchored controls follow the change, then OnResize runs. The design's
    // size (ClientWidth, ClientHeight) is the size at start.
    void ClientResized(int width, int height);
    int ClientAreaWidth() const { return clientAreaWidth_.value_or(ClientWidth); }
    int ClientAreaHeight() const { return clientAreaHeight_.value_or(ClientHeight); }

    // For the application object: give the form and its controls their widgets, then run OnCreate.
    void CreateWindow();
    // For the backend: the window was closed (by Close or by the window system's close box).
    void WindowClosed() { closed_ = true; }
    // For the backend: the window is about to close; false when OnCloseQuery refused.
    bool CloseQuery();
    // For the backend: files were dropped on the window.
    void DropFiles(const std::vector<String>& files);
    TFormPeer* Peer() const { return peer_.get(); }

private:
    void PlaceBesideOwner();
    std::unique_ptr<TFormPeer> peer_;
    std::optional<int> clientAreaWidth_, clientAreaHeight_;
    bool closed_ = false;
    bool shown_ = false;
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    String Title = "Tarvok";
    String Version;
    String DesktopId;
    bool MainFormOnTaskbar = false;
    // The command line after the program's name, in UTF-8 (SetCommandLine).
    std::vector<String> Arguments;

    void Initialize();
    // Reads the program's arguments as the window system hands them over (on Windows its wide
    // command line, not the narrow argv).
    void SetCommandLine(int argc, const char* const* argv);
    // Creates a form of type T into `ref`; the first form created becomes the main form.
    template <class T>
    void CreateForm(T*& ref) {
        ref = Create<T>();
        AdoptForm(*ref);
    }
    TForm* MainForm() const { return mainForm_; }
    // Shows the main form and dispatches events until it closes.
    void Run();
    void ShowException(const std::exception& error);

private:
    void AdoptForm(TForm& form);
    TForm* mainForm_ = nullptr;
};

extern TApplication Application;

} // namespace vcl
