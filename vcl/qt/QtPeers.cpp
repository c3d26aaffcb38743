/*
 * Puts a Qt widget behind each control through a peer. CreateQtControlPeer picks the peer class
 * from the control's dynamic type, creates the widget under the given parent and names it after
 * the control. Changes made to the control reach the widget through the peer's overridden
 * notifications (text, font, bounds, items, picture). What the user does in the widget goes back
 * into the control through Qt signal connections that call UserEdited, UserPressed, Click or
 * UserSelected. The base peer holds its widget in a QPointer, so its shared calls do nothing once
 * the widget is gone, and deleting the peer deletes the widget.
 */
#include "vcl/qt/QtPeers.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace vcl::qt {

QtControlPeer::~QtControlPeer() {
    // The QPointer reads null once Qt has destroyed the widget elsewhere, for example along with
    // its parent; deleting null does nothing.
    delete widget_.data();
}

void QtControlPeer::FontChanged(const TFont& font) {
    if (widget_)
        widget_->setFont(ToQFont(font));
}

void QtControlPeer::BoundsChanged(const TBounds& bounds) {
    if (widget_)
        widget_->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void QtControlPeer::AccessibleNameChanged(const String& name) {
    // An empty name keeps the widget's current accessible name, such as the one LabelPeer takes
    // from its text.
    if (widget_ && !name.empty())
        widget_->setAccessibleName(ToQString(name));
}

void QtControlPeer::HintChanged(const String& hint) {
    if (widget_)
        widget_->setToolTip(ToQString(hint));
}

void QtControlPeer::SetFocus() {
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool QtControlPeer::Focused() const {
    return widget_ && widget_->hasFocus();
}

double QtControlPeer::DevicePixelRatio() const {
    // With no widget the ratio is 1.0, one device pixel per logical pixel.
    return widget_ ? widget_->devicePixelRatioF() : 1.0;
}

namespace {

class LabelPeer final : public QtControlPeer {
public:
    LabelPeer(TLabel& label, QLabel* widget)
        : QtControlPeer(widget), label_(label), qlabel_(widget) {
        // The label's text is shown as written and is never read as rich-text markup.
        widget->setTextFormat(Qt::PlainText);
    }
    void TextChanged(const String& text) override {
        qlabel_->setText(ToQString(text));
        // The text serves as the accessible name only while the control has no name of its own.
        if (label_.AccessibleName.empty())
            qlabel_->setAccessibleName(ToQString(text));
        AutoSize();
    }
    void FontChanged(const TFont& font) override {
        QtControlPeer::FontChanged(font);
        // A new font changes the text's extent, so the size is worked out again.
        AutoSize();
    }
    void BoundsChanged(const TBounds& bounds) override {
        QtControlPeer::BoundsChanged(bounds);
        // Bounds set from outside are followed by AutoSize, which keeps the new position and puts
        // back the size of the text.
        AutoSize();
    }

private:
    // Labels size themselves to their text and keep their top-left corner, unless they keep
    // their bounds.
    void AutoSize() {
        if (label_.AutoSize)
            qlabel_->resize(qlabel_->sizeHint());
    }
    TLabel& label_;
    QLabel* qlabel_;
};

class EditWidget final : public QLineEdit {
public:
    explicit EditWidget(TEdit& edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {
        // textEdited fires only for the user's edits and not for setText, so text pushed in by
        // TextChanged is not reported back as an edit.
        connect(this, &QLineEdit::textEdited, this,
                [this](const QString& text) { edit_.UserEdited(FromQString(text)); });
        connect(this, &QLineEdit::returnPressed, this, [this] { edit_.UserPressed('\r'); });
    }

private:
    TEdit& edit_;
};

class EditPeer final : public QtControlPeer {
public:
    EditPeer(QLineEdit* widget) : QtControlPeer(widget), edit_(widget) {}
    void TextChanged(const String& text) override {
        const QString qtext = ToQString(text);
        // Text equal to what is shown is not set again, because setText would move the cursor to
        // the end and clear the undo history.
        if (edit_->text() != qtext)
            edit_->setText(qtext);
    }
    std::optional<String> CurrentText() const override { return FromQString(edit_->text()); }
    void SelectAll() override { edit_->selectAll(); }
    void ReadOnlyChanged(bool readOnly) override { edit_->setReadOnly(readOnly); }

private:
    QLineEdit* edit_;
};

class MemoPeer final : public QtControlPeer {
public:
    // across_ is true only for BothWhenNeeded without word wrap; wrapped lines never grow wider
    // than the view.
    MemoPeer(TMemo& memo, QPlainTextEdit* widget)
        : QtControlPeer(widget), memo_(widget),
          across_(memo.ScrollBars == TScrollStyle::BothWhenNeeded && !memo.WordWrap) {
        // Long lines wrap unless each line stays one line; Tab moves the focus on.
        widget->setLineWrapMode(memo.WordWrap ? QPlainTextEdit::WidgetWidth
                                              : QPlainTextEdit::NoWrap);
        widget->setVerticalScrollBarPolicy(
            memo.ScrollBars != TScrollStyle::None ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // The horizontal bar starts off; only UpdateAcross turns it on.
        widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A resized viewport changes the room a line has, so the filter runs UpdateAcross again.
        if (across_)
            widget->viewport()->installEventFilter(&resizeWatch_);
        widget->setTabChangesFocus(true);
        widget->setReadOnly(memo.ReadOnly);
        if (memo.ReadOnly) {
            // Still a stop of the tab chain, selectable by mouse and keyboard (Ctrl+A, Ctrl+C);
            // read-only also refuses drops.
            widget->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
            widget->setFocusPolicy(Qt::StrongFocus);
            widget->setAcceptDrops(false);
        }
        QObject::connect(widget, &QPlainTextEdit::textChanged, widget, [this, &memo] {
            // pushing_ is true while TextChanged sets the text, so the textChanged that follows is
            // not reported as a user edit.
            if (!pushing_)
                memo.UserEdited(FromQString(memo_->toPlainText()));
        });
    }
    void TextChanged(const String& text) override {
        pushing_ = true;
        const QString qtext = ToQString(text);
        memo_->setPlainText(qtext);
        pushing_ = false;
        if (across_) {
            widest_ = 0;
            const QFontMetrics metrics = memo_->fontMetrics();
            // widest_ is the largest pixel width over all lines: lines of 120 and 300 pixels give
            // 300.
            for (const auto& line : QStringView(qtext).split(u'\n'))
                widest_ = std::max(widest_, metrics.horizontalAdvance(line.toString()));
            UpdateAcross();
        }
    }
    void FontChanged(const TFont& font) override {
        QtControlPeer::FontChanged(font);
        if (across_)
            TextChanged(FromQString(memo_->toPlainText()));
    }

private:
    // The horizontal bar shows while a line is wider than the room right of the text's left
    // margin, and only then. Qt's own rule would count the margin at the right too, and show a
    // bar for a row that is wholly in sight.
    void UpdateAcross() {
        const int room =
            memo_->viewport()->width() - static_cast<int>(memo_->document()->documentMargin());
        // Example: a 400-pixel viewport with a 4-pixel margin leaves 396 pixels of room; a widest
        // line of 396 keeps the bar off and one of 397 turns it on.
        const auto policy = widest_ > room ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        // The policy is only set when it changes, so a resize that keeps the same result leaves
        // the bar as it is.
        if (memo_->horizontalScrollBarPolicy() != policy)
            memo_->setHorizontalScrollBarPolicy(policy);
    }
    class ResizeWatch final : public QObject {
    public:
        explicit ResizeWatch(MemoPeer& peer) : peer_(peer) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Resize)
                peer_.UpdateAcross();
            // The base result is returned, so the resize event still reaches the viewport.
            return QObject::eventFilter(watched, event);
        }

    private:
        MemoPeer& peer_;
    };
    QPlainTextEdit* memo_;
    bool across_;
    int widest_ = 0;
    ResizeWatch resizeWatch_{*this};
    bool pushing_ = false;
};

// Enter and keypad Enter press a focused button, as Space does: a window with no default button
// would otherwise pass them on to nothing.
class ButtonWidget final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // The keypad modifier is masked out so keypad Enter counts; Enter with Shift, Ctrl or Alt
        // goes on to QPushButton.
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Holding Enter down clicks once, not once for each repeat.
            if (!event->isAutoRepeat())
                click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

class ButtonPeer final : public QtControlPeer {
public:
    ButtonPeer(TButton& button, QPushButton* widget) : QtControlPeer(widget), button_(widget) {
        // clicked fires for a mouse click, for Space and for the Enter handling in ButtonWidget,
        // and each reaches button.Click.
        QObject::connect(widget, &QPushButton::clicked, widget, [&button] { button.Click(); });
    }
    void TextChanged(const String& text) override { button_->setText(ToQString(text)); }

private:
    QPushButton* button_;
};

// Shows the picture's bitmap at its top-left corner, one bitmap pixel per device pixel.
class PictureWidget final : public QWidget {
public:
    PictureWidget(TImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const TBitmap* bitmap = image_.Picture();
        if (!bitmap)
            return;
        // The QImage wraps the bitmap's own memory as 32-bit RGB rows of BytesPerLine bytes each,
        // without copying it.
        const QImage view(reinterpret_cast<const uchar*>(bitmap->Bits()), bitmap->Width(),
                          bitmap->Height(), static_cast<qsizetype>(bitmap->BytesPerLine()),
                          QImage::Format_RGB32);
        QImage shown = view;
        // With the ratio set, the image covers width divided by ratio logical pixels: a 200-pixel
        // bitmap at ratio 2 covers 100.
        shown.setDevicePixelRatio(devicePixelRatioF());
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), shown);
    }

private:
    TImage& image_;
};

class ImagePeer final : public QtControlPeer {
public:
    explicit ImagePeer(QWidget* widget) : QtControlPeer(widget) {}
    // The repaint reads image_.Picture() again, so the new bitmap is shown.
    void PictureChanged() override { Widget()->update(); }
};

// A drop-down list of fixed items; only the user's choices are passed on.
class ComboBoxPeer final : public QtControlPeer {
public:
    ComboBoxPeer(TComboBox& combo, QComboBox* widget) : QtControlPeer(widget), combo_(widget) {
        // With editing off there is no typed text, only a choice of items.
        widget->setEditable(false);
        // activated fires only when the user picks an item, not when setCurrentIndex is called, so
        // the two overrides below are not reported back to the control.
        QObject::connect(widget, &QComboBox::activated, widget,
                         [&combo](int index) { combo.UserSelected(index); });
    }
    void ItemsChanged(const TStrings& items, int index) override {
        combo_->clear();
        for (int i = 0; i < items.Count(); ++i)
            combo_->addItem(ToQString(items[i]));
        // An index of -1 leaves no item selected.
        combo_->setCurrentIndex(index);
    }
    void ItemIndexChanged(int index) override { combo_->setCurrentIndex(index); }

private:
    QComboBox* combo_;
};

} // namespace

std::unique_ptr<TControlPeer> CreateQtControlPeer(TControl& control, QWidget* parent) {
    std::unique_ptr<QtControlPeer> peer;
    // The first type that matches decides the peer; a control of any other kind gets nullptr and
    // no widget is created.
    if (auto* label = dynamic_cast<TLabel*>(&control)) {
        peer = std::make_unique<LabelPeer>(*label, new QLabel(parent));
    } else if (auto* edit = dynamic_cast<TEdit*>(&control)) {
        peer = std::make_unique<EditPeer>(new EditWidget(*edit, parent));
    } else if (auto* memo = dynamic_cast<TMemo*>(&control)) {
        peer = std::make_unique<MemoPeer>(*memo, new QPlainTextEdit(parent));
    } else if (auto* button = dynamic_cast<TButton*>(&control)) {
        peer = std::make_unique<ButtonPeer>(*button, new ButtonWidget(parent));
    } else if (auto* image = dynamic_cast<TImage*>(&control)) {
        peer = std::make_unique<ImagePeer>(new PictureWidget(*image, parent));
    } else if (auto* combo = dynamic_cast<TComboBox*>(&control)) {
        peer = std::make_unique<ComboBoxPeer>(*combo, new QComboBox(parent));
    } else {
        return nullptr;
    }
    // The widget carries the control's name, so Qt's object lookups can find it by that name.
    peer->Widget()->setObjectName(ToQString(control.Name));
    return peer;
}

QWidget* WidgetOf(const TControl& control) {
    // A control whose peer is missing or is not a Qt control peer gives nullptr.
    auto* peer = dynamic_cast<QtControlPeer*>(control.Peer());
    return peer ? peer->Widget() : nullptr;
}

} // namespace vcl::qt
