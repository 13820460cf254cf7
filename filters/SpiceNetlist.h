#pragma once
// A ladder filter for circuit simulators: a plain SPICE netlist that ngspice
// and the other SPICE programs run, and the simulator schematic template
// (text schematic, "Version 4") in which each component value, the
// terminations, the analysis range and the title are placeholders
// ("%C1%", "%IMP%", "%START%", "%STOP%", "%NAME%").
#include "LadderCircuit.h"

#include <string>

namespace filters {

// Source "V1" (AC 2, so a matched pass band is 0 dB at the load) with its
// resistance, the ladder, the load; output node "out"; an AC analysis in
// decades from startHz to stopHz; the values to seven significant digits.
std::string spiceNetlist(const Circuit& circuit, const std::string& title, double startHz, double stopHz);

// stopText stands in the analysis directive after "%START%" ("30Meg" or "%STOP%").
std::string schematicTemplate(const Circuit& circuit, const std::string& stopText);

// The plot settings that show the output in dB over the analysis range.
std::string plotSettings();

// A value as SPICE reads it, in plain exponent form ("2.810207e-10").
std::string spiceNumber(double value);

} // namespace filters
