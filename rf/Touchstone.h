#pragma once
// Touchstone (version 1) files: a two-port's S-parameters in real and
// imaginary parts, frequencies in Hz, one line per frequency with the four
// parameters in the format's order S11 S21 S12 S22; and one-port files (a
// reflection per line), written and read.
#include "TwoPort.h"

#include <optional>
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

struct ReflectionPoint {
    double hz;
    Complex s11;
};

// "! comment", "# Hz S RI R <impedance>", then frequency and S11.
std::string touchstone1Port(const std::vector<ReflectionPoint>& points, double impedance, const std::string& comment);

// A one-port file as other programs write it: the option line's frequency
// unit (Hz, kHz, MHz, GHz), parameter (S, Z or Y, turned into S11 against
// the reference), format (RI, MA, DB) and reference resistance, in any case
// and order, defaults as the format gives them (GHz, S, MA, R 50); "!"
// comments anywhere. Either the points in ascending frequency, or the
// reason the text is not such a file ("line 7: ...").
struct OnePortFile {
    double impedance = 50;
    std::vector<ReflectionPoint> points;
    std::string error; // empty when read
};
OnePortFile readTouchstone1Port(const std::string& text);

} // namespace rf
