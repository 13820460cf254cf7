#pragma once
// "dB Calculator": a gain or loss in dB or percent applied to a power,
// energy or dBm level, recomputed as the user types.
#include "UserPanel.h"

class QComboBox;
class QLabel;
class QLineEdit;

class TUserDB : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserDB(QWidget* owner);

private:
    void edInputChange();
    void edGainExit();
    void cboTypeSelect();
    void cboPowerSelect();
    void recompute();
    void blankResults(const QString& why);

    QLineEdit* edInput;
    QComboBox* cboPower;
    QLineEdit* edGain;
    QComboBox* cboType;
    QLineEdit* edOutput;
    QLabel* lblOutput;
    QLineEdit* edLoss;
    QLabel* lblLoss;
    QLabel* lblK;
    QLabel* lblProblem;
};
