#pragma once
// A designed active filter as a SPICE netlist that ngspice and the other
// SPICE programs run: source "V1" (AC 1) at node "in", the two stages, the
// output node "out", each op-amp an amplifier of gain 1e9 (subcircuit
// "opamp"), an AC analysis in decades and the output printed in dB. The
// gain is high enough for the circuit to be the ideal-op-amp one the panel
// charts to within 0.001 dB: a multiple-feedback stage of quality Q needs a
// gain well above 2Q², and at 1e6 a Q of 28 was already 0.009 dB off.
#include "ActiveFilterDesign.h"

#include <string>

namespace activefilter {

std::string spiceNetlist(const Values& values, const std::string& title, int pointsPerDecade, double startHz,
                         double stopHz);

} // namespace activefilter
