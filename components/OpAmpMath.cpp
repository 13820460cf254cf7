#include "OpAmpMath.h"

#include <cmath>

namespace opamp {

namespace {

using Problem = InputProblem<Field>;

// Inverting: |Vout / Vin| = Rf / Rin.
Values inverting(Unknown unknown, const Known& k)
{
    switch (unknown) {
    case Unknown::OutputVoltage: {
        const double g = k.rf / k.rin;
        return {g * k.vin, g};
    }
    case Unknown::InputVoltage:
        return {k.vout * k.rin / k.rf, k.rf / k.rin};
    case Unknown::FeedbackResistor: {
        const double g = std::fabs(k.vout / k.vin);
        return {g * k.rin, g};
    }
    case Unknown::InputResistor: {
        const double rin = std::fabs(k.vin / k.vout) * k.rf;
        return {rin, k.rf / rin};
    }
    }
    return {};
}

// Non-inverting: Vout / Vin = 1 + Rf / Rin.
Values nonInverting(Unknown unknown, const Known& k)
{
    switch (unknown) {
    case Unknown::OutputVoltage: {
        const double g = k.rf / k.rin + 1;
        return {g * k.vin, g};
    }
    case Unknown::InputVoltage: {
        const double g = k.rf / k.rin + 1;
        return {k.vout / g, g};
    }
    case Unknown::FeedbackResistor: {
        const double g = k.vout / k.vin;
        return {(g - 1) * k.rin, g};
    }
    case Unknown::InputResistor: {
        const double g = k.vout / k.vin;
        return {k.rf / (g - 1), g};
    }
    }
    return {};
}

// Why the known values have no answer, if they have none.
std::optional<Problem> refusal(Stage stage, Unknown unknown, const Known& k)
{
    if (unknown != Unknown::InputResistor && !(k.rin > 0))
        return Problem{"Rin must be greater than zero, try again", Field::InputResistor};
    if (unknown != Unknown::FeedbackResistor) {
        if (k.rf < 0)
            return Problem{"Rf must not be negative, try again", Field::FeedbackResistor};
        // Rf divides for the inverting input voltage; a zero Rf would make
        // the input resistor found zero too.
        const bool divides = unknown == Unknown::InputResistor
            || (stage == Stage::Inverting && unknown == Unknown::InputVoltage);
        if (divides && k.rf == 0)
            return Problem{"Rf must be greater than zero, try again", Field::FeedbackResistor};
    }
    const bool fromVoltages = unknown == Unknown::FeedbackResistor || unknown == Unknown::InputResistor;
    if (fromVoltages && k.vin == 0)
        return Problem{"vin must not be 0 when a resistor is to be found, try again", Field::InputVoltage};
    if (stage == Stage::Inverting && unknown == Unknown::InputResistor && k.vout == 0)
        return Problem{"vout must not be 0 when Rin is to be found, try again", Field::OutputVoltage};
    if (stage == Stage::NonInverting && fromVoltages) {
        const double g = k.vout / k.vin;
        if (g < 1)
            return Problem{"A non-inverting stage has a gain of 1 or more: vout must be at least vin, with the same "
                           "sign, try again",
                           Field::OutputVoltage};
        if (g == 1 && unknown == Unknown::InputResistor)
            return Problem{"vout equal to vin is a gain of 1, a voltage follower: Rf is 0 and any Rin will do, try "
                           "again",
                           Field::OutputVoltage};
    }
    return std::nullopt;
}

} // namespace

Outcome<Values, Field> solve(Stage stage, Unknown unknown, const Known& known)
{
    if (auto problem = refusal(stage, unknown, known))
        return *problem;
    return stage == Stage::Inverting ? inverting(unknown, known) : nonInverting(unknown, known);
}

} // namespace opamp
