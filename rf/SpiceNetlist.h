#pragma once
// A circuit for SPICE: a plain netlist that ngspice and the other SPICE
// programs run, over the frequencies the design was charted at.
//
// A two-port (a filter): source "V1" (AC 2 between equal resistances, so a
// matched pass band is 0 dB at the load; 2 sqrt(RL / RS) between unequal
// ones) with its resistance "RS", the parts, the load "RL"; output node
// "out"; the analysis prints vdb(out), the transducer gain.
//
// A one-port (a matching network): the source with its resistance, a
// zero-volt source "VSENSE" that measures the current drawn, the parts and
// the load made of "RLOAD" and the inductor or capacitor that gives its
// reactance at its frequency; the analysis prints the input impedance
// v(in) / i(vsense) as its real and imaginary parts:
//   ngspice -b <name>.cir
//
// Each part keeps its name; a part with a Q gets its loss resistor
// "RQ<name>", its value following the frequency as the response's model
// does. Lines are lossless "T" elements. Numbers read back exactly.
#include "Circuit.h"
#include "Sweep.h"

#include <string>

namespace rf {

std::string spiceNetlist(const Circuit& circuit, const std::string& title, const FrequencyGrid& grid);

// The analysis card of a grid: ".ac lin" for equal steps, ".ac dec" with the
// grid's points a decade for equal ratios.
std::string analysisLine(const FrequencyGrid& grid);

} // namespace rf
