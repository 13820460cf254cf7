#pragma once
// A ladder filter for circuit simulators: a plain SPICE netlist that ngspice
// and the other SPICE programs run, and the simulator schematic template
// (text schematic, "Version 4") in which each component value, the
// terminations, the analysis range and the title are placeholders
// ("%C1%", "%IMP%", "%START%", "%STOP%", "%NAME%").
#include "LadderCircuit.h"
#include "Sweep.h"

#include <string>

namespace filters {

// Source "V1" (AC 2, so a matched pass band is 0 dB at the load) with its
// resistance, the ladder, the load; output node "out"; an AC analysis over
// the grid's frequencies; the values to seven significant digits. A part
// with a Q gets its loss resistor "RQ<name>", its value following the
// frequency as the response's model does.
std::string spiceNetlist(const Circuit& circuit, const std::string& title, const rf::FrequencyGrid& grid);

// The analysis card of a grid: ".ac lin" for equal steps, ".ac dec" with the
// grid's points a decade for equal ratios.
std::string analysisLine(const rf::FrequencyGrid& grid);

// The analysis directive sweeps from "%START%" to "%STOP%".
std::string schematicTemplate(const Circuit& circuit);

// The plot settings that show the output in dB over the analysis range:
// the frequency axis spans the schematic's "%START%" to "%STOP%".
std::string plotSettings();

// The frequencies an exported analysis sweeps, Hz: always above zero, and
// covering the design's pass band and cut-off.
struct AnalysisRange {
    double startHz;
    double stopHz;
};
// A low-pass designed for designHz: from half of it up to ten times it, and
// at least to 30 MHz, the top of the charts.
AnalysisRange lowPassRange(double designHz);
// A band-pass: two and a half bandwidths either side of the centre, but
// starting no lower than half the lower band edge of a wide band, where the
// centre lies less than that above zero.
AnalysisRange bandPassRange(double centreHz, double bandwidthHz);

// A value as SPICE reads it, in plain exponent form ("2.810207e-10").
std::string spiceNumber(double value);

} // namespace filters
