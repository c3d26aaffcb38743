// Legible letters in the interface font: "m" and "M" drawn at the menu's size show the background
// between their strokes, in whichever locale the test runs (a Japanese one picks a Japanese
// gothic for the interface).
#include "FontsQtTest.h"

#include "WindowFixture.h"

#include "vcl/qt/QtBackend.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

// `text` drawn black on white in `font`, one pixel per pixel.
QImage Drawn(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    return image;
}

bool Ink(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The most separate strokes any one row of the drawing crosses.
int MostStrokesInARow(const QImage& image) {
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        int strokes = 0;
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image, x, y) && (x == 0 || !Ink(image, x - 1, y)))
                ++strokes;
        most = std::max(most, strokes);
    }
    return most;
}

} // namespace

void FontsQtTest::menuLettersShowTheirGaps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("strokes");
    // "m" has three stems, and two gaps between them; "mm" six stems; "M" two stems with the
    // V between them, which a row through the middle crosses apart from them.
    QTest::newRow("m") << QStringLiteral("m") << 3;
    QTest::newRow("mm") << QStringLiteral("mm") << 6;
    QTest::newRow("M") << QStringLiteral("M") << 3;
    QTest::newRow("nm in full-width brackets") << QStringLiteral("（nm）") << 5;
}

void FontsQtTest::menuLettersShowTheirGaps() {
    QFETCH(QString, text);
    QFETCH(int, strokes);
    WindowFixture fixture;
    QMenu menu;
    const QFont font = menu.font();
    const QImage image = Drawn(text, font);
    image.save(QStringLiteral("glyphs-%1.png")
                   .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
    QVERIFY2(MostStrokesInARow(image) >= strokes,
             qPrintable(QStringLiteral("%1 in %2 at %3 px: %4 strokes")
                            .arg(text, QFontInfo(font).family())
                            .arg(QFontInfo(font).pixelSize())
                            .arg(MostStrokesInARow(image))));
}

void FontsQtTest::japaneseInterfaceFaceIsTheProportionalGothic() {
    WindowFixture fixture;
    // The design's Japanese interface face, and the fallback of Tahoma for Japanese text.
    // fontconfig names a family in the locale's language where the font has such a name.
    const QStringList proportional{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};
    QVERIFY(proportional.contains(
        QFontInfo(vcl::qt::ToQFont({"MS UI Gothic", -12, false, vcl::clWindowText})).family()));
    QVERIFY(vcl::qt::FamiliesFor("Tahoma").contains(QStringLiteral("IPAPGothic")));
    const QString interface = QFontInfo(QApplication::font()).family();
    QVERIFY(interface != QStringLiteral("IPAGothic") && interface != QStringLiteral("IPAゴシック"));
}

QTEST_MAIN(FontsQtTest)
