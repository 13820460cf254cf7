#include "OpAmpMath.h"

namespace opamp {

namespace {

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
        const double rf = k.vout * k.rin / k.vin;
        return {rf, rf / k.rin};
    }
    case Unknown::InputResistor: {
        const double rin = k.vin / k.vout * k.rf;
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
        const double rf = (k.vout / k.vin - 1) * k.rin;
        return {rf, rf / k.rin + 1};
    }
    case Unknown::InputResistor: {
        const double rin = k.rf / (k.vout / k.vin - 1);
        return {rin, k.rf / rin + 1};
    }
    }
    return {};
}

} // namespace

Outcome<Values, Field> solve(Stage stage, Unknown unknown, const Known& known)
{
    return stage == Stage::Inverting ? inverting(unknown, known) : nonInverting(unknown, known);
}

} // namespace opamp
