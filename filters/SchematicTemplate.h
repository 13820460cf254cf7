#pragma once
// A ladder filter's schematic for the circuit simulator (text schematic,
// "Version 4"), drawn from the circuit: each component's value, the
// terminations, the analysis range and the title are placeholders ("%C1%",
// "%IMP%", "%START%", "%STOP%", "%NAME%"; a load that differs from the
// source "%LOAD%") that the export fills from the built circuit. The shipped templates are what these write.
#include "LadderCircuit.h"

#include <string>

namespace filters {

// The analysis directive sweeps from "%START%" to "%STOP%".
std::string schematicTemplate(const Circuit& circuit);

// The plot settings that show the output in dB over the analysis range:
// the frequency axis spans the schematic's "%START%" to "%STOP%".
std::string plotSettings();

// The analysis directive as the templates carry it; the export puts the
// netlist's own analysis line in its place.
inline constexpr const char* kTemplateAnalysis = ".ac dec 1000 %START% %STOP%";

} // namespace filters
