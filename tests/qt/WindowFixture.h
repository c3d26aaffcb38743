// One small fixture for the window tests: the real TForm1 on the Qt backend, controls found by
// name.
#pragma once

#include "window/TarvokHosei.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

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
