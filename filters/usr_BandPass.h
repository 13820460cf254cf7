#pragma once
// The "Band Pass Filter" designer: a fifth-order LC band-pass ladder (series
// L-C, shunt L || C, series, shunt, series) for a centre frequency, a
// bandwidth and one terminating impedance, from a normalised prototype or as
// a constant-k design. The ten values can be edited or snapped to standard
// capacitors; the response is swept and charted after every change.
#include "BandPassMath.h"
#include "FiltersSession.h"
#include "LadderDesigner.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

class TUserBandPass : public TLadderDesigner {
    Q_OBJECT
public:
    using Session = FiltersSession;
    TUserBandPass(QWidget* owner, FiltersSession& session);

private:
    QWidget* buildSchematic();
    QWidget* buildSelection();

    void rgFamilyClick();
    void rgRippleClick();
    void btnComputeClick();
    void componentExit(bool inductor, int arm);
    void btnStdCapsClick();
    void btnExportClick();

    // Storing a value shows it, and an arm whose other element is set shows
    // its new resonance.
    void setC(int arm, long double farads);
    void setL(int arm, long double henries);
    void setFO(int arm, long double hertz);
    void setZimp(long double ohms);
    void CalcResponse();
    // A design with every part, its centre and its impedance.
    bool complete() const;

    bandpass::Values values_; // arms 1 ... 5 at indices 0 ... 4
    long double fc_ = 0;
    long double bw_ = 0;
    long double zimp_ = 0;

    std::array<QLineEdit*, 5> edC{};
    std::array<QLineEdit*, 5> edL{};
    std::array<QLabel*, 5> lblFO{};
    QLabel* lblZimpIn;
    QLabel* lblZimpOut;
    RadioGroup* rgFamily;
    RadioGroup* rgRipple;
    QLineEdit* edFC;
    QLineEdit* edBW;
    QLineEdit* edZimp;
    QPushButton* btnStdCaps;
    QPushButton* btnCompute;
    QPushButton* btnExport;
};
