#include "ActiveFilterResponse.h"

#include "Units.h"

#include <cmath>

namespace activefilter {

std::complex<double> stageTransfer(Type type, const StageParts& p, double hz)
{
    using Complex = std::complex<double>;
    const Complex s(0, units::kTwoPi * hz);
    switch (type) {
    case Type::LowPass: {
        // Node A: (Vin - A)/R1 = (A - Vo)/R2 + (A - Vo)·sC1; + input:
        // (A - Vo)/R2 = Vo·sC2 with the output following the + input.
        return 1.0 / (1.0 + s * p.c2 * (p.r1 + p.r2) + s * s * (p.r1 * p.r2 * p.c1 * p.c2));
    }
    case Type::HighPass: {
        // Node A: (Vin - A)·sC1 = (A - Vo)/R1 + (A - Vo)·sC2; + input:
        // (A - Vo)·sC2 = Vo/R2.
        const Complex t = s * s * (p.r1 * p.r2 * p.c1 * p.c2);
        return t / (1.0 + s * p.r1 * (p.c1 + p.c2) + t);
    }
    default: {
        // - input held at ground: J·sC2 = -Vo/R3; node J:
        // (Vin - J)/R1 = J/R2 + (J - Vo)·sC1 + J·sC2.
        const double g = 1 / p.r1 + 1 / p.r2;
        return -(s * (p.c2 * p.r3 / p.r1)) / (g + s * (p.c1 + p.c2) + s * s * (p.c1 * p.c2 * p.r3));
    }
    }
}

double gainDb(const Values& values, double hz)
{
    const auto h = stageTransfer(values.type, values.stages[0], hz) * stageTransfer(values.type, values.stages[1], hz);
    return 20 * std::log10(std::abs(h));
}

std::vector<double> logFrequencies(double startHz, double stopHz, int count)
{
    std::vector<double> hz(count);
    const double step = count > 1 ? std::log(stopHz / startHz) / (count - 1) : 0;
    for (int i = 0; i < count; ++i)
        hz[i] = startHz * std::exp(step * i);
    if (count > 1)
        hz.back() = stopHz;
    return hz;
}

std::vector<double> chartFrequencies(Type type, double cornerHz)
{
    const double span = std::pow(10.0, kChartDecades);
    return logFrequencies(cornerHz / span, cornerHz * span, type == Type::LowPass ? 30000 : 10000);
}

std::vector<ResponsePoint> response(const Values& values, const std::vector<double>& hz)
{
    std::vector<ResponsePoint> points;
    points.reserve(hz.size());
    for (double f : hz)
        points.push_back({f, gainDb(values, f)});
    return points;
}

} // namespace activefilter
