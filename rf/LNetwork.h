#pragma once
// Two-element L networks matching a resistance rLow to a larger rHigh: the
// series arm on the rLow side, the shunt arm across rHigh. With
// Q = sqrt(rHigh / rLow - 1) the series arm's reactance is Q rLow and the
// shunt arm's rHigh / Q, of opposite signs (ARRL Handbook, impedance
// matching networks; Hayward, Introduction to Radio Frequency Design, ch. 3).
// SI units: ohms, hertz, henries, farads.
#include <optional>

namespace rf {

enum class LForm {
    SeriesInductor,  // series coil, capacitor across rHigh: a low pass
    SeriesCapacitor, // series capacitor, coil across rHigh: a high pass
};

struct LNetwork {
    LForm form = LForm::SeriesInductor;
    double series = 0; // reactance, ohms: positive inductive, negative capacitive
    double shunt = 0;  // reactance, ohms

    double inductiveOhms() const;  // the coil's reactance, above zero
    double capacitiveOhms() const; // the capacitor's reactance, magnitude
};

// None unless 0 < rLow < rHigh, both finite (equal ones need no network).
std::optional<LNetwork> lNetwork(LForm form, double rLow, double rHigh);

struct LParts {
    double inductance = 0;  // H
    double capacitance = 0; // F
};

// The coil and capacitor that have the network's reactances at a frequency
// (Hz, above zero): L = X / (2 pi f), C = 1 / (2 pi f X).
LParts partsAt(const LNetwork& network, double frequency);

} // namespace rf
