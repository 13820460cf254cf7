#pragma once
// "Smith Chart Matching": every two-element L network that matches a
// complex load R + jX to a source resistance at one frequency, each with its
// SWR 2:1 band, and the loads no such network can match. The networks come
// from rf/Matching.h; this adds the checks and messages of the calculator.
// SI units: ohms, hertz, henries, farads.
#include "Matching.h"
#include "Outcome.h"
#include "Touchstone.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace smithmatch {

enum class Field { LoadR, LoadX, SourceR, Frequency };

struct Input {
    double loadR = 0;   // ohms
    double loadX = 0;   // ohms at the frequency; negative is capacitive
    double sourceR = 0; // ohms
    double frequency = 0; // Hz
};

struct Match {
    rf::LSolution network;
    std::optional<rf::SwrBand> band; // where the input SWR is at most 2:1
};

struct Values {
    rf::Load load;
    double sourceR = 0;
    double frequency = 0;
    std::vector<Match> matches; // series element at the load first, then shunt first
};

// A short (R = 0, X = 0), an open (R or X beyond what can be shown: the
// load sits on the chart's open point), a negative R and a pure reactance on
// the chart's rim (R = 0: no lossless network turns it into a resistance that
// takes power) are refused with their messages, as are a source resistance
// and a frequency that are not above zero.
Outcome<Values, Field> design(const Input& in);

// The band the chart's second trace and the exported netlist and
// Touchstone file cover: the frequency ± 20 %.
rf::FrequencyGrid band(const Values& design);

// The load a reflection stands for against z0: z0 (1 + S11) / (1 - S11);
// none where S11 = 1, the open circuit.
std::optional<rf::Complex> loadOf(rf::Complex s11, double z0);

// The load of a file's point in ohms against the file's reference, known as
// well as the file knows it: R and X rounded alike to the file's digits (at
// least kLeastFileDigits, at most kMostFileDigits) of the larger of the two,
// so that a point on the rim has R = 0 and no arithmetic shows through
// ("25.0000000000057"). None for an open circuit.
inline constexpr int kLeastFileDigits = 4;
inline constexpr int kMostFileDigits = 12;
std::optional<rf::Complex> loadOf(const rf::OnePortFile& file, std::size_t index);

} // namespace smithmatch
