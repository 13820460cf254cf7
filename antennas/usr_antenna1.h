#pragma once
// "Antenna 1": lengths of a vertical antenna over the amateur and broadcast
// bands, six frequencies a band, to read, save or print.
#include "UserPanel.h"

class QPushButton;
class QTextEdit;

class TusrAntenna1 : public TUserPanel {
    Q_OBJECT
public:
    explicit TusrAntenna1(QWidget* owner);

private:
    void rgbWaveLenghtClick();
    void rgbMeasureClick();
    void btnAnt1SaveClick();
    void btnAnt1PrintClick();
    void buildTable();

    int antenna_ = 0; // index of the vertical: "1/4 Wave" at creation
    int unit_ = 3;    // index of the unit: feet at creation

    RadioGroup* rgbWaveLenght;
    RadioGroup* rgbMeasure;
    QPushButton* btnAnt1Save;
    QPushButton* btnAnt1Print;
    QTextEdit* Ant1Memo1;
};
