#pragma once
// "Elliptic Filter": a fifth-order elliptic (Cauer) low-pass designed from
// the normalised tables for a frequency and impedance, its seven values
// editable on the schematic, the response charted with its 3 dB cut-off, and
// the circuit exported for the simulator.
#include "FiltersSession.h"
#include "LadderDesigner.h"

#include "EllipticMath.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

class TUserElliptical : public TLadderDesigner {
    Q_OBJECT
public:
    using Session = FiltersSession;
    TUserElliptical(QWidget* owner, FiltersSession& session);

    // The name the exported schematic gets: the last design's, kept by the
    // window's session, whichever panel made it.
    QString filterName() const;

private:
    // The seven components in the order of elliptic::Values.
    enum class Part { C1, L1, C2, C3, L2, C4, C5 };
    struct Component {
        Part part;
        QLineEdit* edit;
        double elliptic::Values::*value;
        bool inductor;
    };

    void btnComputeClick();
    void CheckBox1Click();
    void btn5CapsClick();
    void componentExit(const Component& component);
    void btnExportClick();

    // The setters: each stores its value and rewrites its display.
    void setComponent(const Component& component, double value);
    void setValues(const elliptic::Values& values);
    void setNotches();
    void setFC(double megahertz);
    // The response of the current values, charted with its cut-off; only a
    // circuit with all seven values can be swept.
    void CalcResponse();

    QLineEdit* edFreq;
    QLineEdit* edRF1;
    QPushButton* btn5Caps;
    QPushButton* btnCompute;
    QCheckBox* CheckBox1;
    RadioGroup* RadioGroup2;
    RadioGroup* RadioGroup1;
    QPushButton* btnExport;
    std::array<Component, 7> components_;
    QLabel* lbF1;
    QLabel* lbF2;
    QLabel* lbFC;

    elliptic::Values values_;
    double fF1 = 0;   // Hz, notch of L1 with C2
    double fF2 = 0;   // Hz, notch of L2 with C4
    double ffc = 0;   // MHz, 3 dB cut-off of the last sweep
    double fFreq = 0; // Hz, design frequency
    double fZR = 0;   // ohms, design impedance and termination of the sweep
};
