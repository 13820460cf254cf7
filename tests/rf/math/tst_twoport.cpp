// The ladder as a two-port, against circuit theory worked by hand: a single
// lossy element between the terminations, the energy balance of a lossless
// ladder, reciprocity and symmetry, and the grids a sweep runs over.
#include "FrequencyRange.h"
#include "Sweep.h"
#include "TwoPort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using rf::Complex;

constexpr double kTwoPi = 2 * std::numbers::pi;

using rf::single;

// A fifth-order Butterworth low-pass, 50 ohms, cut-off fc: g = 2 sin((2k-1) pi / 10).
rf::Circuit butterworth(double fc)
{
    const double w = kTwoPi * fc;
    const auto g = [](int k) { return 2 * std::sin((2 * k - 1) * std::numbers::pi / 10); };
    using rf::Part;
    using rf::Placement;
    return {50,
            {single(Placement::Shunt, Part::Capacitor, "C1", g(1) / (50 * w)),
             single(Placement::Series, Part::Inductor, "L1", g(2) * 50 / w),
             single(Placement::Shunt, Part::Capacitor, "C2", g(3) / (50 * w)),
             single(Placement::Series, Part::Inductor, "L2", g(4) * 50 / w),
             single(Placement::Shunt, Part::Capacitor, "C3", g(5) / (50 * w))}};
}

TEST(TwoPort, OneLossyElementMatchesItsClosedForm)
{
    // A series impedance Z between two Z0 terminations: S21 = 2 Z0 / (2 Z0 + Z),
    // S11 = Z / (2 Z0 + Z). A shunt admittance Y: S21 = 2 / (2 + Z0 Y),
    // S11 = -Z0 Y / (2 + Z0 Y).
    const double f = 7e6, w = kTwoPi * f, z0 = 50;
    struct Case {
        const char* name;
        rf::Branch branch;
        bool series;
        Complex element; // Z for a series branch, Y for a shunt one
    };
    const double l = 1e-6, c = 1e-9, q = 37;
    const Case cases[] = {
        {"series inductor Q 37", single(rf::Placement::Series, rf::Part::Inductor, "L", l, q), true,
         Complex(w * l / q, w * l)},
        {"series lossless capacitor", single(rf::Placement::Series, rf::Part::Capacitor, "C", c), true,
         Complex(0, -1 / (w * c))},
        {"shunt capacitor Q 37", single(rf::Placement::Shunt, rf::Part::Capacitor, "C", c, q), false,
         Complex(w * c / q, w * c)},
        {"shunt inductor Q 37", single(rf::Placement::Shunt, rf::Part::Inductor, "L", l, q), false,
         1.0 / Complex(w * l / q, w * l)},
        {"series trap, both lossy",
         {rf::Placement::Series, rf::Joint::Parallel, {{rf::Part::Inductor, "L", l, q}, {rf::Part::Capacitor, "C", c, 2 * q}}},
         true, 1.0 / (1.0 / Complex(w * l / q, w * l) + Complex(w * c / (2 * q), w * c))},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const rf::SParameters s = rf::sParameters({z0, {k.branch}}, f);
        const Complex s21 = k.series ? 2 * z0 / (2 * z0 + k.element) : 2.0 / (2.0 + z0 * k.element);
        const Complex s11 = k.series ? k.element / (2 * z0 + k.element) : -z0 * k.element / (2.0 + z0 * k.element);
        EXPECT_NEAR(std::abs(s.s21 - s21), 0, 1e-12);
        EXPECT_NEAR(std::abs(s.s11 - s11), 0, 1e-12);
        EXPECT_NEAR(std::abs(s.s22 - s.s11), 0, 1e-12) << "one element is symmetric";
    }
}

TEST(TwoPort, LosslessLadderKeepsTheEnergyAndALossyOneDoesNot)
{
    const rf::Circuit ideal = butterworth(7e6);
    const rf::Circuit built = rf::withQ(ideal, 150, 1000);
    for (double f : {0.5e6, 3e6, 7e6, 14e6, 60e6}) {
        SCOPED_TRACE(f);
        const rf::SParameters s = rf::sParameters(ideal, f);
        EXPECT_NEAR(std::norm(s.s11) + std::norm(s.s21), 1, 1e-12);
        // Butterworth: |S21|^2 = 1 / (1 + (f/fc)^10).
        EXPECT_NEAR(std::norm(s.s21), 1 / (1 + std::pow(f / 7e6, 10)), 1e-9);
        const rf::SParameters b = rf::sParameters(built, f);
        EXPECT_LT(std::norm(b.s11) + std::norm(b.s21), 1);
    }
}

TEST(Sweep, GridsEndExactlyWhereAsked)
{
    const auto hf = rf::frequencies(rf::kHfGrid);
    ASSERT_EQ(hf.size(), 2901u);
    EXPECT_EQ(hf.front(), 1e6);
    EXPECT_EQ(hf.back(), 30e6);
    EXPECT_NEAR(hf[1] - hf[0], 10e3, 1e-6);

    const auto log = rf::frequencies({1e3, 1e6, 3001, true});
    EXPECT_EQ(log.back(), 1e6);
    EXPECT_NEAR(log[1000], 1e4, 1e-6);
    EXPECT_NEAR(log[1] / log[0], std::pow(10.0, 1.0 / 1000), 1e-12);
}

TEST(FrequencyRange, FollowsTheDesignOutsideTheHfChart)
{
    struct Case {
        const char* name;
        rf::FrequencyGrid grid;
        double start, stop;
        bool log;
    };
    const Case cases[] = {
        {"7 MHz low-pass keeps 1-30 MHz", rf::lowPassGrid(7e6, 7.2e6), 1e6, 30e6, false},
        {"475 kHz low-pass", rf::lowPassGrid(475e3, 475e3), 47.5e3, 5 * 475e3, true},
        {"50 MHz low-pass", rf::lowPassGrid(50e6, 58e6), 5e6, 5 * 58e6, true},
        {"elliptic whose cut-off passes 30 MHz", rf::lowPassGrid(28e6, 33e6), 2.8e6, 5 * 33e6, true},
        {"14 MHz band-pass keeps 1-30 MHz", rf::bandPassGrid(14e6, 1e6, {13.5e6, 14.5e6}), 1e6, 30e6, false},
        {"475 kHz band-pass, 20 kHz wide", rf::bandPassGrid(475e3, 20e3, {465e3, 485e3}), 425e3, 525e3, false},
        {"50 MHz band-pass, 4 MHz wide", rf::bandPassGrid(50e6, 4e6, {48e6, 52e6}), 40e6, 60e6, false},
        // Too narrow for 1-30 MHz (a spike a few pixels wide): f0 +- 2.5 B.
        {"20 m band-pass, 0.35 MHz wide", rf::bandPassGrid(14.2e6, 0.35e6, {14.01e6, 14.395e6}), 13.325e6,
         15.075e6, false},
        // Edges outside 1-30 MHz: from half the lower edge to f0 + 2.5 B.
        {"5.5 / 27 MHz", rf::bandPassGrid(5.5e6, 27e6, {847.31e3, 35.701e6}), 847.31e3 / 2, 5.5e6 + 2.5 * 27e6, true},
        // A built band moved below the design's: it is in view too, half its
        // width clear of its edge.
        {"435 / 2 MHz built at 424 - 427 MHz", rf::bandPassGrid(435e6, 2e6, {424.11e6, 436e6}), 424.11e6 - 5.945e6,
         436e6 + 5.945e6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.grid.logarithmic, c.log);
        EXPECT_NEAR(c.grid.startHz, c.start, c.start * 1e-12);
        // A logarithmic grid ends at the first whole thousandth of a decade.
        EXPECT_GE(c.grid.stopHz, c.stop * (1 - 1e-12));
        EXPECT_LT(c.grid.stopHz, c.stop * std::pow(10.0, 1.0 / 1000) * (1 + 1e-12));
        if (c.log) {
            EXPECT_NEAR(c.grid.points - 1, 1000 * std::log10(c.grid.stopHz / c.grid.startHz), 1e-6);
        }
    }
}

} // namespace
