// The exported netlists simulated by ngspice: each is the filter that was
// designed. A Butterworth low-pass is 3 dB down at its cut-off, a band-pass
// peaks at its centre, an elliptic's notches sit at its traps' resonances.
#include "FrequencyRange.h"
#include "BandPassMath.h"
#include "EllipticMath.h"
#include "LowPassMath.h"
#include "Simulation.h"
#include "SpiceNetlist.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using units::kMHz;

namespace {

double dbAt(const std::vector<std::pair<double, double>>& points, double hz)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].first >= hz) {
            const auto& [f0, d0] = points[i - 1];
            const auto& [f1, d1] = points[i];
            return d0 + (d1 - d0) * std::log(hz / f0) / std::log(f1 / f0);
        }
    return NAN;
}

TEST(SimulatedNetlist, ButterworthLowPassIsThreeDecibelsDownAtItsCutoff)
{
    const auto v = lowpass::design(lowpass::prototype(lowpass::Family::Butterworth, {}), 7 * kMHz);
    const auto points = simulate(rf::spiceNetlist(lowpass::circuit(v), "Butterworth 7 MHz", rf::kHfGrid));
    ASSERT_GT(points.size(), 1000u) << "ngspice ran the netlist";
    EXPECT_NEAR(dbAt(points, 1e6), 0, 0.05);
    EXPECT_NEAR(dbAt(points, 7e6), -3.0, 0.2);
}

TEST(SimulatedNetlist, BandPassPeaksAtItsCentre)
{
    for (auto family : {bandpass::Family::Butterworth, bandpass::Family::Chebyshev, bandpass::Family::ConstantK}) {
        const auto v = bandpass::design(family, bandpass::prototype(family, rf::Ripple::Db0044), 14 * kMHz,
                                        1 * kMHz, 50);
        const auto points = simulate(rf::spiceNetlist(bandpass::circuit(v, 50), "Band-pass", rf::kHfGrid));
        ASSERT_GT(points.size(), 1000u);
        // The centre of the pass band: midway (geometrically) between its 3 dB edges.
        double low = 0, high = 0;
        for (const auto& [f, db] : points) {
            if (db > -3 && low == 0)
                low = f;
            if (db > -3)
                high = f;
        }
        EXPECT_NEAR(std::sqrt(low * high) / 14e6, 1, 0.02) << int(family);
        EXPECT_GT(dbAt(points, 14e6), -1) << int(family);
    }
}

TEST(SimulatedNetlist, EllipticNotchesAreAtTheTrapResonances)
{
    const auto v = elliptic::design(elliptic::coefficients(rf::Ripple::Db0044, rf::StopBand::Db60),
                                    7 * kMHz, 50);
    const auto points = simulate(rf::spiceNetlist(elliptic::circuit(v, 50), "Elliptic 7 MHz", rf::kHfGrid));
    ASSERT_GT(points.size(), 1000u);
    std::vector<double> notches;
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        if (points[i].second < points[i - 1].second && points[i].second < points[i + 1].second
            && points[i].second < -60)
            notches.push_back(points[i].first);
    const double designed[] = {elliptic::notch(v.l2, v.c4), elliptic::notch(v.l1, v.c2)};
    ASSERT_EQ(notches.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(notches[i] / designed[i], 1, 0.02);
    EXPECT_NEAR(dbAt(points, 1e6), 0, 0.05);
}

} // namespace
