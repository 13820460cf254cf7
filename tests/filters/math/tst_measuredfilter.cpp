// A filter exported as a Touchstone file and opened as a measurement lies
// on its own curve: between the file's points the interpolated response
// stays within a hundredth of a dB of the circuit's, the figures read from
// it are the circuit's, and beyond the file's span it says nothing.
#include "BuiltLadder.h"
#include "FrequencyRange.h"
#include "LowPassMath.h"
#include "MeasuredResponse.h"
#include "Touchstone.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MeasuredFilter, AnExportedFilterReadBackLiesOnItsOwnCurve)
{
    const rf::Circuit built = filters::builtLadder(
        lowpass::circuit(lowpass::design(lowpass::prototype(lowpass::Family::Chebyshev, rf::Ripple::Db02), 7e6)),
        {rf::Series::E12, false, rf::Series::E24, 150, 1000}, {});
    std::vector<rf::TouchstonePoint> points;
    for (double hz : rf::frequencies(rf::kHfGrid))
        points.push_back({hz, rf::sParametersAt(built, hz, 50)});
    const rf::NetworkFile file = rf::readNetworkFile(rf::touchstone2Port(points, 50, "built"), 2);
    ASSERT_TRUE(file.error.empty()) << file.error;
    ASSERT_EQ(file.points.size(), points.size());
    const rf::NetworkResponse measured = rf::responseOf(file);

    // Halfway between the file's points.
    for (std::size_t i = 0; i + 1 < points.size(); i += 37) {
        const double hz = (points[i].hz + points[i + 1].hz) / 2;
        const rf::SParameters m = measured(hz), c = rf::sParameters(built, hz);
        EXPECT_NEAR(rf::decibels(m.s21), rf::decibels(c.s21), 0.01) << hz;
        EXPECT_NEAR(std::abs(m.s11), std::abs(c.s11), 1e-3) << hz;
    }
    // The figures of the file are the circuit's read over the same span:
    // the best transmission, and so every level, is the one within it.
    const rf::NetworkResponse spanned = [&built](double hz) {
        const double nan = std::nan("");
        return hz < 1e6 || hz > 30e6 ? rf::SParameters{{nan, nan}, {nan, nan}, {nan, nan}, {nan, nan}}
                                     : rf::sParameters(built, hz);
    };
    const rf::FilterFigures fromFile = rf::lowPassFigures(measured, 7e6);
    const rf::FilterFigures fromCircuit = rf::lowPassFigures(spanned, 7e6);
    ASSERT_TRUE(fromFile.cutoffHz && fromCircuit.cutoffHz);
    EXPECT_NEAR(*fromFile.cutoffHz / *fromCircuit.cutoffHz, 1, 1e-4);
    EXPECT_NEAR(fromFile.rippleDb, fromCircuit.rippleDb, 0.01);
    EXPECT_NEAR(fromFile.at2Db, fromCircuit.at2Db, 1e-6);
    // Beyond the file: nothing.
    EXPECT_TRUE(std::isnan(measured(0.5e6).s21.real()));
    EXPECT_TRUE(std::isnan(measured(31e6).s21.real()));
}

} // namespace
