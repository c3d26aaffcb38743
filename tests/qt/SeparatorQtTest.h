// The decimal separators of all Qt locales: the slots. Kept apart from the tests so that moc
// reads Qt headers only.
#pragma once

#include <QObject>

class SeparatorQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLocaleSeparatorIsInThePlainTestsTable();
    void everyWrittenTextReadsBackInEveryLocaleSeparator();
    void enterWithNoEditIsAcceptedInEveryLocaleSeparator();
    void enterWithNoEditIsAcceptedInTheSystemLocale();
};
