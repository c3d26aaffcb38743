// The calculate-and-print tests' slots. Kept apart from the tests so that moc reads Qt headers
// only.
#pragma once

#include <QObject>

class CalculateQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedValueIsReportedThenSelected_data();
    void refusedValueIsReportedThenSelected();
    void acceptedValueRecomputesListAndPicture();
    void apertureLettersBesideANewPlateRadiusAreRefused();
    void pastedNumberWithALineBreakIsAccepted();
    void textSetOnTheWidgetDirectlyIsRead();
    void ctrlPOpensThePrintDialogAndCancelPrintsNothing();
    void printDialogWritesThePdfChosen();
};
