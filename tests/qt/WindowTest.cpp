// The corrector-plate window on Qt, offscreen.
#include "WindowTest.h"

#include "WindowFixture.h"

#include "vcl/Platform.h"
#include "vcl/qt/QtBackend.h"
#include "window/TarvokHoseiDesign.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTest>
#include <QTimer>

using TarvokHosei::ControlKind;
using TarvokHosei::Form1Controls;

namespace {

// Reads the visible text of the widget kinds the design uses. Any other widget gives an empty
// string, and MissingGlyphs finds nothing missing in that.
QString TextOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    return {};
}

// True when some family the font tries has a glyph for every character of the text.
QString MissingGlyphs(const QFont& font, const QString& text) {
    // Collects each non-space character for which no family in the font's list gives a valid raw
    // font that supports it, so an empty result means every character is covered. With an empty
    // family list, every non-space character is returned.
    QString missing;
    for (const QChar ch : text) {
        if (ch.isSpace())
            continue;
        bool found = false;
        for (const QString& family : font.families()) {
            QFont single = font;
            single.setFamilies({family});
            const QRawFont raw = QRawFont::fromFont(single);
            if (raw.isValid() && raw.supportsCharacter(ch)) {
                found = true;
                break;
            }
        }
        if (!found)
            missing += ch;
    }
    return missing;
}

} // namespace

// Adds one data row per designed control, named after the control so that a failure names it. The
// row holds the control's index into Form1Controls.
void WindowTest::controlsFollowTheDesign_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(Form1Controls.size()); ++row)
        QTest::newRow(Form1Controls[static_cast<std::size_t>(row)].Name) << row;
}

// Each row builds a fresh fixture and checks one control's position, size, text and font against
// its design entry.
void WindowTest::controlsFollowTheDesign() {
    QFETCH(int, row);
    const auto& design = Form1Controls[static_cast<std::size_t>(row)];
    WindowFixture fixture;
    QWidget* widget = fixture.Find(design.Name);
    QVERIFY2(widget, design.Name);
    QCOMPARE(widget->pos(), QPoint(design.Left, design.Top));
    if (design.Kind == ControlKind::Label) {
        // Labels size themselves to their text.
        QCOMPARE(widget->size(), widget->sizeHint());
    } else {
        QCOMPARE(widget->size(), QSize(design.Width, design.Height));
    }
    if (design.Kind == ControlKind::Label || design.Kind == ControlKind::Button) {
        // LabelN's text is not compared with its design text.
        if (QLatin1String(design.Name) != QLatin1String("LabelN"))
            QCOMPARE(TextOf(widget), QString::fromUtf8(design.Text));
    }
    if (design.Font) {
        // The design gives font height as a negative number, so a Height of -16 expects a pixel
        // size of 16.
        QCOMPARE(widget->font().pixelSize(), -design.Font->Height);
        QCOMPARE(widget->font().bold(), design.Font->Bold);
        const QString designFamily = QString::fromUtf8(design.Font->Name);
        const QString resolved = QFontInfo(widget->font()).family();
        // This one design family is expected to resolve to IPAMincho; every other design family
        // must resolve to itself.
        if (designFamily == QStringLiteral("ＭＳ 明朝"))
            QCOMPARE(resolved, QStringLiteral("IPAMincho"));
        else
            QCOMPARE(resolved, designFamily);
    }
}

void WindowTest::windowHasTheDesignedClientAreaColourAndCaption() {
    WindowFixture fixture;
    QWidget* window = fixture.Window();
    QWidget* client = vcl::qt::ClientOf(fixture.Form());
    // Size and colour are read from the client widget, and the caption from the top-level window.
    QCOMPARE(client->size(), QSize(666, 442));
    QCOMPARE(window->windowTitle(), QStringLiteral("Tarvok"));
    QCOMPARE(client->palette().color(QPalette::Window), QColor(166, 202, 240));
    const QImage shot = client->grab().toImage();
    // A spot with no control on it: the form's own background.
    QCOMPARE(QColor(shot.pixel(10, 300)), QColor(166, 202, 240));
}

void WindowTest::fontsHaveTheGlyphsOfTheirTexts() {
    WindowFixture fixture;
    for (const auto& design : Form1Controls) {
        QWidget* widget = fixture.Find(design.Name);
        // Every designed control is checked, and a failure's message names the control and the
        // characters it lacks.
        const QString text = TextOf(widget);
        QVERIFY2(
            MissingGlyphs(widget->font(), text).isEmpty(),
            qPrintable(QStringLiteral("%1 lacks glyphs for %2")
                           .arg(QLatin1String(design.Name), MissingGlyphs(widget->font(), text))));
    }
}

void WindowTest::fieldsCarryTheirCaptionsForScreenReaders() {
    WindowFixture fixture;
    for (const auto& caption : TarvokHosei::Form1Captions) {
        auto* label = fixture.Find<QLabel>(caption.Label);
        QWidget* field = fixture.Find(caption.Field);
        // The field's accessible name must be exactly its label's text, and the label must be the
        // field's buddy.
        QCOMPARE(field->accessibleName(), label->text());
        QCOMPARE(label->buddy(), field);
    }
    // Button1 passes whether its accessible name is set or left empty, with the button text
    // standing in for it.
    QCOMPARE(fixture.Find("Button1")->accessibleName().isEmpty()
                 ? qobject_cast<QAbstractButton*>(fixture.Find("Button1"))->text()
                 : fixture.Find("Button1")->accessibleName(),
             QStringLiteral("終了"));
    QCOMPARE(fixture.Find("MemoHosei")->accessibleName(), QStringLiteral("実際の研磨量"));
    QCOMPARE(fixture.Find("ImageHosei")->accessibleName(),
             QStringLiteral("拡大された補正板の断面"));
}

void WindowTest::tabWalksTheDesignedOrderFromTheFirstField() {
    WindowFixture fixture;
    // The focus checks below need the window shown and active.
    QVERIFY(fixture.ShowAndActivate());
    // The first field is entered with its text selected, so typing replaces it.
    auto* first = fixture.Find<QLineEdit>("EditKokei");
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(first->selectedText(), first->text());
    // Down the fields as they stand, then 計算, the list, 印刷 and 終了; Shift+Tab goes back.
    const char* order[] = {"EditKMH",   "EditHKei", "EditHP",  "EditN",    "Button3",
                           "MemoHosei", "Button2",  "Button1", "EditKokei"};
    // The order ends on EditKokei, so the last Tab shows that focus wraps from Button1 back to the
    // first field.
    for (const char* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(expected));
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QCOMPARE(field->selectedText(), field->text());
    }
    // Walks back from the second-to-last entry, because focus now sits on EditKokei. With 9
    // entries, i starts at 7 (Button1) and ends at 0 (EditKMH).
    for (int i = static_cast<int>(std::size(order)) - 2; i >= 0; --i) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 QString::fromLatin1(order[static_cast<std::size_t>(i)]));
    }
}

void WindowTest::exitButtonEndsTheEventLoop() {
    WindowFixture fixture;
    bool clicked = false;
    // Fires only once Run has started the event loop, so the click happens inside that loop.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(fixture.Find("Button1"), Qt::LeftButton);
        clicked = true;
    });
    bool timedOut = false;
    // If the click does not end the loop within 10 seconds, the loop is quit and timedOut fails
    // the test instead of letting it hang.
    QTimer::singleShot(10000, [&] {
        timedOut = true;
        QApplication::quit();
    });
    // Returns once the event loop has ended.
    vcl::WidgetSystem().Run(fixture.Form());
    QVERIFY(!timedOut);
    QVERIFY(clicked);
    QVERIFY(fixture.Form().Closed());
    QVERIFY(!fixture.Window()->isVisible());
}

void WindowTest::closeBoxEndsTheEventLoop() {
    WindowFixture fixture;
    // Closing the top-level window, as a close box does, must also end Run and leave the form
    // closed.
    QTimer::singleShot(0, [&] { fixture.Window()->close(); });
    vcl::WidgetSystem().Run(fixture.Form());
    QVERIFY(fixture.Form().Closed());
}

void WindowTest::pictureShowsTheOutlineAtItsPlace() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    const QImage shot =
        vcl::qt::ClientOf(fixture.Form())->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture's place in the client: 105 by 388 pixels at (512, 40), the size OutlineFixture
    // builds.
    const QImage picture = shot.copy(512, 40, 105, 388);
    const QImage expected = OutlineFixture();
    // Counts every differing pixel, so a failure reports how many pixels differ rather than
    // stopping at the first.
    int differences = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (picture.pixel(x, y) != expected.pixel(x, y))
                ++differences;
    QCOMPARE(differences, 0);
}

void WindowTest::decimalSeparatorComesFromTheSystemLocale() {
    // The test run sets LC_ALL; TARVOK_EXPECT_DECIMAL_SEPARATOR says what that locale uses.
    const QByteArray expected = qEnvironmentVariableIsSet("TARVOK_EXPECT_DECIMAL_SEPARATOR")
                                    ? qgetenv("TARVOK_EXPECT_DECIMAL_SEPARATOR")
                                    : QByteArray(".");
    WindowFixture fixture;
    QCOMPARE(QByteArray::fromStdString(vcl::FormatSettings.DecimalSeparator), expected);
    QCOMPARE(fixture.Find<QLineEdit>("EditHKei")->text(),
             QStringLiteral("12") + QString::fromLatin1(expected) + QStringLiteral("6"));
    QCOMPARE(fixture.Find<QPlainTextEdit>("MemoHosei")->toPlainText().split(u'\n').at(1),
             QStringLiteral("1 : -0") + QString::fromLatin1(expected) + QStringLiteral("00083 mm"));
}

// Creates the QApplication and runs WindowTest's slots in their declared order.
QTEST_MAIN(WindowTest)
