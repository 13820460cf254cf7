#include "LM317Math.h"

namespace lm317 {

double maximumOutput(Device device)
{
    switch (device) {
    case Device::LM317: return 37;
    case Device::LM338: return 32;
    case Device::LM350: return 33;
    }
    return 37;
}

const char* name(Device device)
{
    switch (device) {
    case Device::LM317: return "LM317";
    case Device::LM338: return "LM338";
    case Device::LM350: return "LM350";
    }
    return "";
}

Outcome<double, Field> solve(Unknown unknown, const Known& k)
{
    using P = InputProblem<Field>;
    if (unknown != Unknown::R1 && !(k.r1 > 0))
        return P{"R1 must be greater than zero, try again", Field::R1};
    if (unknown != Unknown::R2) {
        if (k.r2 < 0)
            return P{"R2 must not be negative, try again", Field::R2};
        if (unknown == Unknown::R1 && k.r2 == 0)
            return P{"R2 must be greater than zero to find R1, try again", Field::R2};
    }
    if (unknown != Unknown::OutputVoltage && !(k.vout > kReference))
        return P{"The output voltage must be above 1.25 volts: with R2 = 0 the output is 1.25 V and it rises with R2, "
                 "try again",
                 Field::OutputVoltage};

    switch (unknown) {
    case Unknown::OutputVoltage:
        return (k.r2 / k.r1 + 1) * kReference;
    case Unknown::R2:
        return (k.vout / kReference - 1) * k.r1;
    case Unknown::R1:
        return k.r2 / (k.vout / kReference - 1);
    }
    return 0.0;
}

std::string outputWarning(Device device, double vout)
{
    if (!(vout > maximumOutput(device)))
        return {};
    const std::string volts = std::to_string(int(maximumOutput(device)));
    return std::string("Above the ") + name(device) + "'s " + volts + " V maximum output: choose a lower voltage or "
        + "another regulator";
}

} // namespace lm317
