#pragma once
// "Mobile Antenna": the base loading coil of a short HF mobile whip.
#include "MobileAntennaMath.h"
#include "UserPanel.h"

#include <optional>
#include <utility>

class AntennaAnalysis;
class QLabel;
class QLineEdit;
class QPushButton;

class TUserMobile : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserMobile(QWidget* owner);

private:
    void btnComputeClick();
    void clearResults();

    QLineEdit* edFreq;
    QLineEdit* edHeight;
    QLineEdit* edDiameter_R;
    QLineEdit* edDiameter_C;
    QLineEdit* edLength;
    QPushButton* btnCompute;
    QLabel* lblC;
    QLabel* lblxc;
    QLabel* lbll;
    QLabel* lblLength;
    QLabel* lblDiameter;
    QLabel* lblTurns;
    QLabel* lblR;
    AntennaAnalysis* analysis_;

    // The design on screen and the entries it came from, for its NEC-2
    // analysis; none while none is.
    std::optional<std::pair<mobile::Input, mobile::Values>> design_;
};
