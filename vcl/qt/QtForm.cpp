// The top-level window behind a form: menu bar, client area, colour, font, tab chain, close box.
#include "vcl/qt/QtForm.h"

#include "vcl/qt/QtPeers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vcl::qt {
namespace {

const TForm* runningMainForm = nullptr;

QPalette WithWindowColour(QPalette palette, TColor color) {
    palette.setColor(QPalette::Window, ToQColor(color));
    return palette;
}

class MenuItemPeer : public TMenuItemPeer {
public:
    explicit MenuItemPeer(QAction* action) : action_(action) {}
    ~MenuItemPeer() override { *alive_ = false; }
    MenuItemPeer(const MenuItemPeer&) = delete;
    MenuItemPeer& operator=(const MenuItemPeer&) = delete;
    void CaptionChanged(const String& caption) override { action_->setText(ToQString(caption)); }
    void CheckedChanged(bool checked) override { action_->setChecked(checked); }
    void EnabledChanged(bool enabled) override { action_->setEnabled(enabled); }
    // False once the item (and this peer) is gone: a click may free its own item.
    std::shared_ptr<bool> Alive() const { return alive_; }

private:
    QAction* action_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SubMenuPeer final : public MenuItemPeer {
public:
    SubMenuPeer(FormWindow& window, QMenu* menu, TMenuItem& item)
        : MenuItemPeer(menu->menuAction()), window_(window), menu_(menu), item_(item) {}
    void ItemsChanged() override { window_.ShowItems(menu_, item_); }

private:
    FormWindow& window_;
    QMenu* menu_;
    TMenuItem& item_;
};

// The local files among dropped URLs, as UTF-8 paths.
std::vector<String> DroppedFiles(const QMimeData* data) {
    std::vector<String> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.push_back(FromQString(url.toLocalFile()));
    return files;
}

} // namespace

void SetRunningMainForm(const TForm* form) {
    runningMainForm = form;
}

ClientArea::ClientArea(TForm& form, QWidget* parent) : QWidget(parent), form_(form) {}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    form_.ClientResized(event->size().width(), event->size().height());
}

FormWindow::FormWindow(TForm& form, QWidget* parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()), form_(form),
      client_(new ClientArea(form, this)) {
    setObjectName(ToQString(form.Name));
    setWindowTitle(ToQString(form.Caption));
    setPalette(WithWindowColour(palette(), form.Color));
    setAutoFillBackground(true);
    setFont(ToQFont(form.Font));
    // The design gives the client area; the window system adds the frame and picks the place.
    // The client area starts at the design's size and cannot be made smaller; a larger window
    // gives it the extra room, which the anchored controls take.
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setMinimumSize(form.ClientWidth, form.ClientHeight);
    client_->resize(form.ClientWidth, form.ClientHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    if (form.IsToolWindow()) {
        // Esc closes a tool window, wherever the focus is inside it.
        auto* close = new QAction(this);
        close->setObjectName(QStringLiteral("CloseOnEscape"));
        close->setShortcut(QKeySequence(Qt::Key_Escape));
        close->setShortcutContext(Qt::WindowShortcut);
        connect(close, &QAction::triggered, this, &QWidget::close);
        addAction(close);
    }
    setAcceptDrops(static_cast<bool>(form.OnDropFiles));
}

void FormWindow::BuildMenuBar() {
    if (!form_.Menu || menuBar_)
        return;
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    for (TMenuItem* top : form_.Menu->Items()) {
        QMenu* menu = menuBar_->addMenu(ToQString(top->Caption));
        menu->setObjectName(ToQString(top->Name));
        AddItems(menu, *top);
    }
    layout()->setMenuBar(menuBar_);
}

void FormWindow::ShowItems(QMenu* menu, TMenuItem& parent) {
    // The old actions may be the one being triggered now: they go once its signal is done.
    for (QAction* action : menu->actions()) {
        menu->removeAction(action);
        removeAction(action);
        if (QMenu* sub = action->menu())
            sub->deleteLater();
        else if (action->parent() == menu)
            action->deleteLater();
    }
    AddItems(menu, parent);
}

void FormWindow::AddItems(QMenu* menu, TMenuItem& parent) {
    for (TMenuItem* item : parent.Items()) {
        if (item->IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (item->IsSubMenu()) {
            QMenu* sub = menu->addMenu(ToQString(item->Caption));
            sub->setObjectName(ToQString(item->Name));
            sub->menuAction()->setObjectName(ToQString(item->Name));
            sub->menuAction()->setEnabled(item->Enabled);
            AddItems(sub, *item);
            item->AttachPeer(std::make_unique<SubMenuPeer>(*this, sub, *item));
            continue;
        }
        QAction* action = menu->addAction(ToQString(item->Caption));
        action->setObjectName(ToQString(item->Name));
        action->setCheckable(item->RadioItem || item->Checked);
        action->setChecked(item->Checked);
        if (!item->ShortCut.empty()) {
            action->setShortcut(QKeySequence(ToQString(item->ShortCut)));
            // The window's own shortcut, also while the focus is in one of its fields.
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
        action->setEnabled(item->Enabled);
        auto peer = std::make_unique<MenuItemPeer>(action);
        QObject::connect(action, &QAction::triggered, this, [item, action, alive = peer->Alive()] {
            item->Click();
            // Qt toggles a checkable action itself; the item decides what is checked.
            if (*alive)
                action->setChecked(item->Checked);
        });
        item->AttachPeer(std::move(peer));
    }
}

void FormWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (form_.OnDropFiles && !DroppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void FormWindow::dropEvent(QDropEvent* event) {
    const std::vector<String> files = DroppedFiles(event->mimeData());
    if (files.empty())
        return;
    event->acceptProposedAction();
    form_.DropFiles(files);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window system asks as well when the session ends; the form may keep the window open.
    if (!form_.CloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    form_.WindowClosed();
    // Closing the main form ends the program, whatever other windows are open.
    if (&form_ == runningMainForm)
        QCoreApplication::exit(0);
}

QtFormPeer::QtFormPeer(TForm& form, QWidget* parent)
    : form_(form), window_(new FormWindow(form, parent)) {}

QtFormPeer::~QtFormPeer() {
    delete window_.data();
}

void QtFormPeer::CaptionChanged(const String& caption) {
    if (window_)
        window_->setWindowTitle(ToQString(caption));
}

void QtFormPeer::ControlsReady() {
    window_->BuildMenuBar();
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
    // The focus starts in the first control of the tab order.
    if (!chain.empty())
        WidgetOf(*chain.front())->setFocus(Qt::OtherFocusReason);
}

void QtFormPeer::Show() {
    if (!window_)
        return;
    window_->adjustSize();
    // The first field is entered as by the keyboard: its whole text selected, so that typing
    // replaces it.
    if (!window_->isVisible())
        if (auto* edit = qobject_cast<QLineEdit*>(window_->focusWidget()))
            edit->selectAll();
    window_->show();
    if (window_->parentWidget()) {
        window_->raise();
        window_->activateWindow();
    }
}

std::optional<TWindowSite> QtFormPeer::Site() {
    if (!window_)
        return std::nullopt;
    if (!window_->isVisible())
        window_->adjustSize();
    const QScreen* screen = window_->screen();
    if (!screen)
        return std::nullopt;
    // Before a window is first shown the window manager has not framed it: its frame is taken to
    // be as thick as its owner's.
    QRect frame = window_->frameGeometry();
    if (!window_->isVisible())
        if (const QWidget* owner = window_->parentWidget(); owner && owner->isVisible()) {
            const QRect ownerFrame = owner->frameGeometry(), ownerInner = owner->geometry();
            frame.adjust(ownerFrame.left() - ownerInner.left(), ownerFrame.top() - ownerInner.top(),
                         ownerFrame.right() - ownerInner.right(),
                         ownerFrame.bottom() - ownerInner.bottom());
        }
    const QPoint client = window_->Client()->mapToGlobal(QPoint(0, 0));
    const QRect work = screen->availableGeometry();
    return TWindowSite{{frame.x(), frame.y(), frame.width(), frame.height()},
                       client.x(),
                       client.y(),
                       1.0,
                       {work.x(), work.y(), work.width(), work.height()}};
}

void QtFormPeer::MoveTo(int left, int top) {
    // A top-level widget's position is its frame's.
    if (window_)
        window_->move(left, top);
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

QWidget* ClientOf(const TForm& form) {
    auto* peer = dynamic_cast<QtFormPeer*>(form.Peer());
    return peer && peer->Window() ? peer->Window()->Client() : nullptr;
}

} // namespace vcl::qt
