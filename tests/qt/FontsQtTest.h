// The slots of the interface-font tests. Kept apart so that moc reads Qt only.
#pragma once

#include <QObject>

class FontsQtTest : public QObject {
    Q_OBJECT

private slots:
    void menuLettersShowTheirGaps_data();
    void menuLettersShowTheirGaps();
    void japaneseInterfaceFaceIsTheProportionalGothic();
};
