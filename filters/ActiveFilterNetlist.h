#pragma once
// A designed active filter as a SPICE netlist that ngspice and the other
// SPICE programs run: source "V1" (AC 1) at node "in", the two stages, the
// output node "out", each op-amp an amplifier of gain 1e6 (subcircuit
// "opamp"), an AC analysis in decades and the output printed in dB.
#include "ActiveFilterDesign.h"

#include <string>

namespace activefilter {

std::string spiceNetlist(const Values& values, const std::string& title, int pointsPerDecade, double startHz,
                         double stopHz);

} // namespace activefilter
