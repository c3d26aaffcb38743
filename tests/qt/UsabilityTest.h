// The slots of the keyboard, list and window-size tests. Kept apart so that moc reads Qt only.
#pragma once

#include <QObject>

class UsabilityTest : public QObject {
    Q_OBJECT

private slots:
    void listTakesNoTypingPastingOrDeleting();
    void listCanBeSelectedAndCopiedByKeyboard();
    void enterOnAFocusedButtonPressesIt_data();
    void enterOnAFocusedButtonPressesIt();
    void scrollBarOnlyWhileRowsDoNotFit();
    void windowGrowsTheListButNeverShrinksBelowItsDesign();
    void aRowIsOneLineAndScrollsAcrossOnlyWhenWider();
    void theAnalysisWindowOpensWhereThePlacementRuleSays();
    void escClosesTheAnalysisWindowWhereverTheFocusIs_data();
    void escClosesTheAnalysisWindowWhereverTheFocusIs();
    void qtsOwnTextsAreJapanese();
    void menuBarSitsAboveTheClientAndDrivesTheList();
    void ctrlIOpensTheAnalysisWindowBesideTheMain();
    void glassListDrivesTheVacuumWindow();
};
