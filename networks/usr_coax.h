#pragma once
// "Coaxial Cable": the stored data of a chosen cable type, its dielectric
// spelled out and its velocity factor.
#include "UserPanel.h"

class QComboBox;
class QLabel;

class TUserCoax : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserCoax(QWidget* owner);

private:
    void cboCoaxTypeSelect();

    QComboBox* cboCoaxType;
    QLabel* lblcoax_ohms;
    QLabel* lblcoax_diel;
    QLabel* lblcoax_vf;
    QLabel* lblcoax_pf;
    QLabel* lblcoax_od;
    QLabel* lblcoax_db150;
    QLabel* lblcoax_db400;
    QLabel* lblcoax_volts;
    QLabel* lblcoax_shield;
};
