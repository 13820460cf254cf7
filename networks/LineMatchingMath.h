#pragma once
// Series-section transmission-line transformer: a length of line of surge
// impedance Z1, inserted at a distance from the load RL + jZx on a line of
// impedance ZO, that matches the load to the line.
//
// Formulas: the series-section transformer of the ARRL Antenna Book
// (transmission lines chapter), after Regier: with n = Z1/ZO, r = RL/ZO,
// x = Zx/ZO,
//   tan(L2) = sqrt(((r-1)^2 + x^2) / (r (n - 1/n)^2 - (r-1)^2 - x^2))
//   tan(L1) = (tan(L2) (n - r/n) + x) / (r + x n tan(L2) - 1)
// Both angles are taken in [0, 180): a distance or length is never negative.
#include "Circuit.h"
#include "Outcome.h"

#include <optional>

namespace linematch {

enum class Field { RL, Zx, ZO, Frequency, Z1, VelocityFactor };

struct Input {
    double rl = 0;      // load resistance, ohms
    double zx = 0;      // load reactance, ohms
    double zo = 0;      // line impedance, ohms
    double frequency = 0; // Hz
    double z1 = 0;      // surge impedance of the matching section, ohms
    std::optional<double> vf; // velocity factor of the line, in (0, 1]; none without a line chosen
};

struct Values {
    double frequency = 0; // Hz
    double l1 = 0;        // distance of the section from the load, metres
    double l2 = 0;        // length of the section, metres
    double l1Degrees = 0;
    double l2Degrees = 0;
    // The line from the source, the section L2 of Z1, then L1 of ZO to the
    // load; the source's resistance is ZO.
    rf::Circuit circuit;
};

// The complaint about a velocity factor outside (0, 1], if it is.
std::optional<InputProblem<Field>> velocityFactorProblem(double vf);

// A problem with field Field::Z1 means no section of that surge impedance can
// match the load: the panel then clears the Z1 field for a new choice.
Outcome<Values, Field> compute(const Input& in);

} // namespace linematch
