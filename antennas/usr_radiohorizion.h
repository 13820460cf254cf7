#pragma once
// "Radio Horizion": line of sight and service range from an antenna's height.
#include "RadioHorizonMath.h"
#include "UserPanel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TUserRadioHorizion : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserRadioHorizion(QWidget* owner);

private:
    void cboDistanceSelect();
    void cboHeightUnitSelect();
    void btnCalculateClick();
    void btnResetClick();

    // Kept apart from the lists: "Reset" clears the lists' choice, not the
    // units the next calculation uses.
    double heightUnit_ = 1.0;                                // metres per height unit
    double distanceUnit_ = radiohorizon::kKilometre; // metres per distance unit
    QString unitName_;

    QComboBox* cboDistance;
    QLineEdit* edHeight;
    QComboBox* cboHeightUnit;
    QPushButton* btnCalculate;
    QPushButton* btnReset;
    QLabel* lblResult;
};
