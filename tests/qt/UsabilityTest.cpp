// What a new user touches first, in the real window offscreen: the list is for reading, the
// keyboard presses buttons, long lists scroll, the window keeps its design, Qt speaks Japanese.
#include "UsabilityTest.h"

#include "WindowFixture.h"

#include "vcl/Platform.h"
#include "vcl/WindowPlacement.h"
#include "vcl/qt/QtBackend.h"
#include "window/TarvokKaiseki.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

// The room for a row: the list's inside, right of the text's margin.
int TextRoom(QPlainTextEdit* list) {
    return list->viewport()->width() - static_cast<int>(list->document()->documentMargin());
}

QPlainTextEdit* List(const WindowFixture& fixture) {
    return fixture.Find<QPlainTextEdit>("MemoHosei");
}

void Retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

void UsabilityTest::listTakesNoTypingPastingOrDeleting() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    QPlainTextEdit* list = List(fixture);
    const QString before = list->toPlainText();
    list->setFocus();
    list->moveCursor(QTextCursor::End);
    QTest::keyClicks(list, QStringLiteral("1.5"));
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Backspace);
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Delete);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(list->toPlainText(), before);
    QVERIFY(list->isReadOnly());
    QVERIFY(!list->acceptDrops());
    // The control objects keep the computed rows too.
    QCOMPARE(fixture.Form().MemoHosei->Lines.Count(), 14);
}

void UsabilityTest::listCanBeSelectedAndCopiedByKeyboard() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    // Tab reaches the list after 計算.
    fixture.Find("Button3")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), List(fixture));
    QApplication::clipboard()->clear();
    QTest::keyClick(List(fixture), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(List(fixture), Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(copied.size(), 14);
    QCOMPARE(copied.at(9), QStringLiteral("9 : -0.03646 mm"));
}

void UsabilityTest::enterOnAFocusedButtonPressesIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void UsabilityTest::enterOnAFocusedButtonPressesIt() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    Retype(fixture.Find<QLineEdit>("EditHKei"), QStringLiteral("10"));
    auto* calculate = fixture.Find<QPushButton>("Button3");
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(List(fixture)->toPlainText().split(u'\n').size(), 11);
    QCOMPARE(fixture.Find<QLineEdit>("EditHKei")->text(), QStringLiteral("10"));
}

void UsabilityTest::scrollBarOnlyWhileRowsDoNotFit() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    QScrollBar* bar = List(fixture)->verticalScrollBar();
    QVERIFY(!bar->isVisible());
    // A 20 m plate on a mirror of f/0.5 or slower.
    Retype(fixture.Find<QLineEdit>("EditKMH"), QStringLiteral("4000"));
    Retype(fixture.Find<QLineEdit>("EditHKei"), QStringLiteral("1000"));
    QTest::keyClick(fixture.Find("EditHKei"), Qt::Key_Return);
    QCOMPARE(fixture.Form().MemoHosei->Lines.Count(), 1001);
    QTRY_VERIFY(bar->isVisible());
    // The last row can be reached.
    bar->setValue(bar->maximum());
    QVERIFY(bar->maximum() > 0);
    // Back to the start-up design: f/50 is the slowest camera accepted.
    Retype(fixture.Find<QLineEdit>("EditKMH"), QStringLiteral("100"));
    Retype(fixture.Find<QLineEdit>("EditHKei"), QStringLiteral("12.6"));
    QTest::keyClick(fixture.Find("EditHKei"), Qt::Key_Return);
    QTRY_VERIFY(!bar->isVisible());
}

void UsabilityTest::windowGrowsTheListButNeverShrinksBelowItsDesign() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    QWidget* window = fixture.Window();
    QWidget* client = vcl::qt::ClientOf(fixture.Form());
    window->resize(200, 100);
    QTRY_VERIFY(window->width() >= 666);
    QVERIFY(window->height() >= 442 + client->y());
    QCOMPARE(client->size(), QSize(666, 442));
    // Larger, the list takes the extra room; the section and its caption stay at its right.
    window->resize(1000, 800);
    QTRY_COMPARE(window->width(), 1000);
    QCOMPARE(client->pos().x(), 0);
    QCOMPARE(client->size(), QSize(1000, 800 - client->y()));
    const int dy = 800 - client->y() - 442;
    QCOMPARE(List(fixture)->geometry(), QRect(305, 40, 160 + 334, 388 + dy));
    QCOMPARE(fixture.Find("ImageHosei")->geometry(), QRect(512 + 334, 40, 105, 388));
    QCOMPARE(fixture.Find("Label6")->pos(), QPoint(495 + 334, 21));
    QCOMPARE(fixture.Find("Button1")->geometry(), QRect(160, 347, 123, 81));
    // Back at the design's size, everything stands where it did.
    window->resize(666, 442 + client->y());
    QTRY_COMPARE(client->size(), QSize(666, 442));
    QCOMPARE(List(fixture)->geometry(), QRect(305, 40, 160, 388));
    QCOMPARE(fixture.Find("ImageHosei")->geometry(), QRect(512, 40, 105, 388));
}

// Every row is one line at every step; a row wider than the list brings the horizontal scroll
// bar, and only such a row.
void UsabilityTest::aRowIsOneLineAndScrollsAcrossOnlyWhenWider() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    QPlainTextEdit* list = List(fixture);
    QCOMPARE(list->lineWrapMode(), QPlainTextEdit::NoWrap);
    QScrollBar* across = list->horizontalScrollBar();
    const auto widestRow = [list] {
        int widest = 0;
        for (const QString& row : list->toPlainText().split(u'\n'))
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(row));
        return widest;
    };
    // Each row laid out is one line of the list's line height.
    const auto eachRowOneLine = [list] {
        QAbstractTextDocumentLayout* layout = list->document()->documentLayout();
        for (QTextBlock block = list->document()->begin(); block.isValid(); block = block.next())
            if (layout->blockBoundingRect(block).height() >=
                    2 * list->fontMetrics().lineSpacing() ||
                block.layout()->lineCount() != 1)
                return false;
        return true;
    };
    for (const char* step : {"MenuStep10", "MenuStep5", "MenuStep2", "MenuStep1"}) {
        fixture.Window()->findChild<QAction*>(QString::fromLatin1(step))->trigger();
        QApplication::processEvents();
        QVERIFY2(eachRowOneLine(), step);
        // At 1 cm the rows fit; at finer steps rows such as "10.5 : -0.03413 mm" may be a few
        // pixels wider than the design's list, and then the bar lets them be read to the end.
        QCOMPARE(across->isVisible(), widestRow() > TextRoom(list));
        if (QByteArray(step) == "MenuStep10")
            QVERIFY(!across->isVisible());
    }
    // A 20 m plate of a slow mirror in micrometres: rows such as "1000 : -2345.67 µm" are wider
    // than the list.
    fixture.Window()->findChild<QAction*>(QStringLiteral("MenuUnitUm"))->trigger();
    Retype(fixture.Find<QLineEdit>("EditKMH"), QStringLiteral("4000"));
    Retype(fixture.Find<QLineEdit>("EditHKei"), QStringLiteral("1000"));
    QTest::keyClick(fixture.Find("EditHKei"), Qt::Key_Return);
    QTRY_VERIFY(across->isVisible());
    QVERIFY(widestRow() > TextRoom(list));
    QVERIFY(eachRowOneLine());
    // The bar reaches the end of the widest row.
    across->setValue(across->maximum());
    QVERIFY(across->maximum() > 0);
    // A larger window gives the list the room: the bar goes.
    fixture.Window()->resize(1200, fixture.Window()->height());
    QTRY_VERIFY(!across->isVisible());
    QVERIFY(widestRow() <= TextRoom(list));
}

namespace {

QWidget* AnalysisWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("FormKaiseki") && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

// The analysis window opens where the placement rule puts it, beside the main window.
void UsabilityTest::theAnalysisWindowOpensWhereThePlacementRuleSays() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    fixture.Window()->move(0, 0);
    const std::optional<vcl::TWindowSite> main = fixture.Form().Peer()->Site();
    QVERIFY(main);
    QTest::keyClick(fixture.Find("EditKokei"), Qt::Key_I, Qt::ControlModifier);
    QWidget* analysis = AnalysisWindow();
    QVERIFY(analysis);
    // The buttons 印刷, 終了 and 計算 on screen.
    const QPoint origin = vcl::qt::ClientOf(fixture.Form())->mapToGlobal(QPoint(0, 0));
    const vcl::TBounds buttons{origin.x() + 32, origin.y() + 280, 283 - 32, 428 - 280};
    const QRect frame = analysis->frameGeometry();
    const vcl::TBounds expected =
        vcl::PlaceToolWindow({main->Frame, buttons, main->WorkArea}, frame.width(), frame.height());
    QCOMPARE(frame.topLeft(), QPoint(expected.Left, expected.Top));
    // On the test's 1280 × 800 screen there is room at the main window's right.
    QCOMPARE(main->WorkArea, (vcl::TBounds{0, 0, 1280, 800}));
    QCOMPARE(frame.left(), main->Frame.Right());
    QVERIFY(!frame.intersects(fixture.Window()->frameGeometry()));
}

void UsabilityTest::escClosesTheAnalysisWindowWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focused");
    for (const char* name : {"EditHacho", "EditAbbe", "ButtonKaiseki", "MemoKaiseki"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void UsabilityTest::escClosesTheAnalysisWindowWhereverTheFocusIs() {
    QFETCH(QString, focused);
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    QTest::keyClick(fixture.Find("EditKokei"), Qt::Key_I, Qt::ControlModifier);
    QWidget* analysis = AnalysisWindow();
    QVERIFY(analysis);
    analysis->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(analysis));
    auto* control = analysis->findChild<QWidget*>(focused);
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
    QTest::keyClick(control, Qt::Key_Escape);
    QTRY_VERIFY(!analysis->isVisible());
    QVERIFY(fixture.Form().FormKaiseki->Closed());
    // Esc in the main window closes nothing.
    fixture.Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.Window()));
    QTest::keyClick(fixture.Find("EditKokei"), Qt::Key_Escape);
    QVERIFY(fixture.Window()->isVisible());
}

void UsabilityTest::qtsOwnTextsAreJapanese() {
    WindowFixture fixture;
    // The fields' context menu and the message boxes' buttons, as Qt names them.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("貼り付け(&P)"));
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QStringLiteral("Cancel"));
}

void UsabilityTest::menuBarSitsAboveTheClientAndDrivesTheList() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    auto* bar = fixture.Find<QMenuBar>("MenuBar");
    QVERIFY(bar);
    QWidget* client = vcl::qt::ClientOf(fixture.Form());
    QCOMPARE(client->y(), bar->height());
    QStringList menus;
    for (QAction* action : bar->actions())
        menus << action->text();
    QCOMPARE(menus, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("表示(&V)"),
                                 QStringLiteral("製作(&M)"), QStringLiteral("ヘルプ(&H)")}));
    auto* micrometres = fixture.Window()->findChild<QAction*>(QStringLiteral("MenuUnitUm"));
    auto* millimetres = fixture.Window()->findChild<QAction*>(QStringLiteral("MenuUnitMm"));
    QVERIFY(micrometres && millimetres);
    QVERIFY(millimetres->isChecked());
    micrometres->trigger();
    QVERIFY(micrometres->isChecked());
    QVERIFY(!millimetres->isChecked());
    QCOMPARE(List(fixture)->toPlainText().split(u'\n').at(1), QStringLiteral("1 : -0.835 µm"));
    // Choosing the checked item again keeps it checked.
    micrometres->trigger();
    QVERIFY(micrometres->isChecked());
}

void UsabilityTest::ctrlIOpensTheAnalysisWindowBesideTheMain() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    QTest::keyClick(fixture.Find("EditKokei"), Qt::Key_I, Qt::ControlModifier);
    QWidget* analysis = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("FormKaiseki") && window->isVisible())
            analysis = window;
    QVERIFY(analysis);
    QCOMPARE(analysis->windowTitle(), QStringLiteral("解析 - Tarvok"));
    QVERIFY(!analysis->isModal());
    auto* figures = analysis->findChild<QPlainTextEdit*>(QStringLiteral("MemoKaiseki"));
    QVERIFY(figures->isReadOnly());
    QVERIFY(
        figures->toPlainText().contains(QStringLiteral("焦点位置（鏡の頂点から）: 49.7803 cm")));
    // Closing the main window ends the loop even with the analysis window open.
    QTimer::singleShot(0, [&] { fixture.Window()->close(); });
    bool timedOut = false;
    QTimer::singleShot(10000, [&] {
        timedOut = true;
        QApplication::quit();
    });
    vcl::WidgetSystem().Run(fixture.Form());
    QVERIFY(!timedOut);
}

// 製作 > 真空法: the glass is chosen from a drop-down list by keyboard; a preset's E and ν show
// but cannot be typed, the user's own glass takes them.
void UsabilityTest::glassListDrivesTheVacuumWindow() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    auto* vacuumItem = fixture.Window()->findChild<QAction*>(QStringLiteral("MenuVacuum"));
    QVERIFY(vacuumItem);
    vacuumItem->trigger();
    QWidget* vacuum = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("FormShinku") && window->isVisible())
            vacuum = window;
    QVERIFY(vacuum);
    QCOMPARE(vacuum->windowTitle(), QStringLiteral("真空法 - Tarvok"));
    auto* glass = vacuum->findChild<QComboBox*>(QStringLiteral("ComboGlass"));
    auto* young = vacuum->findChild<QLineEdit*>(QStringLiteral("EditYoung"));
    auto* figures = vacuum->findChild<QPlainTextEdit*>(QStringLiteral("MemoShinku"));
    QVERIFY(glass && young && figures);
    QCOMPARE(glass->count(), 6);
    QCOMPARE(glass->currentText(), QStringLiteral("ホウケイ酸クラウン（BK7 系）"));
    QVERIFY(young->isReadOnly());
    QVERIFY(figures->toPlainText().contains(QStringLiteral("差圧: 219.559 kPa")));

    QTest::keyClick(glass, Qt::Key_Down);
    QCOMPARE(glass->currentText(), QStringLiteral("ホワイトクラウン（B270 系）"));
    QCOMPARE(young->text(), QStringLiteral("71.1"));
    QVERIFY(!figures->toPlainText().contains(QStringLiteral("差圧: 219.559 kPa")));

    QTest::keyClick(glass, Qt::Key_End);
    QCOMPARE(glass->currentText(), QStringLiteral("ユーザー定義"));
    QVERIFY(!young->isReadOnly());
}

QTEST_MAIN(UsabilityTest)
