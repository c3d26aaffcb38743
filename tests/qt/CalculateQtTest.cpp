// 計算 and 印刷 in the real window, offscreen: a refused value is reported in a message box and
// selected for correcting; Ctrl+P asks where to print, cancelling prints nothing, a file chosen
// in the dialog receives the page.
#include "CalculateQtTest.h"

#include "WindowFixture.h"

#include "vcl/SysUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Types a PDF file name into the print dialog's output field, as a user printing to a file
// does, then presses `key`. Qt's own dialog names that field "filename".
ModalWatcher::Answer PrintToFileThenPress(const QString& pdf, Qt::Key key) {
    return [pdf, key](QWidget* modal) {
        if (auto* fileName = modal->findChild<QLineEdit*>(QStringLiteral("filename")))
            fileName->setText(pdf);
        QTest::keyClick(modal, key);
    };
}

// What a refused value must leave alone.
struct WindowState {
    QString List, NeutralZone;
    QStringList Fields;
    QImage Picture;
    friend bool operator==(const WindowState&, const WindowState&) = default;
};

WindowState StateOf(const WindowFixture& fixture, const char* except = "") {
    WindowState state{fixture.Find<QPlainTextEdit>("MemoHosei")->toPlainText(),
                      fixture.Find<QLabel>("LabelN")->text(),
                      {},
                      fixture.Find("ImageHosei")->grab().toImage()};
    for (const char* name : FieldNames)
        if (QLatin1String(name) != QLatin1String(except))
            state.Fields << fixture.Find<QLineEdit>(name)->text();
    return state;
}

// Replaces a field's text as a user does: select it all, delete, type.
void Retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The caption a field is known by: the text of the label that names it.
QString CaptionOf(const WindowFixture& fixture, const QWidget* field) {
    for (QLabel* label : fixture.Window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label->text();
    return {};
}

} // namespace

void CalculateQtTest::initTestCase() {
    // The first window starts the widget system, which reads the machine's decimal separator;
    // the texts these tests type and expect are written with a point.
    WindowFixture starting;
    vcl::FormatSettings.DecimalSeparator = ".";
}

void CalculateQtTest::refusedValueIsReportedThenSelected_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byButton");  // 計算 clicked instead of Enter pressed in the field
    QTest::addColumn<QString>("quoted"); // how the message quotes the value
    QTest::newRow("plate radius, letters") << "EditHKei"
                                           << "abc" << false << "「abc」";
    QTest::newRow("plate radius, letters, 計算") << "EditHKei"
                                                 << "abc" << true << "「abc」";
    QTest::newRow("plate radius zero") << "EditHKei"
                                       << "0" << false << "値 0 ";
    QTest::newRow("plate radius past 1000 cm") << "EditHKei"
                                               << "1000.5" << false << "値 1000.5 ";
    QTest::newRow("plate radius, comma outside a comma locale") << "EditHKei"
                                                                << "12,6" << false << "「12,6」";
    QTest::newRow("aperture alone, letters") << "EditKokei"
                                             << "x" << false << "「x」";
    QTest::newRow("mirror radius far faster than f/0.5") << "EditKMH"
                                                         << "1e-200" << false << "値 1E-200 ";
    QTest::newRow("plate parameter empty") << "EditHP"
                                           << "" << false << "が空です";
    QTest::newRow("plate parameter above 2, 計算") << "EditHP"
                                                   << "2.01" << true << "値 2.01 ";
    QTest::newRow("index of one") << "EditN"
                                  << "1" << false << "値 1 ";
}

void CalculateQtTest::refusedValueIsReportedThenSelected() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, byButton);
    QFETCH(QString, quoted);
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    auto* edit = fixture.Find<QLineEdit>(qPrintable(field));
    const WindowState before = StateOf(fixture, qPrintable(field));
    Retype(edit, typed);
    QCOMPARE(edit->text(), typed);

    ModalWatcher watcher(Press(Qt::Key_Return));
    if (byButton)
        QTest::mouseClick(fixture.Find("Button3"), Qt::LeftButton);
    else
        QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(watcher.Modals().size(), std::size_t{1});
    const ModalWatcher::Seen& box = watcher.Modals().front();
    QCOMPARE(box.ClassName, QStringLiteral("QMessageBox"));
    QCOMPARE(box.ObjectName, QStringLiteral("TarvokMessage"));
    QCOMPARE(box.Title, QStringLiteral("入力の確認"));
    QCOMPARE(box.Icon, QMessageBox::Warning);
    QCOMPARE(box.Over, fixture.Window());
    // The message names the field by its caption and quotes the value.
    QVERIFY2(
        box.Text.startsWith(QStringLiteral("「") + CaptionOf(fixture, edit) + QStringLiteral("」")),
        qPrintable(box.Text));
    QVERIFY2(box.Text.contains(quoted), qPrintable(box.Text));
    QVERIFY(!QApplication::activeModalWidget());

    // Back in the window, the refused text is selected, ready to be typed over.
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(edit->selectedText(), typed);
    QVERIFY(StateOf(fixture, qPrintable(field)) == before);
}

void CalculateQtTest::acceptedValueRecomputesListAndPicture() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    const QImage pictureBefore = fixture.Find("ImageHosei")->grab().toImage();
    auto* plateRadius = fixture.Find<QLineEdit>("EditHKei");
    Retype(plateRadius, QStringLiteral("10"));
    ModalWatcher watcher(Press(Qt::Key_Return));
    QTest::keyClick(plateRadius, Qt::Key_Return);
    QVERIFY(watcher.Modals().empty());

    // depth(i) = (i^4 - k H^2 i^2) / (4 (n - 1) R^3) cm with k = 1.1, H = 10, n = 1.52, R = 100.
    QStringList expected;
    for (int i = 0; i <= 10; ++i) {
        const double mm = (i * i * i * i - 1.1 * 100 * i * i) / (4 * 0.52 * 1e6) * 10;
        expected << QStringLiteral("%1 : %2 mm").arg(i).arg(mm, 0, 'f', 5);
    }
    QCOMPARE(
        fixture.Find<QPlainTextEdit>("MemoHosei")->toPlainText().split(u'\n', Qt::SkipEmptyParts),
        expected);
    QCOMPARE(fixture.Find<QLineEdit>("EditKokei")->text(), QStringLiteral("20"));
    // 10 sqrt(0.55) = 7.416…
    QCOMPARE(fixture.Find<QLabel>("LabelN")->text(), QStringLiteral("中性帯位置  7.42 cm"));
    QVERIFY(fixture.Find("ImageHosei")->grab().toImage() != pictureBefore);
}

void CalculateQtTest::apertureLettersBesideANewPlateRadiusAreRefused() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    const WindowState before = StateOf(fixture, "EditKokei");
    auto* aperture = fixture.Find<QLineEdit>("EditKokei");
    auto* plateRadius = fixture.Find<QLineEdit>("EditHKei");
    Retype(aperture, QStringLiteral("abc"));
    Retype(plateRadius, QStringLiteral("10"));

    ModalWatcher watcher(Press(Qt::Key_Return));
    QTest::keyClick(plateRadius, Qt::Key_Return);

    QCOMPARE(watcher.Modals().size(), std::size_t{1});
    QCOMPARE(watcher.Modals().front().Text,
             QStringLiteral("「主鏡口径（ｃｍ）」の「abc」は数として読めません。\n"
                            "20 以上 200 以下の数（cm）を入力してください。"));
    // The aperture is the field to correct; the new plate radius waits as typed.
    QTRY_VERIFY(aperture->hasFocus());
    QCOMPARE(aperture->selectedText(), QStringLiteral("abc"));
    QCOMPARE(plateRadius->text(), QStringLiteral("10"));
    WindowState after = StateOf(fixture, "EditKokei");
    after.Fields[1] = before.Fields[1]; // the typed plate radius, left as it is
    QVERIFY(after == before);
}

void CalculateQtTest::pastedNumberWithALineBreakIsAccepted() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    auto* plateRadius = fixture.Find<QLineEdit>("EditHKei");
    plateRadius->setFocus();
    plateRadius->selectAll();
    // A cell copied from a spreadsheet ends with a line break.
    QApplication::clipboard()->setText(QStringLiteral("12\n"));
    QTest::keyClick(plateRadius, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(plateRadius->text(), QStringLiteral("12\n")); // the field shows a plain "12"

    ModalWatcher watcher(Press(Qt::Key_Return));
    QTest::keyClick(plateRadius, Qt::Key_Return);
    QVERIFY(watcher.Modals().empty());
    QCOMPARE(plateRadius->text(), QStringLiteral("12"));
    QCOMPARE(fixture.Find<QLineEdit>("EditKokei")->text(), QStringLiteral("24"));
    QCOMPARE(fixture.Find<QPlainTextEdit>("MemoHosei")
                 ->toPlainText()
                 .split(u'\n', Qt::SkipEmptyParts)
                 .size(),
             13);
}

// An assistive tool (AT-SPI's EditableText) or an input method sets the widget's text with no
// keystroke, so no edit is reported: 計算 must read the text as the widget holds it, not write
// back the value the program last knew.
void CalculateQtTest::textSetOnTheWidgetDirectlyIsRead() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    auto* plateRadius = fixture.Window()->findChild<QLineEdit*>(QStringLiteral("EditHKei"));
    QVERIFY(plateRadius);
    {
        const QSignalBlocker noEdits(plateRadius);
        plateRadius->setText(QStringLiteral("10"));
    }
    ModalWatcher watcher(Press(Qt::Key_Return));
    QTest::mouseClick(fixture.Find("Button3"), Qt::LeftButton);
    QVERIFY(watcher.Modals().empty());
    QCOMPARE(plateRadius->text(), QStringLiteral("10"));
    QCOMPARE(fixture.Find<QLineEdit>("EditKokei")->text(), QStringLiteral("20"));
    QCOMPARE(fixture.Find<QLabel>("LabelN")->text(), QStringLiteral("中性帯位置  7.42 cm"));
    QCOMPARE(fixture.Find<QPlainTextEdit>("MemoHosei")
                 ->toPlainText()
                 .split(u'\n', Qt::SkipEmptyParts)
                 .size(),
             11);
}

void CalculateQtTest::ctrlPOpensThePrintDialogAndCancelPrintsNothing() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    const WindowState before = StateOf(fixture);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));

    ModalWatcher watcher(PrintToFileThenPress(pdf, Qt::Key_Escape));
    QTest::keyClick(focused, Qt::Key_P, Qt::ControlModifier);

    // One dialog, the print dialog; no message box follows the cancel.
    QCOMPARE(watcher.Modals().size(), std::size_t{1});
    const ModalWatcher::Seen& dialog = watcher.Modals().front();
    QCOMPARE(dialog.ClassName, QStringLiteral("QPrintDialog"));
    QCOMPARE(dialog.ObjectName, QStringLiteral("TarvokPrintDialog"));
    QCOMPARE(dialog.Over, fixture.Window());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QVERIFY(StateOf(fixture) == before);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
}

void CalculateQtTest::printDialogWritesThePdfChosen() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));

    ModalWatcher watcher(PrintToFileThenPress(pdf, Qt::Key_Return));
    QTest::mouseClick(fixture.Find("Button2"), Qt::LeftButton);

    QCOMPARE(watcher.Modals().size(), std::size_t{1});
    QCOMPARE(watcher.Modals().front().ObjectName, QStringLiteral("TarvokPrintDialog"));
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("page.pdf")});
}

QTEST_MAIN(CalculateQtTest)
