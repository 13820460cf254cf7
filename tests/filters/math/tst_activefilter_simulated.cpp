// The designed active filters run through ngspice: each one is the filter
// its polynomial promises (Butterworth and Bessel 3 dB down at the corner,
// Chebyshev with the ripple it is named after, band passes centred with the
// asked bandwidth), and the response computed from the component values is
// the one the simulator finds.
#include "ActiveFilterDesign.h"
#include "ActiveFilterNetlist.h"
#include "ActiveFilterResponse.h"
#include "PreferredValues.h"
#include "Simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace activefilter;

namespace {

using Curve = std::vector<std::pair<double, double>>; // (Hz, dB)

Values designed(const Input& in)
{
    const auto result = design(in, {rf::mantissasOf(shippedStandardValues()), {}});
    EXPECT_TRUE(result.ok()) << result.problem().message;
    return result.ok() ? result.value() : Values{};
}

Curve simulate(const Values& v, double startHz, double stopHz)
{
    return ::simulate(spiceNetlist(v, "Active filter", 2000, startHz, stopHz));
}

// The frequencies where the curve crosses a level, interpolated on the log axis.
std::vector<double> crossings(const Curve& c, double db)
{
    std::vector<double> hz;
    for (std::size_t i = 1; i < c.size(); ++i) {
        const auto& [f0, d0] = c[i - 1];
        const auto& [f1, d1] = c[i];
        if ((d0 - db) * (d1 - db) < 0 || (d1 == db && d0 != db))
            hz.push_back(f0 * std::pow(f1 / f0, (db - d0) / (d1 - d0)));
    }
    return hz;
}

// Peak-to-valley of the curve over [lowHz, highHz].
double ripple(const Curve& c, double lowHz, double highHz)
{
    double top = -1e9, bottom = 1e9;
    for (const auto& [f, db] : c)
        if (f >= lowHz && f <= highHz) {
            top = std::max(top, db);
            bottom = std::min(bottom, db);
        }
    return top - bottom;
}

const Polynomial kAll[] = {Polynomial::Bessel,     Polynomial::Butterworth, Polynomial::Chebyshev05,
                           Polynomial::Chebyshev1, Polynomial::Chebyshev2,  Polynomial::Chebyshev3};

TEST(SimulatedActiveFilter, LowAndHighPassKeepTheirPolynomialsPromise)
{
    for (Type type : {Type::LowPass, Type::HighPass})
        for (Polynomial polynomial : kAll)
            for (double fc : {1000.0, 37000.0}) {
                const Values v = designed({type, polynomial, fc, 0, startingCapacitor(fc)});
                const Curve c = simulate(v, fc / 100, fc * 100);
                ASSERT_GT(c.size(), 1000u) << "ngspice ran the netlist";
                const bool low = type == Type::LowPass;
                const auto where = [&](Polynomial p) {
                    return std::to_string(int(type)) + "/" + std::to_string(int(p)) + "/" + std::to_string(fc);
                };
                // Pass band far from the corner: unity gain.
                EXPECT_NEAR(low ? c.front().second : c.back().second, 0, 0.01) << where(polynomial);
                const double r = rippleDb(polynomial);
                if (r == 0) {
                    const auto edge = crossings(c, -3.0103);
                    ASSERT_EQ(edge.size(), 1u) << where(polynomial);
                    EXPECT_NEAR(edge[0] / fc, 1, 0.03) << where(polynomial);
                } else {
                    const double measured = low ? ripple(c, fc / 100, fc) : ripple(c, fc, fc * 100);
                    EXPECT_NEAR(measured / r, 1, 0.15) << where(polynomial);
                    // The ripple band ends at the corner: there the response is
                    // back at the pass band's bottom.
                    EXPECT_NEAR(crossings(c, -0.01).at(0) / fc, 1, 0.03) << where(polynomial);
                }
            }
}

TEST(SimulatedActiveFilter, BandPassIsCentredWithTheAskedBandwidth)
{
    struct Row {
        Polynomial polynomial;
        double centre, bandwidth;
    } rows[] = {
        {Polynomial::Butterworth, 1000, 1000},  {Polynomial::Butterworth, 1000, 500},
        {Polynomial::Butterworth, 10000, 1000}, {Polynomial::Butterworth, 20000, 500},
        {Polynomial::Bessel, 1000, 1000},       {Polynomial::Bessel, 5000, 1000},
        {Polynomial::Bessel, 50000, 2000},      {Polynomial::Bessel, 3000, 100},
    };
    for (const Row& row : rows) {
        const Values v = designed({Type::BandPass, row.polynomial, row.centre, row.bandwidth,
                                   startingCapacitor(row.centre)});
        const Curve c = simulate(v, row.centre / 10, row.centre * 10);
        ASSERT_GT(c.size(), 1000u);
        const auto peak = std::max_element(c.begin(), c.end(), [](auto& a, auto& b) { return a.second < b.second; });
        const std::string where
            = std::to_string(int(row.polynomial)) + " Q " + std::to_string(row.centre / row.bandwidth);
        EXPECT_NEAR(peak->first / row.centre, 1, 0.03) << where;
        EXPECT_NEAR(peak->second, 0, 0.1) << where;
        const auto edges = crossings(c, peak->second - 3.0103);
        ASSERT_EQ(edges.size(), 2u) << where;
        EXPECT_NEAR((edges[1] - edges[0]) / row.bandwidth, 1, 0.10) << where;
    }
}

TEST(SimulatedActiveFilter, ComputedResponseIsTheSimulatedOne)
{
    struct Row {
        Input in;
    } rows[] = {
        {{Type::LowPass, Polynomial::Chebyshev1, 1000, 0, 1e-8}},
        {{Type::LowPass, Polynomial::Bessel, 25000, 0, 4.7e-9}},
        {{Type::HighPass, Polynomial::Chebyshev3, 2000, 0, 1e-8}},
        {{Type::HighPass, Polynomial::Butterworth, 300, 0, 3.3e-8}},
        {{Type::BandPass, Polynomial::Butterworth, 1000, 1000, 1e-8}},
        {{Type::BandPass, Polynomial::Bessel, 8000, 400, 1e-9}},
    };
    for (const Row& row : rows) {
        const Values v = designed(row.in);
        const double fc = row.in.frequency;
        const Curve c = ::simulate(spiceNetlist(v, "Active filter", 10, fc / 10, fc * 10));
        ASSERT_EQ(c.size(), 21u);
        // ngspice prints six significant digits; the chart's curve is the circuit's.
        for (const auto& [f, db] : c)
            EXPECT_NEAR(gainDb(v, f), db, 0.001) << int(row.in.type) << " " << f << " Hz";
    }
}

TEST(ActiveFilterResponse, ChartCurves)
{
    const Values lp = designed({Type::LowPass, Polynomial::Butterworth, 1000, 0, 1e-8});
    const auto lowCurve = response(lp, chartFrequencies(Type::LowPass, 1000));
    ASSERT_EQ(lowCurve.size(), 30000u);
    EXPECT_DOUBLE_EQ(lowCurve.front().hz, 10);
    EXPECT_DOUBLE_EQ(lowCurve.back().hz, 100000);
    EXPECT_NEAR(lowCurve.front().db, 0, 1e-6);
    // Fourth order: 80 dB a decade far above the corner.
    EXPECT_NEAR(gainDb(lp, 100000) - gainDb(lp, 10000), -80, 0.1);

    const Values bp = designed({Type::BandPass, Polynomial::Butterworth, 1000, 1000, 1e-8});
    const auto bandCurve = response(bp, chartFrequencies(Type::BandPass, 1000));
    ASSERT_EQ(bandCurve.size(), 10000u);
    EXPECT_DOUBLE_EQ(bandCurve.front().hz, 10);
    EXPECT_DOUBLE_EQ(bandCurve.back().hz, 100000);
    for (std::size_t i = 1; i < bandCurve.size(); ++i)
        ASSERT_GT(bandCurve[i].hz, bandCurve[i - 1].hz);
    for (const auto& p : bandCurve)
        ASSERT_TRUE(std::isfinite(p.db));
}

TEST(ActiveFilterResponse, ChartSpansTwoDecadesEitherSideOfTheCorner)
{
    // Wherever the corner lies, the curve shows the pass band, the corner
    // and the stop band: a fourth-order Butterworth is 0 dB two decades into
    // its pass band, 3.01 dB down at the corner and 160 dB (80 a decade)
    // down two decades into its stop band (|H| = 1/sqrt(1 + (f/fc)^8)).
    struct Row {
        Type type;
        double corner;
    } rows[] = {{Type::HighPass, 1000}, {Type::LowPass, 1e6}, {Type::LowPass, 3.3}, {Type::HighPass, 47e3}};
    for (const Row& row : rows) {
        const Values v = designed({row.type, Polynomial::Butterworth, row.corner, 0, startingCapacitor(row.corner)});
        const auto curve = response(v, chartFrequencies(row.type, row.corner));
        const std::string where = std::to_string(int(row.type)) + " " + std::to_string(row.corner);
        ASSERT_FALSE(curve.empty()) << where;
        EXPECT_NEAR(curve.front().hz / row.corner, 0.01, 1e-12) << where;
        EXPECT_NEAR(curve.back().hz / row.corner, 100, 1e-10) << where;
        const bool low = row.type == Type::LowPass;
        EXPECT_NEAR(low ? curve.front().db : curve.back().db, 0, 1e-3) << where;
        EXPECT_NEAR(low ? curve.back().db : curve.front().db, -160, 0.1) << where;
        EXPECT_NEAR(gainDb(v, row.corner), -3.0103, 0.05) << where;
    }
}

} // namespace
