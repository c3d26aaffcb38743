/*
 * Builds each window test's real TForm1 on the Qt backend and supplies what the tests share:
 * showing the window, the outline image and the answering of modal windows. The first fixture in
 * the process initializes the widget system, and every fixture creates its own form and window.
 * ModalWatcher polls on a timer, records each new modal widget and hands it to an Answer such as
 * the one Press builds.
 */
#include "WindowFixture.h"

#include "graphics/Pbm.h"
#include "vcl/Platform.h"
#include "vcl/qt/QtBackend.h"

#include <QApplication>
#include <QTest>

#include <utility>

WindowFixture::WindowFixture() {
    // A function-local static, so later fixtures in the same test process skip Initialize.
    static bool initialized = false;
    if (!initialized) {
        vcl::WidgetSystem().Initialize({"Tarvok", "test", ""});
        initialized = true;
    }
    form_ = std::make_unique<TarvokHosei::TForm1>(nullptr);
    form_->CreateWindow();
}

WindowFixture::~WindowFixture() = default;

QWidget* WindowFixture::Window() const {
    return vcl::qt::WidgetOf(*form_);
}

bool WindowFixture::ShowAndActivate() {
    form_->Peer()->Show(); // as Application.Run shows the main form

    Window()->activateWindow();
    // True only when the window was both exposed and made active within QTest's waits.
    return QTest::qWaitForWindowExposed(Window()) && QTest::qWaitForWindowActive(Window());
}

QImage OutlineFixture() {
    // The file must give at least 388 rows of at least 105 characters each.
    const auto rows = tarvok_test::ReadPbmRows(TARVOK_FIXTURE_DIR "/startup_outline.pbm");
    QImage image(105, 388, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '1'
                               ? qRgb(0, 0, 0)
                               : qRgb(255, 255, 255));
    return image;
}

ModalWatcher::ModalWatcher(Answer answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(20);
}

void ModalWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A modal still open from the last poll is neither recorded nor answered a second time.
    if (!modal || modal == last_)
        return;
    last_ = modal;
    Seen seen;
    seen.ClassName = QString::fromLatin1(modal->metaObject()->className());
    seen.ObjectName = modal->objectName();
    seen.Title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.Text = box->text();
        seen.Icon = box->icon();
    }
    seen.Over = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
    seen_.push_back(seen);
    answer_(modal);
}

ModalWatcher::Answer Press(Qt::Key key) {
    return [key](QWidget* modal) { QTest::keyClick(modal, key); };
}
