// What a new user touches first, in the real window offscreen: the list is for reading, the
// keyboard presses buttons, long lists scroll, the window keeps its design, Qt speaks Japanese.
#include "UsabilityTest.h"

#include "WindowFixture.h"

#include "vcl/Platform.h"
#include "vcl/qt/QtBackend.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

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
    Retype(fixture.Find<QLineEdit>("EditHKei"), QStringLiteral("12.6"));
    QTest::keyClick(fixture.Find("EditHKei"), Qt::Key_Return);
    QTRY_VERIFY(!bar->isVisible());
}

void UsabilityTest::windowCannotShrinkBelowItsDesign() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    QWidget* window = fixture.Window();
    QWidget* client = vcl::qt::ClientOf(fixture.Form());
    window->resize(200, 100);
    QTRY_VERIFY(window->width() >= 666);
    QVERIFY(window->height() >= 442 + client->y());
    QCOMPARE(client->size(), QSize(666, 442));
    // Larger, the design stays at the top left.
    window->resize(1000, 800);
    QTRY_COMPARE(window->width(), 1000);
    QCOMPARE(client->pos().x(), 0);
    QCOMPARE(client->size(), QSize(666, 442));
    QCOMPARE(fixture.Find("ImageHosei")->pos(), QPoint(512, 40));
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
                                 QStringLiteral("ヘルプ(&H)")}));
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

QTEST_MAIN(UsabilityTest)
