// The window tests' slots. Kept apart from the tests so that moc reads Qt headers only.
#pragma once

#include <QObject>

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsFollowTheDesign_data();
    void controlsFollowTheDesign();
    void windowHasTheDesignedClientAreaColourAndCaption();
    void fontsHaveTheGlyphsOfTheirTexts();
    void fieldsCarryTheirCaptionsForScreenReaders();
    void tabWalksTheDesignedOrderFromTheFirstField();
    void exitButtonEndsTheEventLoop();
    void closeBoxEndsTheEventLoop();
    void pictureShowsTheOutlineAtItsPlace();
    void decimalSeparatorComesFromTheSystemLocale();
};
