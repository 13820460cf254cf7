#include "ToroidMath.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace toroid {

namespace {

constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;

// The formulas the calculator chains; each writes one quantity from two others.
void zFromFL(Coil& c) { c.reactance = kTwoPi * c.frequency * c.inductance; }
void cFromFZ(Coil& c) { c.capacitance = 1 / (kTwoPi * c.frequency * c.reactance); }
void zFromFC(Coil& c) { c.reactance = 1 / (kTwoPi * c.frequency * c.capacitance); }
void lFromFZ(Coil& c) { c.inductance = c.reactance / (kTwoPi * c.frequency); }
void fFromLC(Coil& c) { c.frequency = 1 / (kTwoPi * std::sqrt(c.inductance * c.capacitance)); }
void fFromZL(Coil& c) { c.frequency = c.reactance / (kTwoPi * c.inductance); }
void fFromCZ(Coil& c) { c.frequency = 1 / (kTwoPi * c.capacitance * c.reactance); }
void nFromL(Coil& c, long double al) { c.turns = std::sqrt(c.inductance / al); }
void lFromN(Coil& c, long double al) { c.inductance = al * c.turns * c.turns; }

// Results are shown as doubles in MHz, uH and pF; extended precision reaches
// far beyond them.
bool showable(long double hertz, long double henries, long double farads, std::initializer_list<long double> others)
{
    for (long double v : others)
        if (!(std::fabs(v) <= DBL_MAX))
            return false;
    return std::fabs(hertz / 1e6L) <= DBL_MAX && std::fabs(henries / 1e-6L) <= DBL_MAX
        && std::fabs(farads / 1e-12L) <= DBL_MAX;
}

constexpr const char* kTooLarge = "The values entered give results too large to show, try again";

} // namespace

Outcome<Coil, Field> solve(Coil c, long double al)
{
    if (!(al > 0))
        return InputProblem<Field>{kNoCore};
    // A negative quantity has no coil; zero means "not given".
    const struct {
        long double value;
        const char* name;
        Field field;
    } inputs[] = {
        {c.frequency, "Frequency", Field::Frequency},   {c.inductance, "Inductance", Field::Inductance},
        {c.capacitance, "Capacitance", Field::Capacitance}, {c.reactance, "Reactance", Field::Reactance},
        {c.turns, "Turns", Field::Turns},
    };
    for (const auto& in : inputs)
        if (in.value < 0 || std::isnan(in.value))
            return InputProblem<Field>{std::string(in.name) + " cannot be negative, try again", in.field};

    if (c.frequency != 0) {
        if (c.inductance > 0) {
            zFromFL(c);
            cFromFZ(c);
            nFromL(c, al);
        }
        if (c.capacitance > 0) {
            zFromFC(c);
            lFromFZ(c);
            nFromL(c, al);
        }
        if (c.reactance > 0) {
            lFromFZ(c);
            cFromFZ(c);
            nFromL(c, al);
        }
        if (c.turns > 0) {
            lFromN(c, al);
            zFromFL(c);
            cFromFZ(c);
        }
    } else if (c.inductance != 0) {
        nFromL(c, al);
        if (c.capacitance > 0) {
            fFromLC(c);
            zFromFL(c);
        }
        if (c.reactance > 0) {
            fFromZL(c);
            cFromFZ(c);
        }
    } else if (c.capacitance != 0) {
        if (c.reactance > 0) {
            fFromCZ(c);
            lFromFZ(c);
            nFromL(c, al);
        }
        if (c.turns > 0) {
            lFromN(c, al);
            fFromLC(c);
            zFromFL(c);
        }
    } else if (c.reactance != 0) {
        if (c.turns != 0) {
            lFromN(c, al);
            fFromZL(c);
            cFromFZ(c);
        }
    } else if (c.turns != 0) {
        lFromN(c, al);
    }
    if (!showable(c.frequency, c.inductance, c.capacitance, {c.reactance, c.turns}))
        return InputProblem<Field>{kTooLarge};
    return c;
}

Outcome<Match, MatchField> match(long double frequency, long double z1, long double z2, long double al)
{
    if (!(al > 0))
        return InputProblem<MatchField>{kNoCore};
    if (auto p = firstNotPositive<MatchField>({{frequency, "Frequency", MatchField::Frequency},
                                                {z1, "Impedance Z1", MatchField::Z1}}))
        return *p;
    // Z2 = Z1 needs no network; below it the square roots have no real value.
    if (!(z2 > z1))
        return InputProblem<MatchField>{"Impedance Z2 must be greater than Z1, try again", MatchField::Z2};

    const long double omega = kTwoPi * frequency;
    const auto network = [&](long double xl, long double xc) {
        LNetwork n;
        n.xl = xl;
        n.xc = xc;
        n.inductance = xl / omega;
        n.capacitance = 1 / (omega * xc);
        n.turns = std::sqrt(n.inductance / al);
        return n;
    };
    const long double xs = std::sqrt(z1 * z2 - z1 * z1);
    const long double xp = z2 * std::sqrt(z1 / (z2 - z1));
    const Match m{network(xs, z1 * z2 / xs), network(xp, z1 * z2 / xp)};
    for (const LNetwork& n : {m.first, m.second})
        if (!showable(0, n.inductance, n.capacitance, {n.xl, n.xc, n.turns}))
            return InputProblem<MatchField>{kTooLarge};
    return m;
}

} // namespace toroid
