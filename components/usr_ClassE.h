#pragma once
// "Class E Amplifier": the load resistance, shunt and series resonator
// components, RF choke and 50-ohm pi output network with its
// second-harmonic trap.
#include "UserPanel.h"

#include "ClassEMath.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TUserClassE : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserClassE(QWidget* owner);

private:
    void btnCalcClick();
    QLineEdit* entry(classe::Field field) const;

    QLineEdit* txtPower;
    QLineEdit* txtSupplyVoltage;
    QLineEdit* txtQ;
    QLineEdit* txtSatVolt;
    QLineEdit* txtRDS;
    QLineEdit* txtFreq;
    QLineEdit* txtCoss;
    QLineEdit* txtNumDev;
    QPushButton* btnCalc;
    QLabel* RL;
    QLabel* TotalC;
    QLabel* C1;
    QLabel* C2;
    QLabel* L2;
    QLabel* C3;
    QLabel* C4;
    QLabel* C5;
    QLabel* L3;
    QLabel* L1;
};
