#pragma once
// What nec2c prints, read back: per frequency solved, the feed impedance
// and the radiation pattern, and what the pattern tells (peak gain and its
// direction, front-to-back).
#include <complex>
#include <optional>
#include <string>
#include <vector>

namespace nec {

// One direction of a pattern table: angles in degrees as NEC gives them,
// total power gain in dBi (-999.99 where nec2c finds no field).
struct PatternPoint {
    double theta = 0;
    double phi = 0;
    double gainDbi = 0;
};

struct FrequencyResult {
    double hertz = 0;
    std::optional<std::complex<double>> impedance; // at the feed, ohms
    std::vector<PatternPoint> pattern;             // every table at this frequency, in order
};

struct Output {
    std::vector<FrequencyResult> frequencies;
};

struct Reading {
    std::optional<Output> output;
    std::string problem; // why the text was refused; empty when read
};

// Reads the text of nec2c's output file. Refuses text without nec2c's
// banner, or with no frequency solved.
Reading readOutput(const std::string& text);

struct Peak {
    double gainDbi = 0;
    double theta = 0;
    double phi = 0;
};

// The strongest direction of a pattern (the first one on a tie); none for
// an empty pattern.
std::optional<Peak> peakGain(const std::vector<PatternPoint>& pattern);

// Peak gain minus the gain in the opposite azimuth (phi + 180) at the
// peak's elevation, in dB; none when the pattern lacks that direction. A
// negative theta is read as its mirror over the zenith (theta, phi + 180).
std::optional<double> frontToBack(const std::vector<PatternPoint>& pattern);

} // namespace nec
