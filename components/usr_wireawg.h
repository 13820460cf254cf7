#pragma once
// "Wire AWG": a copper wire gauge's data from the calculator database, and
// the voltage drop along a length of it.
#include "UserPanel.h"
#include "WireGaugeMath.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

class TUserWireAWG : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserWireAWG(QWidget* owner);

private:
    void cboWireAWGSelect();
    void btnawg_computeClick();

    QComboBox* cboWireAWG;
    QLabel* lblawg_dia_in;
    QLabel* lblawg_dia_mm;
    QLabel* lblawg_mm2;
    QLabel* lblawg_ohmsft;
    QLabel* lblawg_ohmsmt;
    QLabel* lblawg_ampsW;
    QLabel* lblawg_ampsT;
    QLabel* lblawg_freq;
    QLabel* lblawg_force;

    QGroupBox* gbCalc;
    QLineEdit* edawg_V;
    QLineEdit* edawg_I;
    QLineEdit* edawg_L;
    RadioGroup* rgawg_uom;
    QPushButton* btnawg_compute;
    QLabel* lblAWG_drop;
    QLabel* lblawg_vload;
    QLabel* lblawg_warning;

    // The shown gauge's resistance per 1000 ft and ampacities, as the
    // data labels show them; none until a gauge is chosen.
    double ohmsPer1000ft_ = 0;
    wiregauge::Ampacity ampacity_{};
};
