// The design-as-document tests' slots on Qt. Kept apart from the tests so that moc reads Qt
// headers only.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class DocumentQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fileMenuIsAsDesigned();
    void closeBoxAsksAndCancelKeepsTheWindow();
    void saveDialogIsJapaneseWithTheDesignFilterAndAddsTheExtension();
    void recentFilesAppearInTheMenuAndReopen();
    void droppedDesignFileOpens();

private:
    QTemporaryDir folder_;
};
