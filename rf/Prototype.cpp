#include "Prototype.h"

#include <cmath>
#include <numbers>

namespace rf {

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

std::optional<LowPassPrototype> butterworth(int order)
{
    if (order < 1)
        return std::nullopt;
    LowPassPrototype p;
    for (int k = 1; k <= order; ++k)
        p.g.push_back(2 * std::sin((2 * k - 1) * kPi / (2 * order)));
    return p;
}

std::optional<LowPassPrototype> chebyshev(int order, double rippleDb)
{
    if (order < 1 || !(rippleDb > 0) || !std::isfinite(rippleDb))
        return std::nullopt;
    const int n = order;
    // beta = ln coth(ripple ln 10 / 40). The handbook rounds 40 / ln 10 to
    // 17.37, which moves the values by up to 1e-4; its tables agree with
    // either to their fourth decimal.
    const double beta = std::log(1 / std::tanh(rippleDb * std::numbers::ln10 / 40));
    const double gamma = std::sinh(beta / (2 * n));
    const auto a = [n](int k) { return std::sin((2 * k - 1) * kPi / (2 * n)); };
    const auto b = [n, gamma](int k) { return gamma * gamma + std::pow(std::sin(k * kPi / n), 2); };
    LowPassPrototype p;
    p.g.push_back(2 * a(1) / gamma);
    for (int k = 2; k <= n; ++k)
        p.g.push_back(4 * a(k - 1) * a(k) / (b(k - 1) * p.g.back()));
    if (n % 2 == 0)
        p.load = std::pow(1 / std::tanh(beta / 4), 2);
    return p;
}

double rippleDb(Ripple ripple)
{
    switch (ripple) {
    case Ripple::Db001:
        return 0.01;
    case Ripple::Db0044:
        return 0.044;
    case Ripple::Db02:
        return 0.2;
    }
    return 0;
}

// Chebyshev 0.01 and 0.2 dB: Matthaei, Young and Jones, table 4.05-2,
// n = 5, to the digits the designers print; 0.044 dB to the same rounding.
FifthOrder fifthOrderChebyshev(Ripple ripple)
{
    switch (ripple) {
    case Ripple::Db001:
        return {0.7563L, 1.305L, 1.577L, 1.305L, 0.7563L};
    case Ripple::Db0044:
        return {0.9747L, 1.372L, 1.805L, 1.372L, 0.9747L};
    case Ripple::Db02:
        return {1.339L, 1.337L, 2.166L, 1.337L, 1.339L};
    }
    return {};
}

// Matthaei, Young and Jones, table 4.05-1, n = 5.
FifthOrder fifthOrderButterworth()
{
    return {0.618L, 1.618L, 2.0L, 1.618L, 0.618L};
}

// Maximally flat time delay: Matthaei, Young and Jones, table 4.07-1, n = 5.
FifthOrder fifthOrderBessel()
{
    return {0.1743L, 0.5072L, 0.804L, 1.111L, 2.2582L};
}

// Zverev, Handbook of Filter Synthesis, C05 tables: rows by ripple, columns
// by stop-band depth 40, 50, 60 dB.
EllipticFifthOrder fifthOrderElliptic(Ripple ripple, StopBand stop)
{
    static constexpr EllipticFifthOrder kTable[3][3] = {
        {{0.6678L, 1.179L, 0.1179L, 1.359L, 0.9065L, 0.3574L, 0.4904L},
         {0.7007L, 1.225L, 0.07357L, 1.432L, 1.045L, 0.2096L, 0.5872L},
         {0.7209L, 1.254L, 0.04608L, 1.482L, 1.137L, 0.1269L, 0.6486L}},
        // L2 of the 40 dB set is 0.906: the often printed 0.9258 gives
        // 0.076 dB of ripple instead of 0.044.
        {{0.8597L, 1.211L, 0.1509L, 1.491L, 0.906L, 0.45274L, 0.6448L},
         {0.9012L, 1.269L, 0.094L, 1.594L, 1.064L, 0.2658L, 0.761L},
         {0.9275L, 1.307L, 0.05888L, 1.667L, 1.172L, 0.1613L, 0.8371L}},
        // L2 of the 60 dB set is 1.108: 1.18 gives 0.547 dB of ripple and
        // moves the lower notch.
        {{1.175L, 1.14L, 0.2106L, 1.686L, 0.8175L, 0.6264L, 0.8974L},
         {1.233L, 1.211L, 0.1309L, 1.842L, 0.9885L, 0.3676L, 1.047L},
         {1.272L, 1.256L, 0.08207L, 1.953L, 1.108L, 0.2237L, 1.149L}},
    };
    return kTable[static_cast<int>(ripple)][static_cast<int>(stop)];
}

EllipticFifthOrder fifthOrderEllipticOptimal()
{
    return {1.3803L, 0.6408L, 0.1952L, 2.6781L, 0.5473L, 0.4447L, 1.2251L};
}

} // namespace rf
