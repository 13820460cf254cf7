#pragma once
// A matching network, a one-port circuit ending in its load, as a path on
// the Smith chart: the load's impedance, the branches met walking from there
// to the source, and what the source sees. A series part moves along a
// circle of constant resistance, a shunt one along a circle of constant
// conductance, a line section around the chart's centre (its own
// impedance's). The chart is normalised to the circuit's source resistance.
#include "Sweep.h"
#include "TwoPort.h"

#include <optional>
#include <string>
#include <vector>

namespace rf {

// The path at one frequency: one arc per branch, from the load (its first
// point where the previous one ended); the last point is the input
// impedance. Impedances normalised to the source resistance.
struct Arc {
    std::string label;
    std::vector<Complex> z; // normalised impedances, first to last
};
std::vector<Arc> pathOf(const Circuit& circuit, double hz, int pointsPerArc = 33);

// The band a match is shown over: centreHz (1 +- halfSpan) in equal steps.
FrequencyGrid bandAround(double centreHz, double halfSpan = 0.2, int points = 201);

// The input's impedance over a band, normalised.
struct BandPoint {
    double hz;
    Complex z; // normalised
};
std::vector<BandPoint> bandTrace(const Circuit& circuit, const FrequencyGrid& band);

// The band around centreHz where the input SWR against the source
// resistance is at most 2:1, Hz; none when the centre itself is above 2:1.
// An edge not reached within a factor of ten of the centre is not given.
struct SwrBand {
    std::optional<double> lowerHz;
    std::optional<double> upperHz;
};
std::optional<SwrBand> swrBandwidth(const Circuit& circuit, double centreHz, double swrLimit = 2);

// Every two-element L network that matches a complex load to a resistance
// at one frequency: the series element next to the load then the shunt one,
// and the shunt one next to the load then the series one, each with its two
// signs (up to four; none where the load is a short or an open, or a
// solution needs a zero reactance where it cannot). The part next to the
// load is named "1", the other "2".
struct LSolution {
    std::string description; // "Series L, shunt C": from the load
    Circuit network;         // from the source resistance to the load
};
std::vector<LSolution> lSolutions(const Load& load, double sourceR);

} // namespace rf
