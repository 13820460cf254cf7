#include "TunedCircuitMath.h"

#include <cmath>
#include <numbers>

namespace tuned {

namespace {

constexpr double kTwoPi = 6.283185307179586;

const char* positiveMessage(Field field)
{
    switch (field) {
    case FieldFrequency:
        return "Frequency must be greater than zero, try again";
    case FieldCapacitance:
        return "Capacitance must be greater than zero, try again";
    case FieldInductance:
        return "Inductance must be greater than zero, try again";
    case FieldImpedance:
        return "Impedance must be greater than zero, try again";
    }
    return "";
}

} // namespace

Reads readsOf(Function function)
{
    switch (function) {
    case Function::ResonantFrequency:
        return {FieldCapacitance, FieldInductance};
    case Function::InductanceForFrequency:
    case Function::CapacitiveReactance:
        return {FieldCapacitance, FieldFrequency};
    case Function::CapacitanceForFrequency:
    case Function::InductiveReactance:
        return {FieldInductance, FieldFrequency};
    case Function::LAndCForImpedance:
        return {FieldFrequency, FieldImpedance};
    }
    return {FieldFrequency, FieldFrequency};
}

Outcome<Values> compute(Function function, const Input& in)
{
    // A circuit with no (or negative) inductance, capacitance, frequency or
    // impedance has no resonance and no meaningful reactance.
    const Reads reads = readsOf(function);
    for (Field f : {reads.first, reads.second})
        if (!(in.*member(f) > 0))
            return InputProblem{positiveMessage(f), f};

    const double fourPiSquared = std::pow(std::numbers::pi, 2) * 4;
    const double F = in.freqMHz, C = in.capacitancePF, L = in.inductanceUH, Z = in.impedance;
    Values v;
    switch (function) {
    case Function::ResonantFrequency: {
        const double c = C * 1e-12, l = L * 1e-6;
        const double f = 1 / (std::sqrt(l * c) * kTwoPi);
        v.freqMHz = f * 1e-6;
        v.impedance = 1 / (f * kTwoPi * c);
        v.capacitancePF = c * 1e12;
        v.inductanceUH = l * 1e6;
        break;
    }
    case Function::InductanceForFrequency:
        v.freqMHz = F;
        v.capacitancePF = C;
        v.inductanceUH = 1 / (F * F * fourPiSquared * C) * 1e6;
        v.impedance = v.inductanceUH * kTwoPi * F;
        break;
    case Function::CapacitanceForFrequency:
        v.freqMHz = F;
        v.inductanceUH = L;
        v.capacitancePF = 1 / (F * F * fourPiSquared * L) * 1e6;
        v.impedance = 1 / (F * kTwoPi * v.capacitancePF) * 1e6;
        break;
    case Function::InductiveReactance:
        v.reactance = L * 1e-6 * kTwoPi * F * 1e6;
        break;
    case Function::CapacitiveReactance:
        v.reactance = 1 / (F * 1e6 * kTwoPi * C * 1e-12);
        break;
    case Function::LAndCForImpedance: {
        const double f = F * 1e6;
        const double omega = kTwoPi * f;
        v.freqMHz = f / 1e6;
        v.impedance = Z;
        v.inductanceUH = Z / omega * 1e6;
        v.capacitancePF = 1 / (omega * Z) * 1e12;
        break;
    }
    }
    return v;
}

} // namespace tuned
