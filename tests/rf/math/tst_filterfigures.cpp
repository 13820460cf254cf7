// The figures read from a ladder, against the closed forms of the classic
// responses: Butterworth and Chebyshev attenuation, the Chebyshev return
// loss set by its ripple, and Cohn's estimate of a band-pass's centre loss
// from the unloaded Q of its resonators.
#include "FilterFigures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kZ = 50;

using G = std::array<double, 5>;

rf::Branch single(rf::Placement where, rf::Part part, const char* name, double value)
{
    return {where, rf::Joint::Single, {{part, name, value, 0}}};
}

rf::Circuit lowPass(const G& g, double fc)
{
    const double w = kTwoPi * fc;
    using rf::Part;
    using rf::Placement;
    return {kZ,
            {single(Placement::Shunt, Part::Capacitor, "C1", g[0] / (kZ * w)),
             single(Placement::Series, Part::Inductor, "L1", g[1] * kZ / w),
             single(Placement::Shunt, Part::Capacitor, "C2", g[2] / (kZ * w)),
             single(Placement::Series, Part::Inductor, "L2", g[3] * kZ / w),
             single(Placement::Shunt, Part::Capacitor, "C3", g[4] / (kZ * w))}};
}

// The low-pass to band-pass transformation: series arms series resonators,
// shunt arms parallel ones, all tuned to f0.
rf::Circuit bandPass(const G& g, double f0, double bw)
{
    const double w0 = kTwoPi * f0, fbw = bw / f0;
    rf::Circuit ladder{kZ, {}};
    for (int k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        if (k % 2 == 0) {
            const double l = kZ * g[k] / (w0 * fbw);
            ladder.branches.push_back({rf::Placement::Series, rf::Joint::InSeries,
                                       {{rf::Part::Inductor, "L" + n, l, 0}, {rf::Part::Capacitor, "C" + n, 1 / (w0 * w0 * l), 0}}});
        } else {
            const double c = g[k] / (kZ * w0 * fbw);
            ladder.branches.push_back({rf::Placement::Shunt, rf::Joint::Parallel,
                                       {{rf::Part::Inductor, "L" + n, 1 / (w0 * w0 * c), 0}, {rf::Part::Capacitor, "C" + n, c, 0}}});
        }
    }
    return ladder;
}

G butterworthG()
{
    G g;
    for (int k = 1; k <= 5; ++k)
        g[k - 1] = 2 * std::sin((2 * k - 1) * std::numbers::pi / 10);
    return g;
}

// Fifth-order Chebyshev, 0.5 dB ripple (Matthaei, Young and Jones, table 4.05-2(a)).
constexpr G kChebyshev05{1.7058, 1.2296, 2.5408, 1.2296, 1.7058};

double chebyshevLossDb(double rippleDb, double x)
{
    const double e2 = std::pow(10.0, rippleDb / 10) - 1;
    const double t = x <= 1 ? std::cos(5 * std::acos(x)) : std::cosh(5 * std::acosh(x));
    return 10 * std::log10(1 + e2 * t * t);
}

TEST(FilterFigures, ButterworthLowPass)
{
    const double fc = 7e6;
    const rf::FilterFigures f = rf::lowPassFigures(lowPass(butterworthG(), fc), fc);
    const auto loss = [](double x) { return 10 * std::log10(1 + std::pow(x, 10)); };
    // -3.0 dB, a hair below the half-power point.
    ASSERT_TRUE(f.cutoffHz);
    EXPECT_NEAR(*f.cutoffHz / fc, std::pow(std::pow(10.0, 0.3) - 1, 0.1), 1e-9);
    EXPECT_NEAR(f.rippleDb, 0, 1e-9);
    EXPECT_NEAR(f.insertionLossDb, loss(0.5), 1e-9);
    EXPECT_NEAR(f.at2Db, loss(2), 1e-9);
    EXPECT_NEAR(f.at3Db, loss(3), 1e-9);
    // Within 0.1 dB of the peak: |S11|^2 = 1 - 10^-0.01 at the band's edge.
    EXPECT_NEAR(f.returnLossDb, -10 * std::log10(1 - std::pow(10.0, -0.01)), 1e-6);
}

TEST(FilterFigures, ChebyshevLowPassShowsItsRippleAndTheReturnLossItSets)
{
    const double fr = 3.65e6; // the ripple band's edge
    const rf::FilterFigures f = rf::lowPassFigures(lowPass(kChebyshev05, fr), fr);
    // The table's four digits hold the ripple to a few thousandths of a dB.
    EXPECT_NEAR(f.rippleDb, 0.5, 0.005);
    EXPECT_NEAR(f.returnLossDb, -10 * std::log10(1 - std::pow(10.0, -0.05)), 0.05);
    // -3 dB where eps^2 T5(x)^2 = 1.
    const double e = std::sqrt(std::pow(10.0, 0.05) - 1);
    ASSERT_TRUE(f.cutoffHz);
    EXPECT_NEAR(*f.cutoffHz / fr, std::cosh(std::acosh(1 / e) / 5), 2e-4);
    EXPECT_NEAR(f.at2Db, chebyshevLossDb(0.5, 2), 0.05);
    EXPECT_NEAR(f.at3Db, chebyshevLossDb(0.5, 3), 0.05);
    EXPECT_NEAR(f.insertionLossDb, chebyshevLossDb(0.5, 0.5), 0.01);
}

TEST(FilterFigures, BandPassEdgesAndCohnsLossEstimate)
{
    const double f0 = 14e6, bw = 0.5e6;
    const G g = butterworthG();
    const rf::Circuit ideal = bandPass(g, f0, bw);
    const rf::FilterFigures f = rf::bandPassFigures(ideal, f0, bw);
    ASSERT_TRUE(f.lowerEdgeHz && f.upperEdgeHz && f.bandwidthHz);
    // The transformation maps the prototype's -3 dB points to f1 f2 = f0^2,
    // f2 - f1 = B (B at -3.0 dB a hair narrower than at half power).
    EXPECT_NEAR(*f.bandwidthHz / bw, std::pow(std::pow(10.0, 0.3) - 1, 0.1), 1e-6);
    EXPECT_NEAR(*f.lowerEdgeHz * *f.upperEdgeHz / (f0 * f0), 1, 1e-6);
    EXPECT_NEAR(f.insertionLossDb, 0, 1e-9);
    EXPECT_NEAR(f.rippleDb, 0, 1e-6);

    // Cohn: the centre loss is 4.343 sum(g) / (Qu FBW) dB, the resonators'
    // unloaded Q from both parts' losses, 1/Qu = 1/QL + 1/QC.
    double sum = 0;
    for (double x : g)
        sum += x;
    struct Case {
        double ql, qc, tolerance;
    };
    for (const Case c : {Case{2000, 1e6, 0.01}, Case{150, 1000, 0.05}}) {
        SCOPED_TRACE(c.ql);
        const double qu = 1 / (1 / c.ql + 1 / c.qc);
        const double cohn = 4.343 * sum / (qu * bw / f0);
        const rf::FilterFigures built = rf::bandPassFigures(rf::withQ(ideal, c.ql, c.qc), f0, bw);
        EXPECT_NEAR(built.insertionLossDb / cohn, 1, c.tolerance);
    }
}

} // namespace

namespace {

// A response read like a ladder: the same filter with its transmission
// halved (a 6 dB pad, its reflection as the filter's) reads the same edges,
// since every level is relative to the best transmission, and 6.02 dB more
// loss.
TEST(FilterFigures, AResponseBehindAnAttenuatorReadsTheSameEdges)
{
    const rf::Circuit ladder = lowPass(butterworthG(), 7e6);
    const rf::NetworkResponse padded = [&ladder](double hz) {
        rf::SParameters s = rf::sParameters(ladder, hz);
        s.s21 *= 0.5;
        s.s12 *= 0.5;
        return s;
    };
    const rf::FilterFigures direct = rf::lowPassFigures(ladder, 7e6);
    const rf::FilterFigures measured = rf::lowPassFigures(padded, 7e6);
    ASSERT_TRUE(direct.cutoffHz && measured.cutoffHz);
    EXPECT_NEAR(*measured.cutoffHz / *direct.cutoffHz, 1, 1e-9);
    EXPECT_NEAR(measured.insertionLossDb - direct.insertionLossDb, 20 * std::log10(2.0), 1e-9);
    EXPECT_NEAR(measured.at2Db - direct.at2Db, 20 * std::log10(2.0), 1e-9);
    EXPECT_NEAR(measured.returnLossDb, direct.returnLossDb, 1e-9);
}

} // namespace
