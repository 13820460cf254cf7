#pragma once
// Fourth-order active filters of two cascaded second-order op-amp stages:
// unity-gain Sallen-Key stages for low and high pass, multiple-feedback
// stages for band pass. Every resistor is computed from the capacitors as
// they are after snapping to standard values, so the built circuit has the
// poles of the chosen polynomial.
//
// Stage circuits (stage 2 alike, with 2 in place of 1):
//   low pass   R11 input to A, R12 A to the + input, C12 + input to ground,
//              C11 A to the output; output wired to the - input.
//   high pass  C11 input to A, C12 A to the + input, R12 + input to ground,
//              R11 A to the output; output wired to the - input.
//   band pass  R11 input to J, R12 J to ground, C11 J to the output, C12 J
//              to the - input, R13 - input to the output; + input at signal
//              ground.
// SI units: hertz, farads, ohms.
#include "ActivePrototype.h"
#include "Outcome.h"

#include <array>
#include <string>
#include <vector>

namespace activefilter {

enum class Type { LowPass, HighPass, BandPass };

enum class Field { Frequency, Bandwidth, Capacitor, Polynomial };

struct Input {
    Type type = Type::LowPass;
    Polynomial polynomial = Polynomial::Butterworth; // band pass: Bessel or Butterworth
    double frequency = 0;                            // corner, or centre for band pass
    double bandwidth = 0;                            // band pass only
    double capacitor = 0;                            // starting capacitor for C11/C21
};

struct StageParts {
    double c1 = 0, c2 = 0;         // Ci1, Ci2
    double r1 = 0, r2 = 0, r3 = 0; // Ri1, Ri2, Ri3 (Ri3 band pass only, else 0)
};

// What each stage is meant to be: its pole frequency and quality, and for
// band pass its gain at that frequency.
struct StageTarget {
    double frequency = 0;
    double quality = 0;
    double gain = 1;
};

struct Values {
    Type type = Type::LowPass;
    std::array<StageParts, 2> stages;
    std::array<StageTarget, 2> targets;
};

// The capacitor the design starts from without a user's choice: 10/fc µF.
double startingCapacitor(double frequency);

// The standard list holds mantissas 1.0 … 9100 (see ActiveCapacitor.h).
Outcome<Values, Field> design(const Input& in, const std::vector<long double>& standard);

// The stagger of a fourth-order band pass from a second-order low pass
// 1 + a·s + b·s²: its stages resonate at centre/α and centre·α.
double staggerFactor(const Factor& prototype, double q);

// The curve's title for each type.
std::string curveDescription(Type type);

} // namespace activefilter
