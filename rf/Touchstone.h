#pragma once
// Touchstone (version 1) files of a two-port: S-parameters in real and
// imaginary parts, frequencies in Hz, one line per frequency with the four
// parameters in the format's order S11 S21 S12 S22.
#include "TwoPort.h"

#include <string>
#include <vector>

namespace rf {

struct TouchstonePoint {
    double hz;
    SParameters s;
};

// "! comment" lines first (one per line of comment, none when empty), then
// "# Hz S RI R <impedance>" and the data, numbers with a point and enough
// digits to read back exactly.
std::string touchstone2Port(const std::vector<TouchstonePoint>& points, double impedance, const std::string& comment);

} // namespace rf
