#pragma once
// "LM317 Regulator": the two programming resistors and the output voltage of
// an adjustable regulator, the one left empty found from the other two.
#include "UserPanel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TUserLM317 : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserLM317(QWidget* owner);

private:
    void btnComputeClick();
    void btnClearClick();
    void cboDeviceSelect();
    void showWarning();

    QComboBox* cboDevice;
    QLabel* lblWarning;
    QLineEdit* edR1;
    QLineEdit* edR2;
    QLineEdit* edVolts;
    QPushButton* btnCompute;
    QPushButton* btnClear;
};
