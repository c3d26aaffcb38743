#include "vcl/qt/QtStartup.h"

#include "vcl/qt/QtBackend.h"

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace vcl::qt {
namespace {

// Qt reads its own options (-platform, -display, -style …) from argv. The program takes no
// command line at all, so Qt sees the program name alone; its environment variables still work.
int qtArgc = 1;
char programName[] = "Tarvok";
char* qtArgv[] = {programName, nullptr};

QApplication* application = nullptr;
bool starting = false;
std::vector<std::string> heldMessages;
QtMessageHandler previousHandler = nullptr;

std::string DisplayName() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return "platform \"" + platform.toStdString() + "\"";
    const QByteArray display = qgetenv("DISPLAY");
    return "display \"" + display.toStdString() + "\"";
}

// While Qt starts, its chatter is held back: if the display cannot be opened Qt ends the process
// with qFatal, and the user should see one clear line, not a core dump. Qt's own reasons follow
// it, indented, for whoever has to find out why a display that is there refused the connection.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && starting) {
        std::fprintf(stderr,
                     "Tarvok: cannot open the %s; start an X server (for example under xvfb-run) "
                     "or set DISPLAY to a running one.\n",
                     DisplayName().c_str());
        for (const std::string& message : heldMessages)
            std::fprintf(stderr, "  Qt: %s\n", message.c_str());
        std::fprintf(stderr, "  Qt: %s\n", text.toStdString().c_str());
        std::fflush(stderr);
        _exit(1);
    }
    if (starting) {
        heldMessages.push_back(text.toStdString());
        return;
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

// The window is Japanese in every locale, so Qt's own texts (the print dialog and its warnings,
// message box buttons, the fields' context menus) are too. Debian's qt6-translations-l10n
// carries them; without it Qt's built-in English stays, silently.
void InstallJapaneseTranslations() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    auto* translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

namespace {

bool DisplayConfigured() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

void StartQt(const TApplicationInfo& info) {
    if (qApp)
        return;
    if (!DisplayConfigured())
        throw EWidgetSystemError("Tarvok: no display to open (DISPLAY is not set); start it in a "
                                 "desktop session, under xvfb-run, or set DISPLAY.");
    QCoreApplication::setApplicationName(ToQString(info.Title));
    QCoreApplication::setApplicationVersion(ToQString(info.Version));
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
    starting = true;
    // The application object lives until the process ends, like the window system: forms and
    // their widgets may still be freed after main returns.
    application = new QApplication(qtArgc, qtArgv);
    starting = false;
    QGuiApplication::setApplicationDisplayName(ToQString(info.Title));
    if (!info.DesktopId.empty())
        QGuiApplication::setDesktopFileName(ToQString(info.DesktopId));
    qInstallMessageHandler(previousHandler);
    for (const std::string& message : heldMessages)
        std::fprintf(stderr, "%s\n", message.c_str());
    heldMessages.clear();
}

} // namespace vcl::qt
