#pragma once
// "SWR": the standing-wave ratio from voltages, currents, powers or impedances.
#include "UserPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TUserSWR : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserSWR(QWidget* owner);

private:
    void rgswr_typeClick();
    void bnt_swr_calcClick();

    RadioGroup* rgswr_type;
    QLabel* lblSWR_Vmax;
    QLabel* lblswr_Vmin;
    QLineEdit* edswr_Vmax;
    QLineEdit* edswr_Vmin;
    QPushButton* bnt_swr_calc;
    QLabel* lblSWR;
};
