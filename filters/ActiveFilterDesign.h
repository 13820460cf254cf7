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
#include <optional>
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

// The values the parts are snapped to, each in its own decade, as mantissas
// in [1, 10) (rf/PreferredValues.h). The capacitors are snapped as the
// design goes, and the resistors computed from them; the resistors are
// snapped last, after which the stages' poles are those of the parts as
// built. An empty list leaves those parts as computed.
struct Snapping {
    std::vector<double> capacitors;
    std::vector<double> resistors;
};

Outcome<Values, Field> design(const Input& in, const Snapping& snapping);

// The stagger of a fourth-order band pass from a second-order low pass
// 1 + a·s + b·s²: its stages resonate at centre/α and centre·α.
double staggerFactor(const Factor& prototype, double q);

// The curve's title for each type.
std::string curveDescription(Type type);

// The unit a value is shown in: its size and its symbol (UTF-8).
struct ShownUnit {
    double size;
    const char* symbol;
};

// Capacitors: pF up to 100 pF, nF up to 100 nF, uF up to 10 mF, mF above.
// Resistors: ohms below 1000, then a prefix every factor of 1000 (KΩ, MΩ,
// GΩ, TΩ), and µΩ, nΩ below a milliohm. So a value needs at most about ten
// characters, and the ten of a design fit side by side.
ShownUnit shownCapacitorUnit(double farads);
ShownUnit shownResistorUnit(double ohms);

// One designed part as the panel lists it.
struct Part {
    const char* name; // "C11" ... "R23"
    double value;     // farads or ohms
    bool capacitor;
};

// The parts of the design in the value grid's order (C11, C12, R11, R12,
// R13, C21, C22, R21, R22, R23); R13 and R23 only for a band pass.
std::vector<Part> parts(const Values& values);

// The first part whose shown number is outside what a result can show
// ("R11 would be too large to show, ..."), blaming the entry given: outside
// the shared range, or too long for its column of the value grid (below
// 0.001 of the smallest unit, from 10000 of the largest).
std::optional<InputProblem<Field>> firstPartOutsideShown(const Values& values, Field blame);

// A capacitor typed for "Scale Cap" must lie within the standard list's
// span (its first entry in pF to its last in mF): snapped in its own decade,
// a value outside it would become a capacitor the list does not hold. An
// empty list refuses nothing.
std::optional<InputProblem<Field>> capacitorOutsideStandard(double farads, const std::vector<long double>& standard);

// What a builder can buy and use: capacitors from 10 pF (smaller ones are
// lost in the stray capacitance of the board and the op-amp's input), and
// resistors from 2000 ohms to 250 kilohms (outside, the op-amp's output
// current and input bias current upset the stage), as the panel's notes say.
inline constexpr double kSmallestCapacitor = 10e-12;
inline constexpr double kLowestResistor = 2000;
inline constexpr double kHighestResistor = 250e3;

enum class Reach { SmallCapacitor, LowResistor, HighResistor };

struct HardPart {
    Part part;
    Reach reach;
};

// The parts outside those limits, in the grid's order.
std::vector<HardPart> hardToBuy(const Values& values);

} // namespace activefilter
