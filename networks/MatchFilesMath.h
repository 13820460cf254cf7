#pragma once
// The files a matching design is exported as, for other programs: its
// circuit as a SPICE netlist that prints the input impedance, and that input
// as a one-port Touchstone file against the circuit's source resistance,
// both over the band its Smith chart shows (the design frequency ± 20 %, in
// the chart's 201 points), under one title line.
#include "Circuit.h"
#include "Sweep.h"
#include "Touchstone.h"

#include <string>
#include <vector>

namespace matchfiles {

// The input reflection against the circuit's source resistance over band.
std::vector<rf::ReflectionPoint> inputReflection(const rf::Circuit& circuit, const rf::FrequencyGrid& band);

struct Files {
    std::string netlist;    // the .cir
    std::string touchstone; // the .s1p
};

// title: one line, the first of both files.
Files of(const rf::Circuit& circuit, double designHz, const std::string& title);

} // namespace matchfiles
