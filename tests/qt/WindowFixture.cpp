#include "WindowFixture.h"

#include "graphics/Pbm.h"
#include "vcl/Platform.h"
#include "vcl/qt/QtBackend.h"

#include <QTest>

WindowFixture::WindowFixture() {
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
    return QTest::qWaitForWindowExposed(Window()) && QTest::qWaitForWindowActive(Window());
}

QImage OutlineFixture() {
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
