#pragma once
// What an antenna's NEC-2 analysis tells beside its design: the feed
// impedance and SWR at the design frequency against the impedance the
// design names, the SWR over the band with its 2:1 bandwidth, where the
// antenna resonates, the forward gain and the front-to-back.
#include "NecOutput.h"

#include <complex>
#include <optional>
#include <vector>

namespace nec {

struct SwrPoint {
    double hertz = 0;
    double swr = 0;
};

struct Summary {
    std::optional<std::complex<double>> feedImpedance; // at the design frequency
    std::optional<double> swr;                         // there, against the feed impedance named
    std::vector<SwrPoint> swrCurve;                    // every frequency solved with an impedance
    std::optional<double> lowerTwoToOneHz;             // where the curve crosses 2:1 either side
    std::optional<double> upperTwoToOneHz;
    std::optional<double> resonanceHz; // the reactance's zero crossing nearest the design frequency
    std::optional<Peak> peak;          // of the pattern
    std::optional<double> frontToBack; // dB
};

// designHz picks the solved frequency nearest to it; the pattern is the
// one of the frequency that has one.
Summary summarise(const Output& output, double designHz, double feedOhms);

} // namespace nec
