#pragma once
// "RF Toroids": a core's data from the calculator database, a calculator of
// frequency, inductance, capacitance, reactance and turns on that core, and
// the two L networks that match Z1 to a larger Z2 with a coil wound on it.
#include "UserPanel.h"
#include "ToroidMath.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TUserCores : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserCores(QWidget* owner);

private:
    void LoadCoreList();
    void ShowCore(const QString& partNumber);
    void btnCalculateClick();
    void btnClear1Click();
    void btnCalc_LCClick();
    void btnClear_LCClick();

    // The five quantities of calculator 1, in MHz, uH, pF, ohms and turns as
    // typed; writing one shows it with two decimals (three significant
    // digits at least) in its edit.
    struct Quantity {
        QLineEdit* edit;
        long double value;
    };
    Quantity& quantity(toroid::Field field);
    void setQuantity(toroid::Field field, long double value);
    void readQuantity(toroid::Field field, const QString& notNumber);

    QWidget* buildCore();
    QWidget* buildCalculator1();
    QWidget* buildNetwork(bool editable);

    QComboBox* cboCores;
    QLabel* txtPN;
    QLabel* txtAL;
    QLabel* txtOD;
    QLabel* txtID;
    QLabel* txtHT;
    QLabel* txtApp;

    QLabel* lblType1;
    Quantity F1, L1, C1, Z1, T1;
    QPushButton* btnCalculate;
    QPushButton* btnClear1;

    QLabel* lblType2;
    QLineEdit* edf1_lc;
    QLineEdit* edz1_lc;
    QLineEdit* edz2_lc;
    QLineEdit* edl1_lc;
    QLineEdit* edT1_LC;
    QLineEdit* edC1_LC;
    QLabel* lblxl1;
    QLabel* lblxc1;
    QPushButton* btnCalc_LC;
    QPushButton* btnClear_LC;

    QLabel* lblType3;
    QLineEdit* edf1_cl;
    QLineEdit* edz1_cl;
    QLineEdit* edz2_cl;
    QLineEdit* edL1_cl;
    QLineEdit* edt1_cl;
    QLineEdit* edc1_cl;
    QLabel* lblxl_cl;
    QLabel* lblxc_cl;

    // The AL of the core the panel shows, nH per turn squared; 0 while none
    // is chosen (also after the panel is opened again).
    long double coreAL_ = 0;
    void clearNetworks();
};
