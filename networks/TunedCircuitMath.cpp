#include "TunedCircuitMath.h"

#include "ShownRange.h"
#include "Units.h"

#include <cmath>

namespace tuned {

namespace {

const char* positiveMessage(Field field)
{
    switch (field) {
    case Field::Frequency:
        return "Frequency must be greater than zero, try again";
    case Field::Capacitance:
        return "Capacitance must be greater than zero, try again";
    case Field::Inductance:
        return "Inductance must be greater than zero, try again";
    case Field::Impedance:
        return "Impedance must be greater than zero, try again";
    }
    return "";
}

// Each quantity in the unit the panel types and shows it in, and its name.
struct Shown {
    double scale;
    const char* name;
};

Shown shownAs(Field field)
{
    switch (field) {
    case Field::Frequency:
        return {units::kMHz, "Frequency"};
    case Field::Capacitance:
        return {units::kPicofarad, "Capacitance"};
    case Field::Inductance:
        return {units::kMicrohenry, "Inductance"};
    case Field::Impedance:
        return {1, "Impedance"};
    }
    return {1, ""};
}

} // namespace

double Input::*member(Field field)
{
    switch (field) {
    case Field::Frequency:
        return &Input::frequency;
    case Field::Capacitance:
        return &Input::capacitance;
    case Field::Inductance:
        return &Input::inductance;
    case Field::Impedance:
        return &Input::impedance;
    }
    return &Input::frequency;
}

Reads readsOf(Function function)
{
    switch (function) {
    case Function::ResonantFrequency:
        return {Field::Capacitance, Field::Inductance};
    case Function::InductanceForFrequency:
    case Function::CapacitiveReactance:
        return {Field::Capacitance, Field::Frequency};
    case Function::CapacitanceForFrequency:
    case Function::InductiveReactance:
        return {Field::Inductance, Field::Frequency};
    case Function::LAndCForImpedance:
        return {Field::Frequency, Field::Impedance};
    }
    return {Field::Frequency, Field::Frequency};
}

Outcome<Values, Field> compute(Function function, const Input& in)
{
    // A circuit with no (or negative) inductance, capacitance, frequency or
    // impedance has no resonance and no meaningful reactance.
    const Reads reads = readsOf(function);
    for (Field f : {reads.first, reads.second})
        if (!(in.*member(f) > 0))
            return InputProblem<Field>{positiveMessage(f), f};
    for (Field f : {reads.first, reads.second}) {
        const Shown shown = shownAs(f);
        if (auto problem = shownrange::firstEntryOutside<Field>({{in.*member(f) / shown.scale, shown.name, f}}))
            return *problem;
    }

    const double f = in.frequency, c = in.capacitance, l = in.inductance, z = in.impedance;
    const double omega = units::kTwoPi * f;
    Values v;
    switch (function) {
    case Function::ResonantFrequency:
        v.frequency = 1 / (std::sqrt(l * c) * units::kTwoPi);
        v.impedance = 1 / (v.frequency * units::kTwoPi * c);
        v.capacitance = c;
        v.inductance = l;
        break;
    case Function::InductanceForFrequency:
        v.frequency = f;
        v.capacitance = c;
        v.inductance = 1 / (omega * omega * c);
        v.impedance = omega * v.inductance;
        break;
    case Function::CapacitanceForFrequency:
        v.frequency = f;
        v.inductance = l;
        v.capacitance = 1 / (omega * omega * l);
        v.impedance = 1 / (omega * v.capacitance);
        break;
    case Function::InductiveReactance:
        v.reactance = omega * l;
        break;
    case Function::CapacitiveReactance:
        v.reactance = 1 / (omega * c);
        break;
    case Function::LAndCForImpedance:
        v.frequency = f;
        v.impedance = z;
        v.inductance = z / omega;
        v.capacitance = 1 / (omega * z);
        break;
    }
    // A result out of what can be shown is blamed on the entry read last.
    const Field blame = reads.second;
    if (auto problem = shownrange::firstResultOutside<Field>(
            {{v.frequency / units::kMHz, "Frequency", blame},
             {v.capacitance / units::kPicofarad, "Capacitance", blame},
             {v.inductance / units::kMicrohenry, "Inductance", blame},
             {v.impedance, "Impedance", blame},
             {v.reactance, "Reactance", blame}}))
        return *problem;
    return v;
}

} // namespace tuned
