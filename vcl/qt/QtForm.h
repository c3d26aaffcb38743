// The top-level window behind a form. Internal to the Qt backend.
#pragma once

#include "vcl/Platform.h"
#include "vcl/qt/QtBackend.h"

#include <QPointer>
#include <QWidget>

namespace vcl::qt {

class FormWindow final : public QWidget {
public:
    explicit FormWindow(TForm& form);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TForm& form_;
};

class QtFormPeer final : public TFormPeer {
public:
    explicit QtFormPeer(TForm& form);
    ~QtFormPeer() override;
    QWidget* Window() const { return window_; }

    void CaptionChanged(const String& caption) override;
    void ControlsReady() override;
    void Show() override;
    void Close() override;

private:
    TForm& form_;
    QPointer<FormWindow> window_;
};

} // namespace vcl::qt
