#pragma once
// "Yagi Antenna": a four-element wide-band Yagi scaled to a frequency, its
// element lengths and spacings in the chosen unit.
#include "UserPanel.h"
#include "YagiMath.h"

#include <optional>

class AntennaAnalysis;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TUserYagi : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserYagi(QWidget* owner);

private:
    void Button1Click();
    void cboUOMSelect();
    void calculateYagi();
    void clearResults();
    // The design's dimensions in the unit it was computed in.
    void showDesign();

    long double U; // chosen units per metre
    QString unitText_ = QStringLiteral(" ft"); // after each length, for that unit

    QLineEdit* edFreq;
    QComboBox* cboUOM;
    QCheckBox* chkTuneReflector;
    QPushButton* Button1;
    QLabel* lblRef;
    QLabel* lblDri;
    QLabel* lblDir1;
    QLabel* lblDir2;
    QLabel* LBLd1;
    QLabel* LBLd2;
    QLabel* lblD3;
    QLabel* lblBoom;
    AntennaAnalysis* analysis_;

    // The design on screen, for its NEC-2 analysis; none while none is.
    std::optional<yagi::Values> design_;
    long double shownU_ = 1; // units per metre of the design shown
    QString shownUnitText_;
    double designHz_ = 0;
};
