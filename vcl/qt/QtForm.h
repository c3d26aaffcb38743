// The top-level window behind a form: an optional menu bar above a client area of the design's
// size. Internal to the Qt backend.
#pragma once

#include "vcl/Platform.h"
#include "vcl/qt/QtBackend.h"

#include <QPointer>
#include <QWidget>

class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QMenuBar;

namespace vcl::qt {

// The client area: it reports its size to the form, whose anchored controls follow.
class ClientArea final : public QWidget {
public:
    ClientArea(TForm& form, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TForm& form_;
};

class FormWindow final : public QWidget {
public:
    FormWindow(TForm& form, QWidget* parent);
    // The widget the controls live on, at client coordinates.
    QWidget* Client() const { return client_; }
    // Builds the menu bar from the form's menu, when it has one.
    void BuildMenuBar();
    // Shows the items of `parent` in `menu`, attaching a peer to each; items shown before are
    // removed first.
    void ShowItems(QMenu* menu, TMenuItem& parent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void AddItems(QMenu* menu, TMenuItem& parent);
    TForm& form_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
};

class QtFormPeer final : public TFormPeer {
public:
    QtFormPeer(TForm& form, QWidget* parent);
    ~QtFormPeer() override;
    FormWindow* Window() const { return window_; }

    void CaptionChanged(const String& caption) override;
    void ControlsReady() override;
    void Show() override;
    void Close() override;
    std::optional<TWindowSite> Site() override;
    void MoveTo(int left, int top) override;

private:
    TForm& form_;
    QPointer<FormWindow> window_;
};

} // namespace vcl::qt
