#pragma once
// Touchstone (version 1) files: a two-port's S-parameters in real and
// imaginary parts, frequencies in Hz, one line per frequency with the four
// parameters in the format's order S11 S21 S12 S22; and one-port files (a
// reflection per line), written and read.
#include "TwoPort.h"

#include <cstddef>
#include <iosfwd>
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
// unit (Hz, kHz, MHz, GHz), parameter (S, Z or Y), format (RI, MA, DB) and
// reference resistance, in any case and order, defaults as the format gives
// them (GHz, S, MA, R 50); "!" comments anywhere; numbers as C writes them
// (a sign, "+" too, and an exponent). Either the points in ascending
// frequency, or the reason the text is not such a file ("line 7: ...", or
// "the file is empty" where no line is to blame).
struct OnePortPoint {
    double hz;
    Complex s11; // against the reference; infinite for a load of minus the reference
    // The load normalised to the reference as the file gives it (Z, 1 / Y,
    // or from S); none for an open circuit (S = 1, Y = 0).
    std::optional<Complex> z;
};

struct OnePortFile {
    double impedance = 50;
    std::vector<OnePortPoint> points;
    // The most significant digits any number of the data (not the
    // frequencies) is written with: how well the file knows its loads.
    int digits = 0;
    std::string error; // empty when read
};

// No line of a one-port file comes near this; a longer one is refused as
// soon as it is met, so a huge file of one line is not read into memory.
inline constexpr std::size_t kLongestOnePortLine = 4096;

OnePortFile readTouchstone1Port(std::istream& in);
OnePortFile readTouchstone1Port(const std::string& text);

} // namespace rf
