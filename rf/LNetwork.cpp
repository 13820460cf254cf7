#include "LNetwork.h"

#include "Units.h"

#include <cmath>

namespace rf {

double LNetwork::inductiveOhms() const
{
    return form == LForm::SeriesInductor ? series : shunt;
}

double LNetwork::capacitiveOhms() const
{
    return -(form == LForm::SeriesInductor ? shunt : series);
}

std::optional<LNetwork> lNetwork(LForm form, double rLow, double rHigh)
{
    if (!(rLow > 0) || !(rLow < rHigh) || !std::isfinite(rHigh))
        return std::nullopt;
    // Q rLow = sqrt(rLow (rHigh - rLow)) and rHigh / Q, each root taken alone
    // so that no product leaves the double range; the difference is exact
    // when the two are close.
    const double rootLow = std::sqrt(rLow);
    const double rootDifference = std::sqrt(rHigh - rLow);
    const double seriesOhms = rootLow * rootDifference;
    const double shuntOhms = rHigh * (rootLow / rootDifference);
    const double sign = form == LForm::SeriesInductor ? 1 : -1;
    return LNetwork{form, sign * seriesOhms, -sign * shuntOhms};
}

LParts partsAt(const LNetwork& network, double frequency)
{
    const double omega = units::kTwoPi * frequency;
    return {network.inductiveOhms() / omega, 1 / (omega * network.capacitiveOhms())};
}

} // namespace rf
