#pragma once
// "Moxon Antenna": the outline dimensions A to E of a Moxon rectangle.
#include "MoxonMath.h"
#include "UserPanel.h"

#include <array>
#include <optional>

class AntennaAnalysis;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

class TUserMoxon : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserMoxon(QWidget* owner);

private:
    void Button1Click();
    void clearResults();
    // The outline's five dimensions in the four units.
    void showDesign();

    QLineEdit* edFreq;
    RadioGroup* rgUnits;
    QLineEdit* edDiameter;
    QPushButton* Button1;
    // Rows A to E; columns millimetres, inches, feet, metres.
    std::array<std::array<QLabel*, 4>, 5> results_{};
    AntennaAnalysis* analysis_;

    // The design on screen, for its NEC-2 analysis; none while none is.
    std::optional<moxon::Values> design_;
    double designHz_ = 0;
    double designWireMetres_ = 0;
};
