#pragma once
// "LPDA Design": a log-periodic dipole array from its band, shortest element,
// feed impedance, taper and spacing, with the report of every element.
#include "LpdaMath.h"
#include "UserPanel.h"

#include <optional>

class AntennaAnalysis;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QVBoxLayout;
class QWidget;

class TUserLPDA : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserLPDA(QWidget* owner);

private:
    bool edF1Exit();
    bool edFNExit();
    bool edZOExit();
    bool edDiameterExit();
    void rbMMClick();
    void rbInchesClick();
    void tbTaperTracking();
    void tbSpacingTracking();
    void btnMakeClick();
    void MakeDesign();
    // Back to no design: the grid hidden, the lists and the report empty.
    void clearResults();

    void setTaper(double value);
    void setSpacing(double value);
    void setOptimalSpacing(double value);
    // The analysis, fed from the design's input impedance (which each
    // design sets again, keeping the ground chosen).
    void placeAnalysis(double feedOhms);

    double Taper = 0;
    double Spacing = 0;
    double OptimalSpacing = 0;
    double diameterEntered_ = 10; // in the unit chosen beside the field
    double F1 = 0;          // hertz
    double Fn = 0;          // hertz
    double Zo = 50;
    double unitDivisor_ = 1000; // the diameter field's unit per metre
    // The diameter in metres: the number last entered in the unit chosen now.
    double diameter() const { return diameterEntered_ / unitDivisor_; }

    QLineEdit* edF1;
    QLineEdit* edFN;
    QLineEdit* edZO;
    QLineEdit* edDiameter;
    QRadioButton* rbMM;
    QRadioButton* rbInches;
    QLineEdit* edTaper;
    QSlider* tbTaper;
    QLineEdit* edSpacing;
    QSlider* tbSpacing;
    QPushButton* btnMake;
    QWidget* GridPanel1;
    QLabel* lbl_B;
    QLabel* lbl_opt;
    QLabel* lbl_apex;
    QLabel* lbl_bar;
    QLabel* lbl_bs;
    QLabel* lbl_n;
    QLabel* lbl_l;
    QComboBox* cbo_l;
    QComboBox* cbo_d;
    QLabel* lbl_zterm;
    QLabel* lbl_zcn;
    QLabel* lbl_zcfeed;
    QPlainTextEdit* Memo1;
    QVBoxLayout* designColumn_;
    AntennaAnalysis* analysis_ = nullptr;

    // The design on screen, for its NEC-2 analysis; none while none is.
    struct Shown {
        lpda::Design design;
        double f1 = 0, fn = 0; // hertz
        double diameter = 0;   // metres, of every element
        double feedOhms = 50;  // the input impedance entered
    };
    std::optional<Shown> design_;
};
