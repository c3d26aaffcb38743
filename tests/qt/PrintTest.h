// The printing tests' slots. Kept apart from the tests so that moc reads Qt headers only.
#pragma once

#include <QObject>

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageCarriesHeadingDesignListDateAndNeutralZone();
    void pageDrawsTheSectionOutlineToScale();
    void everyLineOfTheLargestDesignIsPrinted();
    void failedPrintingLeavesTheFolderAsItWas_data();
    void failedPrintingLeavesTheFolderAsItWas();
    void printingReplacesAFileAndKeepsItsPermissions();
    void newFileFollowsTheUmask_data();
    void newFileFollowsTheUmask();
};
