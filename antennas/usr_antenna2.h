#pragma once
// "Antenna 2": the length of one of eight wire antennas at each frequency of
// a band the user gives, to read, save or print.
#include "UserPanel.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

class TUserAntenna2 : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserAntenna2(QWidget* owner);

private:
    void rgAnt2TypeClick();
    void gbAnt2UOMClick();
    void enableUserInput();
    void btnAnt2ComputeClick();
    void btnAnt2SaveClick();
    void btnAnt2PrintClick();

    RadioGroup* rgAnt2Type;
    RadioGroup* gbAnt2UOM;
    QGroupBox* gbAnt2UserInput;
    QLineEdit* edAnt2Lower;
    QLineEdit* edAnt2Upper;
    QLineEdit* edAnt2Increment;
    QPushButton* btnAnt2Compute;
    QPushButton* btnAnt2Save;
    QPushButton* btnAnt2Print;
    QTextEdit* edAnt2Results;
};
