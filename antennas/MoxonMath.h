#pragma once
// The outline of a Moxon rectangle (a two-element beam whose driven element
// and reflector are bent back towards each other) for a design frequency and
// wire diameter.
//
// Formulas: regression fits to NEC models of the rectangle, each dimension in
// wavelengths a quadratic in d1 = log10(wire diameter / wavelength), valid for
// diameters of about 1E-5 to 1E-2 wavelengths. A is the width, B the driven
// element's tail, C the gap between the tails, D the reflector's tail and
// E = B + C + D the total depth. Worked in 80-bit precision.
#include "Outcome.h"

#include <array>
#include <optional>
#include <string>

namespace moxon {

// The units the wire diameter can be given in, in the panel's order.
enum class DiameterUnit { Inches, Millimeters, Feet, Meters };

enum class Field { Frequency, Units, Diameter };

struct Input {
    long double frequencyHz = 0;
    long double diameter = 0; // in `unit`
    std::optional<DiameterUnit> unit;
};

struct Values {
    long double d1 = 0;                 // log10 of the diameter in wavelengths
    std::array<long double, 5> metres{}; // A, B, C, D, E
    // Outside the fitted range the outline is computed all the same, with
    // this caution to show first; empty inside it.
    std::string warning;
};

// The wavelength at f hertz in metres, by the velocity the fits were made with.
long double wavelengthMetres(long double frequencyHz);

Outcome<Values, Field> compute(const Input& in);

} // namespace moxon
