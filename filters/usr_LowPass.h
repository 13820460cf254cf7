#pragma once
// "Low Pass Filter": a fifth-order LC low-pass for 50 ohms, capacitor input,
// designed from a prototype table as the cut-off frequency is typed, with its
// response charted and the circuit exported for the circuit simulator.
#include "FiltersSession.h"
#include "LadderDesigner.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

class TUserLowPass : public TLadderDesigner {
    Q_OBJECT
public:
    using Session = FiltersSession;
    TUserLowPass(QWidget* owner, FiltersSession& session);

    // The cut-off (MHz) the last sweep found; 0 until one is found.
    long double FC() const { return fc_; }

private:
    void gbFilterClick();
    void edFreqChange();
    void btnPlotClick();
    void btnExportClick();
    void designAndShow();
    // A frequency refused: nothing of the last design stays on screen.
    void clearDesign();
    void showValues();
    void CalcResponse();

    RadioGroup* gbFilter;
    RadioGroup* gbRipple;
    QLineEdit* edFreq;
    QPushButton* btnPlot;
    QPushButton* btnExport;
    QLabel* lblC1;
    QLabel* lblL1;
    QLabel* lblC2;
    QLabel* lblL2;
    QLabel* lblC3;
    long double fc_ = 0;
};
