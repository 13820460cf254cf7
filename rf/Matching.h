#pragma once
// A matching network as a path on the Smith chart: the impedance at its one
// end (a load), the elements met walking from there to the other end, and
// what that end sees. A series element moves along a circle of constant
// resistance, a shunt one along a circle of constant conductance, a line
// section around the chart's centre (its own impedance's).
#include "TwoPort.h"

#include <optional>
#include <string>
#include <vector>

namespace rf {

enum class ElementKind { SeriesInductor, SeriesCapacitor, ShuntInductor, ShuntCapacitor, Line };

struct MatchElement {
    ElementKind kind;
    std::string name;   // "L", "C1": the label of its arc
    double value = 0;   // H or F; a line: its electrical length in degrees at designHz
    double lineZ0 = 0;  // a line's characteristic impedance, ohms
    double designHz = 0; // a line: the frequency its length is given at
};

// The far end's impedance: a resistance with a reactance given at one
// frequency and made by an inductor (X > 0) or a capacitor (X < 0), so it
// follows the frequency as a real load would.
struct Load {
    double r = 0;       // ohms
    double x = 0;       // ohms at atHz
    double atHz = 0;
    Complex at(double hz) const;
};

// The impedance seen through the elements in order, starting from the load.
Complex impedanceThrough(const std::vector<MatchElement>& elements, const Load& load, double hz);

// The path at one frequency: one arc per element (its first point where the
// previous one ended), impedances normalised to z0.
struct Arc {
    std::string label;
    std::vector<Complex> z; // normalised impedances, first to last
};
std::vector<Arc> pathOf(const std::vector<MatchElement>& elements, const Load& load, double hz, double z0,
                        int pointsPerArc = 33);

// The end's reflection against z0 over centreHz (1 ± halfSpan), normalised
// impedances at equally spaced frequencies.
struct BandPoint {
    double hz;
    Complex z; // normalised
};
std::vector<BandPoint> bandTrace(const std::vector<MatchElement>& elements, const Load& load, double z0,
                                 double centreHz, double halfSpan = 0.2, int points = 201);

// The band around centreHz where the SWR against z0 is at most 2:1, Hz;
// none when the centre itself is above 2:1. An edge not reached within a
// factor of ten of the centre is not given.
struct SwrBand {
    std::optional<double> lowerHz;
    std::optional<double> upperHz;
};
std::optional<SwrBand> swrBandwidth(const std::vector<MatchElement>& elements, const Load& load, double z0,
                                    double centreHz, double swrLimit = 2);

// Every two-element L network that matches a complex load to a resistance
// at one frequency: the series element next to the load then the shunt one,
// and the shunt one next to the load then the series one, each with its two
// signs (up to four; none where the load is a short or an open, or a
// solution needs a zero reactance where it cannot). Elements are listed from
// the load.
struct LSolution {
    std::string description; // "Series L, shunt C" ...
    std::vector<MatchElement> elements;
};
std::vector<LSolution> lSolutions(Complex zLoad, double sourceR, double hz);

} // namespace rf
