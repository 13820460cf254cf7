#pragma once
// "Hentenna": the loop's outside length, height, width and matching section
// for a frequency, in the chosen unit.
#include "HentennaMath.h"
#include "UserPanel.h"

#include <optional>

class AntennaAnalysis;
class QLabel;
class QLineEdit;
class QPushButton;

class TUserHentenna : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserHentenna(QWidget* owner);

private:
    void edFreqExit();
    // False when the field refuses the text it still holds.
    bool frequencyBeingLeft();
    void rgUOMClick();
    void btnComputeClick();
    void ComputeHentenna();
    void clearResults();
    // The design's dimensions in the unit it was computed in.
    void showDesign();

    double Frequency = 0; // MHz, as last left in edFreq
    double UOM = 1.0;     // inches to the chosen unit
    QString unitText_ = QStringLiteral(" in"); // after each dimension, for that unit

    QLineEdit* edFreq;
    RadioGroup* rgUOM;
    QPushButton* btnCompute;
    QLabel* lblLength;
    QLabel* lblHeight;
    QLabel* lblWidth;
    QLabel* lblMatch;
    AntennaAnalysis* analysis_;

    // The design on screen, for its NEC-2 analysis; none while none is.
    std::optional<hentenna::Values> design_;
    double shownUnit_ = 0; // metres per unit shown
    double designHz_ = 0;
};
