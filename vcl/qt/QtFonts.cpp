// Fonts: the designs name Windows fonts; Debian has metric clones and IPA fonts for Japanese.
// The interface's own font is the platform's, kept from the monospaced Japanese gothic.
#include "vcl/qt/QtBackend.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>

namespace vcl::qt {
namespace {

// Wine's Tahoma (Debian fonts-wine) lies outside fontconfig's search path, so the application
// registers the files itself instead of changing the system's configuration.
constexpr const char* TahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

constexpr const char* MinchoSubstitute = "IPAMincho"; // fonts-ipafont-mincho
// The Japanese interface face (MS UI Gothic), proportional as it is: IPAPGothic, from
// fonts-ipafont-gothic. Its sibling IPAGothic has monospaced half-width Latin letters, too narrow
// for "m" at menu sizes, which then shows as a solid block.
constexpr const char* InterfaceFace = "MS UI Gothic";
constexpr const char* GothicFallback = "IPAPGothic";
// IPAGothic's names: fontconfig gives the Japanese one in a Japanese locale.
const QStringList MonospacedGothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")};

// The application's font (menus, message boxes, Qt's own dialogs) as the platform gives it,
// unless fontconfig resolved it to the monospaced gothic, as it does for a Japanese locale.
void AvoidMonospacedGothic() {
    QFont font = QApplication::font();
    if (!MonospacedGothic.contains(QFontInfo(font).family()))
        return;
    font.setFamilies({QString::fromLatin1(GothicFallback)});
    QApplication::setFont(font);
}

} // namespace

void InstallFonts() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const char* file : TahomaFiles)
        if (QFileInfo::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QString::fromLatin1(MinchoSubstitute));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QString::fromLatin1(GothicFallback));
    QFont::insertSubstitution(QString::fromLatin1(InterfaceFace),
                              QString::fromLatin1(GothicFallback));
    AvoidMonospacedGothic();
}

QStringList FamiliesFor(const String& designName) {
    const QString name = ToQString(designName);
    if (name == QStringLiteral("ＭＳ 明朝"))
        return {QString::fromLatin1(MinchoSubstitute)};
    if (name == QString::fromLatin1(InterfaceFace))
        return {QString::fromLatin1(GothicFallback)};
    // Tahoma has no Japanese glyphs; Qt tries the families in order for each character.
    return {name, QString::fromLatin1(GothicFallback)};
}

QFont ToQFont(const TFont& font) {
    QFont qfont;
    qfont.setFamilies(FamiliesFor(font.Name));
    // A Windows font height of -N is a character (em) size of N pixels.
    qfont.setPixelSize(font.Height < 0 ? -font.Height : (font.Height > 0 ? font.Height : 11));
    qfont.setBold(font.Bold);
    return qfont;
}

} // namespace vcl::qt
