// The printed page, offscreen: what poppler reads from the PDF and what it draws.
#include "PrintTest.h"

#include "PrintTools.h"
#include "WindowFixture.h"

#include "vcl/SysUtils.h"
#include "vcl/qt/QtBackend.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::year_month_day PrintDay = 2026y / 12 / 15;

// Where the page puts things, in millimetres from its top-left corner (window/PrintLayout.cpp).
constexpr double SectionLeft = 132, SectionRight = 190, SectionTop = 84, SectionBottom = 190;
constexpr double ZeroDepthLine = SectionLeft + 20; // glass removed lies left of it

constexpr int Dpi = 50;
constexpr int Dark = 128; // grey level below which a pixel counts as ink

double Px(double mm) {
    return mm * Dpi / 25.4;
}

QString OutputDir() {
    QDir().mkpath(QStringLiteral(TARVOK_PRINT_OUTPUT_DIR));
    return QStringLiteral(TARVOK_PRINT_OUTPUT_DIR);
}

QStringList ListLines(const WindowFixture& fixture) {
    return fixture.Find<QPlainTextEdit>("MemoHosei")
        ->toPlainText()
        .split(u'\n', Qt::SkipEmptyParts);
}

// The start-up design: k = 1.1, n = 1.52, H = 12.6 cm, R = 100 cm.
constexpr double k = 1.1, n = 1.52, H = 12.6, R = 100;

// Schmidt's profile in centimetres, worked out here from the formula rather than taken from the
// program.
double Depth(double r) {
    return (r * r * r * r - k * H * H * r * r) / (4 * (n - 1) * R * R * R);
}

// The deepest point is the neutral zone, where the slope is zero: r0 = H sqrt(k / 2).
double DeepestDepth() {
    return Depth(H * std::sqrt(k / 2));
}

// The list runs to the plate radius rounded, 13 cm; the section ends at the plate's edge.
constexpr int LastRow = 13;

// The page scales the deepest point to 5 mm from the flat side (15 mm left of the zero-depth
// line) and the radius 0..H onto the section's height.
constexpr double DeepestOffsetMm = 15;
double OutlineX(double r) {
    return ZeroDepthLine + DeepestOffsetMm * Depth(r) / -DeepestDepth();
}
double OutlineY(double r) {
    return SectionTop + r * (SectionBottom - SectionTop) / H;
}

bool IsInk(const QImage& page, int x, int y) {
    return qGray(page.pixel(x, y)) < Dark;
}

int InkIn(const QImage& page, double leftMm, double topMm, double rightMm, double bottomMm) {
    int ink = 0;
    for (int y = static_cast<int>(Px(topMm)); y <= static_cast<int>(Px(bottomMm)); ++y)
        for (int x = static_cast<int>(Px(leftMm)); x <= static_cast<int>(Px(rightMm)); ++x)
            ink += page.valid(x, y) && IsInk(page, x, y) ? 1 : 0;
    return ink;
}

// The mean column of the ink in pixel row y between two columns; -1 when there is none.
double InkColumn(const QImage& page, int y, int fromX, int toX) {
    double sum = 0;
    int count = 0;
    for (int x = fromX; x <= toX; ++x)
        if (IsInk(page, x, y)) {
            sum += x;
            ++count;
        }
    return count ? sum / count : -1;
}

void PrintShownDesign(WindowFixture& fixture, const QString& pdf) {
    vcl::qt::PrintToPdfFile(fixture.Form().PrintPage(PrintDay), pdf);
}

} // namespace

void PrintTest::initTestCase() {
    // The first window starts the widget system, which reads the machine's decimal separator;
    // the texts these tests expect are written with a point.
    WindowFixture starting;
    vcl::FormatSettings.DecimalSeparator = ".";
}

void PrintTest::pageCarriesHeadingDesignListDateAndNeutralZone() {
    WindowFixture fixture;
    const QString pdf = OutputDir() + QStringLiteral("/startup-page.pdf");
    PrintShownDesign(fixture, pdf);
    const ToolOutput extracted = PdfText(pdf);
    QVERIFY2(extracted.Ok, qPrintable(extracted.Error));
    const QString text = SpacedWords(extracted.Text);
    QCOMPARE(CountPhrase(text, QStringLiteral("シュミット補正板")), 1);
    const QStringList lines = ListLines(fixture);
    QCOMPARE(lines.size(), LastRow + 1);
    for (const QString& line : lines)
        QVERIFY2(CountPhrase(text, line) == 1, qPrintable(line));
    // 12.6 sqrt(0.55) = 9.344…
    QCOMPARE(CountPhrase(text, QStringLiteral("中性帯位置 9.34 cm")), 1);
    QCOMPARE(CountPhrase(text, QStringLiteral("印刷日 2026-12-15")), 1);
    const char* designRows[] = {"主鏡口径（ｃｍ） 25.2", "主鏡球面半径（ｃｍ） 100",
                                "補正板半径（ｃｍ） 12.6", "補正板パラメーター 1.1",
                                "ガラスの屈折率 1.52"};
    for (const char* row : designRows)
        QVERIFY2(CountPhrase(text, QString::fromUtf8(row)) == 1, row);
    // 106 mm of section for 12.6 cm of radius.
    QCOMPARE(CountPhrase(text, QStringLiteral("縮尺 半径 1 cm = 8.413 mm")), 1);
    const QString depthScale = QStringLiteral(" 深さ 1 µm = ");
    const qsizetype at = text.indexOf(depthScale);
    QVERIFY(at >= 0);
    const double mmPerMicrometre = text.mid(at + depthScale.size()).section(u' ', 0, 0).toDouble();
    QVERIFY2(std::abs(mmPerMicrometre - DeepestOffsetMm / (-DeepestDepth() * 1e4)) < 0.001,
             qPrintable(text.mid(at, 40)));
}

void PrintTest::pageDrawsTheSectionOutlineToScale() {
    WindowFixture fixture;
    const QString pdf = OutputDir() + QStringLiteral("/startup-page.pdf");
    const QString png = OutputDir() + QStringLiteral("/startup-page-50dpi.png");
    PrintShownDesign(fixture, pdf);
    const ToolOutput rendered = RenderFirstPage(pdf, Dpi, png);
    QVERIFY2(rendered.Ok, qPrintable(rendered.Error));
    const QImage page(png);
    // pdftoppm rounds the page's size in pixels up.
    QCOMPARE(page.size(), QSize(qCeil(Px(210)), qCeil(Px(297))));

    // The outline: flat side, curve, top and bottom edges, some 300 mm of line at 2 px per mm.
    const int sectionInk =
        InkIn(page, SectionLeft - 1, SectionTop - 1, SectionRight + 1, SectionBottom + 1);
    QVERIFY2(sectionInk > 600, qPrintable(QString::number(sectionInk)));
    // The flat side runs the whole height of the section.
    for (int y = qCeil(Px(OutlineY(0.5))); y <= Px(OutlineY(H - 0.5)); ++y) {
        const int side = qRound(Px(SectionLeft));
        QVERIFY2(IsInk(page, side - 1, y) || IsInk(page, side, y) || IsInk(page, side + 1, y),
                 qPrintable(QStringLiteral("no flat side in row %1").arg(y)));
    }
    // The curve lies where the formula puts it; r = 8 to 10 cm run too close to the flat side.
    for (const double r : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 11.0, 12.0}) {
        const int y = qRound(Px(OutlineY(r)));
        const double column =
            InkColumn(page, y, qRound(Px(SectionLeft)) + 3, qRound(Px(SectionRight)));
        QVERIFY2(std::abs(column - Px(OutlineX(r))) <= 1.5,
                 qPrintable(QStringLiteral("r = %1 cm: curve at column %2, expected %3")
                                .arg(r)
                                .arg(column)
                                .arg(Px(OutlineX(r)))));
    }
    // The rest of the page: heading and list are inked, the right margin is not.
    QVERIFY(InkIn(page, 20, 14, 120, 24) > 50);
    QVERIFY(InkIn(page, 20, 84, 120, 120) > 200);
    QCOMPARE(InkIn(page, 195, 0, 210, 297), 0);
}

void PrintTest::everyLineOfTheLargestDesignIsPrinted() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    auto* plateRadius = fixture.Find<QLineEdit>("EditHKei");
    plateRadius->setFocus();
    plateRadius->selectAll();
    QTest::keyClicks(plateRadius, QStringLiteral("1000"));
    // An f/0.5 mirror: the fastest camera the window accepts for this plate.
    auto* mirrorRadius = fixture.Find<QLineEdit>("EditKMH");
    mirrorRadius->setFocus();
    mirrorRadius->selectAll();
    QTest::keyClicks(mirrorRadius, QStringLiteral("2000"));
    QTest::mouseClick(fixture.Find("Button3"), Qt::LeftButton);
    const QStringList lines = ListLines(fixture);
    QCOMPARE(lines.size(), 1001);

    const QString pdf = OutputDir() + QStringLiteral("/largest-page.pdf");
    PrintShownDesign(fixture, pdf);
    const ToolOutput extracted = PdfText(pdf);
    QVERIFY2(extracted.Ok, qPrintable(extracted.Error));
    const QString text = SpacedWords(extracted.Text);
    QStringList missing;
    for (const QString& line : lines)
        if (CountPhrase(text, line) != 1)
            missing << line;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 10).join(QStringLiteral(" | "))));
    // (1000^4 - 1.1 * 1000^2 * 1000^2) / (4 * 0.52 * 2000^3) cm = -6.0096153846 cm.
    QCOMPARE(CountPhrase(text, QStringLiteral("1000 : -60.09615 mm")), 1);
}

QTEST_MAIN(PrintTest)
