// The design as a document in the real window, offscreen: the ファイル menu as designed, the
// unsaved-changes question on the close box with its three buttons, the save dialog (Japanese,
// the design filter, the extension added), the recent files' sub-menu following the list and
// reopening a file, and a design file dropped on the window.
#include "DocumentQtTest.h"

#include "WindowFixture.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Answers a file dialog by entering `path` into its name field (as an input method does: QTest
// types Latin-1 only) and pressing Return, as a user does.
ModalWatcher::Answer TypePath(const QString& path) {
    // The watcher calls this answer for each modal window it sees. Anything other than a file
    // dialog is logged with its title, plus a message box's text, and then dismissed with Escape,
    // so the window closes instead of waiting for input.
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            qWarning("unexpected modal window: %s", qPrintable(modal->windowTitle()));
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                qWarning("  %s", qPrintable(box->text()));
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        // The name field is found by its object name; the dialog's other widgets are not touched.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Typed once the dialog has listed its folder (listing selects the proposed name again),
        // and after the watcher's poll, so that it sees a box the dialog may raise.
        QTimer::singleShot(300, name, [name, path] {
            name->setFocus();
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
    };
}

// findChild searches recursively by default, so one lookup under the menu bar reaches actions
// inside sub-menus too; it yields null when no action has that name.
QAction* Action(const WindowFixture& fixture, const char* name) {
    return fixture.Find<QMenuBar>("MenuBar")->findChild<QAction*>(QLatin1String(name));
}

// Ctrl+A selects the whole field first, so the typed text replaces the old value instead of being
// appended. Keystrokes, unlike setText, pass through the field's own edit handling as a user's
// typing does.
void Retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

} // namespace

void DocumentQtTest::initTestCase() {
    // Every test writes inside this folder, so nothing else can run if it could not be made.
    QVERIFY(folder_.isValid());
    // The settings file (recent files) in the test's own folder, never the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("config"))));
}

// Each entry is flattened to "text|shortcut" and each separator to "-", so one QCOMPARE checks the
// whole menu, its order included. An entry with no shortcut ends in a bare "|".
void DocumentQtTest::fileMenuIsAsDesigned() {
    WindowFixture fixture;
    QMenu* file = fixture.Find<QMenu>("MenuFile");
    QVERIFY(file);
    QStringList shown;
    for (QAction* action : file->actions())
        shown << (action->isSeparator()
                      ? QStringLiteral("-")
                      : action->text() + QLatin1Char('|') + action->shortcut().toString());
    const QStringList expected = {
        QStringLiteral("新規(&N)|Ctrl+N"),
        QStringLiteral("開く(&O)...|Ctrl+O"),
        QStringLiteral("上書き保存(&S)|Ctrl+S"),
        QStringLiteral("名前を付けて保存(&A)...|Ctrl+Shift+S"),
        QStringLiteral("-"),
        QStringLiteral("CSV に書き出す(&E)...|"),
        QStringLiteral("-"),
        QStringLiteral("最近使ったファイル(&R)|"),
        QStringLiteral("-"),
        QStringLiteral("印刷(&P)...|Ctrl+P"),
        QStringLiteral("-"),
        QStringLiteral("終了(&X)|"),
    };
    QCOMPARE(shown, expected);
    // The caption list above only shows the recent-files entry's text; this checks that its
    // sub-menu object exists as well.
    QVERIFY(fixture.Find<QMenu>("MenuRecent"));
}

void DocumentQtTest::closeBoxAsksAndCancelKeepsTheWindow() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    // An edit marks the design unsaved, which the title shows as a leading "*". The close below
    // then has a change to ask about.
    Retype(fixture.Find<QLineEdit>("EditHKei"), QStringLiteral("10"));
    QCOMPARE(fixture.Window()->windowTitle(), QStringLiteral("*Tarvok"));
    QStringList buttons;
    {
        // The answer records every push button's text before pressing Escape, which is expected to
        // act as キャンセル.
        ModalWatcher watcher([&buttons](QWidget* modal) {
            for (auto* button : modal->findChildren<QPushButton*>())
                buttons << button->text();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // The watcher is scoped by the braces, so it is gone before the second close, which
        // installs its own answer.
        fixture.Window()->close();
        QCOMPARE(watcher.Modals().size(), std::size_t{1});
        QCOMPARE(watcher.Modals()[0].ObjectName, QStringLiteral("TarvokQuestion"));
        QCOMPARE(watcher.Modals()[0].Text, QStringLiteral("変更を保存しますか？"));
    }
    // Both lists are sorted because only the set of buttons is checked, not their order on screen.
    buttons.sort();
    QStringList expected{QStringLiteral("キャンセル"), QStringLiteral("保存"),
                         QStringLiteral("保存しない")};
    expected.sort();
    QCOMPARE(buttons, expected);
    QVERIFY(fixture.Window()->isVisible());
    QVERIFY(!fixture.Form().Closed());
    // This time the button named "DontSave" is pressed, so the close goes through and the form
    // reports itself closed.
    ModalWatcher dontSave([](QWidget* modal) {
        modal->findChild<QPushButton*>(QStringLiteral("DontSave"))->click();
    });
    fixture.Window()->close();
    QVERIFY(fixture.Form().Closed());
    QVERIFY(!fixture.Window()->isVisible());
}

void DocumentQtTest::saveDialogIsJapaneseWithTheDesignFilterAndAddsTheExtension() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    // The name has no extension and contains Japanese and a space; the checks below expect
    // ".tarvok" to be added to it.
    const QString base = folder_.filePath(QStringLiteral("補正板 20cm"));
    QStringList filters;
    QString cancelText;
    // The answer ignores any modal that is not a file dialog. It reads the filters and any button
    // containing キャンセル, then hands the dialog to TypePath's answer.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return;
        filters = dialog->nameFilters();
        for (auto* button : dialog->findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral("キャンセル")))
                cancelText = button->text();
        TypePath(base)(modal);
    });
    Action(fixture, "MenuSaveAs")->trigger();
    QCOMPARE(filters, QStringList{QStringLiteral("Tarvok 設計 (*.tarvok)")});
    QVERIFY2(!cancelText.isEmpty(), "the dialog's buttons are not in Japanese");
    QVERIFY(QFile::exists(base + QStringLiteral(".tarvok")));
    // After saving, the title shows the file's name with no "*".
    QCOMPARE(fixture.Window()->windowTitle(), QStringLiteral("補正板 20cm.tarvok - Tarvok"));
}

void DocumentQtTest::recentFilesAppearInTheMenuAndReopen() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    const QString first = folder_.filePath(QStringLiteral("first.tarvok"));
    const QString second = folder_.filePath(QStringLiteral("second.tarvok"));
    {
        // The two saves use different settings. Reopening the first file can then be seen in
        // MenuStep2 being checked again.
        Action(fixture, "MenuStep2")->trigger();
        // Each watcher lives only in its own block, so it answers only its own save.
        ModalWatcher watcher(TypePath(first));
        Action(fixture, "MenuSaveAs")->trigger();
    }
    {
        Action(fixture, "MenuStep10")->trigger();
        ModalWatcher watcher(TypePath(second));
        Action(fixture, "MenuSaveAs")->trigger();
    }
    QMenu* recent = fixture.Find<QMenu>("MenuRecent");
    QVERIFY(recent->menuAction()->isEnabled());
    QStringList captions;
    for (QAction* action : recent->actions())
        captions << action->text();
    QVERIFY2(captions.size() >= 2, qPrintable(captions.join(u'\n')));
    // The list is most recent first, numbered from &1: "second" was saved last, so it comes first.
    QCOMPARE(captions[0], QStringLiteral("&1 ") + second);
    QCOMPARE(captions[1], QStringLiteral("&2 ") + first);
    // Choosing one rebuilds the sub-menu from inside its own action.
    recent->actions()[1]->trigger();
    QCOMPARE(fixture.Window()->windowTitle(), QStringLiteral("first.tarvok - Tarvok"));
    QVERIFY(Action(fixture, "MenuStep2")->isChecked());
    QCoreApplication::processEvents(); // the old actions go
    // After the reopen, "first" has moved to the top of the list.
    QCOMPARE(recent->actions()[0]->text(), QStringLiteral("&1 ") + first);
}

void DocumentQtTest::droppedDesignFileOpens() {
    WindowFixture fixture;
    QVERIFY(fixture.ShowAndActivate());
    const QString path = folder_.filePath(QStringLiteral("dropped.tarvok"));
    {
        // The saved file carries the µm unit, which MenuNew then clears (checked below). The drop
        // must bring the unit back.
        Action(fixture, "MenuUnitUm")->trigger();
        ModalWatcher watcher(TypePath(path));
        Action(fixture, "MenuSaveAs")->trigger();
    }
    Action(fixture, "MenuNew")->trigger();
    QVERIFY(!Action(fixture, "MenuUnitUm")->isChecked());
    QWidget* window = fixture.Window();
    QVERIFY(window->acceptDrops());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint middle = window->rect().center();
    // Both events are sent straight to the window, with no drag session. The enter event must be
    // accepted, as a real drag would otherwise deliver no drop.
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QCOMPARE(window->windowTitle(), QStringLiteral("dropped.tarvok - Tarvok"));
    QVERIFY(Action(fixture, "MenuUnitUm")->isChecked());
}

// QTEST_MAIN provides main(), which makes the application and runs each private slot, with its
// _data rows where it has them.
QTEST_MAIN(DocumentQtTest)
