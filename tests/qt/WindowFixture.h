// One small fixture for the window tests: the real TForm1 on the Qt backend, controls found by
// name, and the modal windows that show up answered as a user would.
#pragma once

#include "window/TarvokHosei.h"

#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class WindowFixture {
public:
    // Builds the form as the program does (design, widgets, FormCreate) and shows it.
    WindowFixture();
    ~WindowFixture();

    TarvokHosei::TForm1& Form() { return *form_; }
    QWidget* Window() const;
    template <class T = QWidget>
    T* Find(const char* name) const {
        return Window()->findChild<T*>(QString::fromLatin1(name));
    }
    // Shows the window and waits until it is exposed and active.
    bool ShowAndActivate();

private:
    std::unique_ptr<TarvokHosei::TForm1> form_;
};

// The outline fixture as an image: black where the PBM has 1, white elsewhere.
QImage OutlineFixture();

// The five design fields by object name: aperture, mirror radius, plate radius, k, n.
inline constexpr const char* FieldNames[] = {"EditKokei", "EditKMH", "EditHKei", "EditHP", "EditN"};

// Watches for modal windows while a test drives the window: records each one and answers it as
// a user would, so that the test's key press or click returns.
class ModalWatcher {
public:
    using Answer = std::function<void(QWidget* modal)>;
    struct Seen {
        QString ClassName, ObjectName, Title, Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QWidget* Over = nullptr; // the window it is modal over
    };

    explicit ModalWatcher(Answer answer);
    const std::vector<Seen>& Modals() const { return seen_; }

private:
    void Poll();

    Answer answer_;
    QTimer timer_;
    QPointer<QWidget> last_; // null again once it is gone, though a new box may reuse its address
    std::vector<Seen> seen_;
};

// Answers a modal window by pressing `key` in it.
ModalWatcher::Answer Press(Qt::Key key);
