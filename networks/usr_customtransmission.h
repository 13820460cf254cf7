#pragma once
// "Custom Transmission Lines": the conductor spacing of an open-wire line
// that gives the required impedance.
#include "UserPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TUserCustomTransmission : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserCustomTransmission(QWidget* owner);

private:
    void rgctl_userClick();
    void edCTL_diExit();
    void btnComputeClick();

    QLineEdit* edCTL_zo;
    RadioGroup* rgctl_user;
    QLabel* lblctl_dia;
    QLineEdit* edCTL_di;
    QPushButton* btnCompute;
    QLabel* lblCTL_zo;
    QLabel* lblCTL_di;
    QLabel* lblCTL_sp;

    double D = 0.25; // conductor diameter, inches; that of the first conductor type
};
