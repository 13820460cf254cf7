#pragma once
// A matching network for ngspice: the source with its resistance, the
// network from the source to the load, and the load made of a resistance
// and the inductor or capacitor that gives its reactance at the design
// frequency. An AC analysis over a band prints the input impedance, the
// impedance the source resistance sees, as its real and imaginary parts:
//   ngspice -b <name>.cir
#include "Matching.h"

#include <string>
#include <vector>

namespace matchingnetlist {

struct Band {
    double startHz;
    double stopHz;
    int points; // equally spaced, both ends included
};

// elements are listed from the load, as rf::lSolutions gives them; title is
// the netlist's first line. Numbers with a point and enough digits to read
// back exactly.
std::string netlist(const std::vector<rf::MatchElement>& elements, const rf::Load& load, double sourceR,
                    const Band& band, const std::string& title);

} // namespace matchingnetlist
