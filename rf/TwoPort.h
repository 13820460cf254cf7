#pragma once
// A circuit's response: as a two-port between its source resistance at both
// ports, the scattering parameters from the chain of the branches'
// transmission (ABCD) matrices; as a one-port, the impedance its source sees
// into it with its load (or its source resistance) at the far end. Lossy
// parts (Component::q) are modelled at each frequency.
#include "Circuit.h"

namespace rf {

struct SParameters {
    Complex s11, s21, s12, s22;
};

// At a frequency in Hz above zero, port 1 referred to the source's
// resistance and port 2 to the load's (power waves: |S21|^2 is the
// transducer gain, 1 in a lossless matched pass band whatever the two
// resistances). A component of value 0 gives infinities or NaN, which the
// caller checks for.
SParameters sParameters(const Circuit& circuit, double hz);
// Both ports referred to z0, as a Touchstone file of one reference has them.
SParameters sParametersAt(const Circuit& circuit, double hz, double z0);

// -d(arg S21)/d(omega), seconds, from two points close beside hz.
double groupDelay(const Circuit& circuit, double hz);

// What the source side of a branch sees with zBeyond at its load side, the
// branch applied a fraction (0 .. 1) of the way: a part of its reactance,
// susceptance or length, so that the points between lie on its arc on the
// Smith chart.
Complex through(const Branch& branch, Complex zBeyond, double hz, double fraction = 1);

// The far end: the load of a one-port, else the source resistance.
Complex termination(const Circuit& circuit, double hz);

// The impedance the source sees into the circuit, ohms.
Complex inputImpedance(const Circuit& circuit, double hz);

// 20 log10 |x|: S21 in dB is 0 in a lossless matched pass band and negative
// beyond it.
double decibels(Complex x);

} // namespace rf
