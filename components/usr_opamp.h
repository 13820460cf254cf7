#pragma once
// "Opamps": inverting and non-inverting gain stages, each finding whichever
// of Rin, Rf, Vin and Vout is left empty.
#include "UserPanel.h"

#include "OpAmpMath.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TUserOpAMp : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserOpAMp(QWidget* owner);

private:
    // The controls of one of the two calculators.
    struct Stage {
        QGroupBox* group;
        QLineEdit* edRin;
        QComboBox* cboRin;
        QLineEdit* edRf;
        QComboBox* cboRf;
        QLineEdit* edVin;
        QLineEdit* edVout;
        QLabel* stGain;
        QPushButton* btnCalculate;
        QPushButton* btnClear;
    };
    struct Names {
        const char *group, *title, *rin, *rinCaption, *cboRin, *rf, *cboRf, *vin, *vout, *gain, *calculate, *clear;
    };

    QWidget* buildStage(Stage& s, const Names& names, const char* picture, const char* pictureName);
    void btnInvClick();
    void btnNinvClick();
    void btnClear_invClick();
    void btn_clear_ninvClick();
    void calculateStage(const Stage& s, opamp::Stage stage);
    static void clearStage(const Stage& s);

    Stage inv_{};
    Stage ninv_{};
};
