// Qt widgets behind the control objects: one peer class per kind of control.
// Internal to the Qt backend.
#pragma once

#include "vcl/Platform.h"
#include "vcl/qt/QtBackend.h"

#include <QPointer>
#include <QWidget>

namespace vcl::qt {

class QtControlPeer : public TControlPeer {
public:
    explicit QtControlPeer(QWidget* widget) : widget_(widget) {}
    ~QtControlPeer() override;
    QWidget* Widget() const { return widget_; }

    void FontChanged(const TFont& font) override;
    void BoundsChanged(const TBounds& bounds) override;
    void AccessibleNameChanged(const String& name) override;
    void HintChanged(const String& hint) override;
    void SetFocus() override;
    bool Focused() const override;
    double DevicePixelRatio() const override;

private:
    QPointer<QWidget> widget_;
};

class QtFormPeer;

std::unique_ptr<TControlPeer> CreateQtControlPeer(TControl& control, QWidget* parent);

} // namespace vcl::qt
