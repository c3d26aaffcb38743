// The Qt widget system: starting Qt without handing it the command line, regional settings,
// the message loop and message boxes.
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtForm.h"
#include "vcl/qt/QtPeers.h"
#include "vcl/qt/QtStartup.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace vcl::qt {
namespace {

// For start-up measurements: ends the loop once the window's first paint has been delivered.
class FirstPaintQuitter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

// The window icon, as the program's resources carry it. A window's title bar and task bar need
// only the small image (desktops take the large ones from the installed icon theme), and naming
// the format spares Qt from loading every image plugin to guess it.
void SetWindowIcon() {
    QImageReader reader(QStringLiteral(":/MAINICON-32.png"), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

void QuitAfterFirstPaint(QWidget* window) {
    if (!window)
        return;
    // The picture is the last control to paint: the window is complete once it has.
    QWidget* picture = window->findChild<QWidget*>(QStringLiteral("ImageHosei"));
    QWidget* watched = picture ? picture : window;
    watched->installEventFilter(new FirstPaintQuitter(watched));
}

class QtWidgetSystem final : public TWidgetSystem {
public:
    void Initialize(const TApplicationInfo& info) override {
        StartQt(info);
        InstallJapaneseTranslations();
        SetWindowIcon();
        InstallFonts();
        FormatSettings.DecimalSeparator = SystemDecimalSeparator();
    }

    std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) override {
        // A form owned by another form is a window of its own that stays above its owner.
        QWidget* parent = nullptr;
        if (auto* ownerForm = dynamic_cast<TForm*>(form.Owner()))
            parent = WidgetOf(*ownerForm);
        return std::make_unique<QtFormPeer>(form, parent);
    }

    std::unique_ptr<TControlPeer> CreateControlPeer(TControl& control, TFormPeer& form) override {
        return CreateQtControlPeer(control, static_cast<QtFormPeer&>(form).Window()->Client());
    }

    void Run(TForm& mainForm) override {
        if (auto* peer = mainForm.Peer())
            peer->Show();
        if (qEnvironmentVariableIsSet("TARVOK_QUIT_AFTER_FIRST_PAINT"))
            QuitAfterFirstPaint(WidgetOf(mainForm));
        // Closing the main form ends the loop, whatever other windows are open.
        SetRunningMainForm(&mainForm);
        QApplication::exec();
        SetRunningMainForm(nullptr);
    }

    void ShowMessage(TForm* owner, const String& caption, const String& text,
                     TMessageKind kind) override {
        QWidget* ownerWindow = owner ? WidgetOf(*owner) : nullptr;
        QMessageBox box(IconFor(kind), ToQString(caption), ToQString(text), QMessageBox::Ok,
                        ownerWindow);
        box.setObjectName(QStringLiteral("TarvokMessage"));
        box.exec();
        ReturnActivation(ownerWindow);
    }

    void ShowException(const std::exception& error) override {
        if (qApp) {
            QMessageBox::critical(nullptr, QApplication::applicationName(),
                                  QString::fromUtf8(error.what()));
            return;
        }
        std::fprintf(stderr, "%s\n", error.what());
    }

    bool Print(TForm* owner, const TPrintJob& job) override {
        return QtPrintWithDialog(owner, job);
    }

    TSaveChangesAnswer AskSaveChanges(TForm* owner, const String& caption,
                                      const String& text) override {
        return QtAskSaveChanges(owner, caption, text);
    }

    std::optional<String> AskFileName(TForm* owner, const TFileDialogOptions& options) override {
        return QtAskFileName(owner, options);
    }

private:
    static QMessageBox::Icon IconFor(TMessageKind kind) {
        switch (kind) {
        case TMessageKind::Information:
            return QMessageBox::Information;
        case TMessageKind::Warning:
            return QMessageBox::Warning;
        case TMessageKind::Error:
            return QMessageBox::Critical;
        }
        return QMessageBox::NoIcon;
    }
};

} // namespace

String SystemDecimalSeparator() {
    return FromQString(QLocale::system().decimalPoint());
}

} // namespace vcl::qt

namespace vcl {

TWidgetSystem& WidgetSystem() {
    static qt::QtWidgetSystem system;
    return system;
}

} // namespace vcl
