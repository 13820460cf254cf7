#pragma once
// Lengths of simple wire antennas by the classic rule: a constant in
// feet times MHz divided by the frequency (468 for a half-wave dipole, the
// free-space half wave's 492 shortened for end effect). The constants keep
// the rule's feet times MHz; the arithmetic takes hertz and gives metres. The
// band table's frequencies are its MHz headings, and a unit factor from feet
// converts lengths for display.
#include "Outcome.h"

#include <array>
#include <vector>

namespace wireantenna {

struct AntennaType {
    const char* item;  // as the choice shows it
    double k;          // feet times MHz
    const char* title; // heading of the table
};

// The verticals of the band table, and the antennas of the sweep table,
// in the order of their choices.
extern const std::array<AntennaType, 3> kVerticals;
extern const std::array<AntennaType, 8> kAntennas;

struct Unit {
    const char* item;
    double fromFeet;
    const char* text; // after each length
};
extern const std::array<Unit, 5> kUnits;

struct Band {
    const char* name;
    double mhz;
};
// The rows of the band table, each with six frequencies from its base.
extern const std::array<Band, 22> kBands;
constexpr int kBandSteps = 6;

// The step between the frequencies of a band row: 0.01 MHz below 3 MHz,
// else 0.1.
double bandStep(double baseMHz);
// The frequencies of a band row, from its base in that step.
std::array<double, kBandSteps> bandFrequencies(double baseMHz);

// Length in metres of the antenna with constant k (feet times MHz) at f hertz.
double lengthMetres(double k, double hertz);

enum class Field { Lower, Upper, Increment };

struct SweepRow {
    long double hertz;
    double metres;
};

// The rows from lower in whole steps of increment up to the first step that
// is not below upper + increment (so one row lies beyond the upper edge).
// The steps are counted, not summed, so a band that is a whole number of
// steps wide always ends one step past its upper edge, whatever the binary
// rounding of the increment. Frequencies in hertz (typed and checked as
// MHz); the lengths are metres, checked in the unit fromFeet converts feet to,
// the unit they are shown in.
Outcome<std::vector<SweepRow>, Field> sweep(long double lower, long double upper, long double increment, double k,
                                            double fromFeet);

// Enough for any band at any sensible step; more would only freeze the panel.
constexpr long double kMaxSweepRows = 100000;

} // namespace wireantenna
