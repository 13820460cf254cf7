#include "ToroidMath.h"

#include "LNetwork.h"
#include "ShownRange.h"

#include <array>
#include <cmath>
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

using shownrange::narrowed;

constexpr long double kMHz = 1e6L;
constexpr long double kMicrohenry = 1e-6L;
constexpr long double kPicofarad = 1e-12L;

const char* nameOf(Field field)
{
    switch (field) {
    case Field::Frequency:
        return "Frequency";
    case Field::Inductance:
        return "Inductance";
    case Field::Capacitance:
        return "Capacitance";
    case Field::Reactance:
        return "Reactance";
    case Field::Turns:
        return "Turns";
    }
    return "";
}

} // namespace

std::optional<InputProblem<Field>> entryOutside(Field field, double shown)
{
    return shownrange::firstEntryOutside<Field>({{shown, nameOf(field), field}});
}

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
    // In the units the edits show, in the order of Field.
    const auto shown = [](const Coil& q) {
        return std::array<double, 5>{narrowed(q.frequency / kMHz), narrowed(q.inductance / kMicrohenry),
                                     narrowed(q.capacitance / kPicofarad), narrowed(q.reactance),
                                     narrowed(q.turns)};
    };
    const auto given = shown(c);
    for (const auto& in : inputs)
        if (auto p = entryOutside(in.field, given[std::size_t(in.field)]))
            return *p;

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
    const auto results = shown(c);
    if (auto p = shownrange::firstResultOutside<Field>({{results[0], "Frequency", Field::Frequency},
                                                        {results[1], "Inductance", Field::Inductance},
                                                        {results[2], "Capacitance", Field::Capacitance},
                                                        {results[3], "Reactance", Field::Reactance},
                                                        {results[4], "Turns", Field::Turns}})) {
        p->field.reset();
        return *p;
    }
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
    const InputProblem<MatchField> noNetwork{"Impedance Z2 must be greater than Z1, try again", MatchField::Z2};
    if (!(z2 > z1))
        return noNetwork;

    const auto f = MatchField::Frequency;
    if (auto p = shownrange::firstEntryOutside<MatchField>({{narrowed(frequency / kMHz), "Frequency", f},
                                                            {narrowed(z1), "Impedance Z1", MatchField::Z1},
                                                            {narrowed(z2), "Impedance Z2", MatchField::Z2}}))
        return *p;

    // Within what shows, Z1 and Z2 are held closely enough in double; two
    // that differ by less than double tells apart have no network either.
    const auto low = rf::lNetwork(rf::LForm::SeriesInductor, double(z1), double(z2));
    const auto high = rf::lNetwork(rf::LForm::SeriesCapacitor, double(z1), double(z2));
    if (!low || !high)
        return noNetwork;
    const auto network = [&](const rf::LNetwork& arms) {
        const rf::LParts parts = rf::partsAt(arms, double(frequency));
        LNetwork n;
        n.xl = arms.inductiveOhms();
        n.xc = arms.capacitiveOhms();
        n.inductance = parts.inductance;
        n.capacitance = parts.capacitance;
        n.turns = std::sqrt(n.inductance / al);
        return n;
    };
    const Match m{network(*low), network(*high)};
    // A result beyond what shows comes from an extreme frequency: Z1 and Z2
    // within the span keep the reactances within it too.
    for (const LNetwork& n : {m.first, m.second}) {
        const double uh = narrowed(n.inductance / kMicrohenry);
        const double pf = narrowed(n.capacitance / kPicofarad);
        if (auto p = shownrange::firstResultOutside<MatchField>({{uh, "Inductance", f},
                                                                 {pf, "Capacitance", f},
                                                                 {narrowed(n.turns), "Turns", f},
                                                                 {narrowed(n.xl), "XL", f},
                                                                 {narrowed(n.xc), "XC", f}}))
            return *p;
    }
    return m;
}

} // namespace toroid
