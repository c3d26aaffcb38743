// The top-level window behind a form: client size, colour, font, tab chain and close box.
#include "vcl/qt/QtForm.h"

#include "vcl/qt/QtPeers.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

#include <algorithm>

namespace vcl::qt {

FormWindow::FormWindow(TForm& form) : form_(form) {
    setObjectName(ToQString(form.Name));
    setWindowTitle(ToQString(form.Caption));
    // The design gives the client area; the window system adds the frame and picks the place.
    resize(form.ClientWidth, form.ClientHeight);
    QPalette palette = this->palette();
    const TColor rgb = ColorToRGB(form.Color);
    palette.setColor(QPalette::Window, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(ToQFont(form.Font));
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    form_.WindowClosed();
}

QtFormPeer::QtFormPeer(TForm& form) : form_(form), window_(new FormWindow(form)) {}

QtFormPeer::~QtFormPeer() {
    delete window_.data();
}

void QtFormPeer::CaptionChanged(const String& caption) {
    if (window_)
        window_->setWindowTitle(ToQString(caption));
}

void QtFormPeer::ControlsReady() {
    std::vector<TControl*> chain;
    for (TControl* control : form_.Controls()) {
        QWidget* widget = WidgetOf(*control);
        if (!widget)
            continue;
        if (control->TabOrder)
            chain.push_back(control);
        else if (!dynamic_cast<TMemo*>(control))
            widget->setFocusPolicy(Qt::NoFocus);
        if (auto* label = dynamic_cast<TLabel*>(control); label && label->FocusControl)
            if (auto* qlabel = qobject_cast<QLabel*>(widget))
                qlabel->setBuddy(WidgetOf(*label->FocusControl));
    }
    std::stable_sort(chain.begin(), chain.end(),
                     [](TControl* a, TControl* b) { return *a->TabOrder < *b->TabOrder; });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*chain[i - 1]), WidgetOf(*chain[i]));
    for (const TForm::TShortCut& shortCut : form_.ShortCuts) {
        auto* qshortcut = new QShortcut(QKeySequence(ToQString(shortCut.Keys)), window_);
        qshortcut->setObjectName(ToQString("ShortCut " + shortCut.Keys));
        QObject::connect(qshortcut, &QShortcut::activated, window_,
                         [this, handler = shortCut.Handler] {
                             if (handler)
                                 handler(&form_);
                         });
    }
    // The focus starts in the first control of the tab order.
    if (!chain.empty())
        WidgetOf(*chain.front())->setFocus(Qt::OtherFocusReason);
}

void QtFormPeer::Show() {
    if (window_)
        window_->show();
}

void QtFormPeer::Close() {
    if (window_)
        window_->close();
}

void ReturnActivation(QWidget* owner) {
    if (owner && owner->isVisible() && !owner->isActiveWindow())
        owner->activateWindow();
}

QWidget* WidgetOf(const TForm& form) {
    auto* peer = dynamic_cast<QtFormPeer*>(form.Peer());
    return peer ? peer->Window() : nullptr;
}

} // namespace vcl::qt
