// Fonts: the designs name Windows fonts; Debian has metric clones and IPA fonts for Japanese.
#include "vcl/qt/QtBackend.h"

#include <QFileInfo>
#include <QFontDatabase>

namespace vcl::qt {
namespace {

// Wine's Tahoma (Debian fonts-wine) lies outside fontconfig's search path, so the application
// registers the files itself instead of changing the system's configuration.
constexpr const char* TahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

constexpr const char* MinchoSubstitute = "IPAMincho"; // fonts-ipafont-mincho
constexpr const char* GothicFallback = "IPAGothic";   // fonts-ipafont-gothic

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
}

QStringList FamiliesFor(const String& designName) {
    const QString name = ToQString(designName);
    if (name == QStringLiteral("ＭＳ 明朝"))
        return {QString::fromLatin1(MinchoSubstitute)};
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
