// The filter as it can be built: each kind of part follows its own series
// choice, and what the built ladder does is what a second, independent ABCD
// model of the same parts does.
#include "BandPassMath.h"
#include "BuiltLadder.h"
#include "FilterFigures.h"
#include "LowPassMath.h"
#include "OwnLadder.h"
#include "Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr double kPi = 3.14159265358979323846;

// IEC 60063, and the mantissa a value has in its decade.
const std::vector<double> kE6{1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
const std::vector<double> kE12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};

bool inSeries(double value, const std::vector<double>& series)
{
    const double m = value / std::pow(10.0, std::floor(std::log10(value) + 1e-12));
    for (double s : series)
        if (std::fabs(m - s) < 1e-9 * s)
            return true;
    return false;
}

std::vector<rf::Component> parts(const rf::Circuit& l)
{
    return rf::componentsOf(l);
}

TEST(BuiltLadder, EachKindOfPartFollowsItsOwnChoice)
{
    // Chebyshev 0.044 dB at 7 MHz: C1 = 0.9747 / (50 x 2 pi 7 MHz) = 443.22 pF.
    const rf::Circuit ideal = lowpass::circuit(
        lowpass::design(lowpass::prototype(lowpass::Family::Chebyshev, rf::Ripple::Db0044), 7e6));
    ASSERT_NEAR(parts(ideal)[0].value, 0.9747 / (50 * 2 * kPi * 7e6), 1e-18);
    struct Row {
        const char* name;
        filters::BuildChoice choice;
        const std::vector<double>* capacitors; // none: exact
        const std::vector<double>* inductors;
    };
    const Row rows[] = {
        {"exact C, E6 L", {std::nullopt, true, rf::Series::E6}, nullptr, &kE6},
        {"exact C, E12 L", {std::nullopt, true, rf::Series::E12}, nullptr, &kE12},
        {"E12 C, exact L", {rf::Series::E12, false, std::nullopt}, &kE12, nullptr},
        {"E6 C, E12 L", {rf::Series::E6, false, rf::Series::E12}, &kE6, &kE12},
    };
    for (const Row& r : rows) {
        const auto built = parts(filters::builtLadder(ideal, r.choice, shippedStandardValues()));
        const auto designed = parts(ideal);
        ASSERT_EQ(built.size(), designed.size());
        for (size_t i = 0; i < built.size(); ++i) {
            const bool capacitor = built[i].part == rf::Part::Capacitor;
            const auto* series = capacitor ? r.capacitors : r.inductors;
            if (series) {
                EXPECT_TRUE(inSeries(built[i].value, *series)) << r.name << " " << built[i].name;
                EXPECT_NEAR(built[i].value / designed[i].value, 1, 0.25) << r.name << " " << built[i].name;
            } else {
                EXPECT_EQ(built[i].value, designed[i].value) << r.name << " " << built[i].name;
            }
            EXPECT_EQ(built[i].q, capacitor ? r.choice.capacitorQ : r.choice.inductorQ);
        }
    }
}

TEST(BuiltLadder, ExactCapacitorsWithESixInductorsMatchAnOwnModel)
{
    // 443.22, 820.76, 443.22 pF as designed, and 1.5597 uH snapped to 1.5 uH (E6).
    const auto v = lowpass::design(lowpass::prototype(lowpass::Family::Chebyshev, rf::Ripple::Db0044), 7e6);
    const filters::BuildChoice choice{std::nullopt, true, rf::Series::E6};
    const rf::Circuit built = filters::builtLadder(lowpass::circuit(v), choice, shippedStandardValues());
    const auto p = parts(built);
    EXPECT_NEAR(p[1].value, 1.5e-6, 1e-15);
    EXPECT_NEAR(p[3].value, 1.5e-6, 1e-15);

    const own::Ladder model = own::lowPass(v.c1, 1.5e-6, v.c2, 1.5e-6, v.c3, 150, 1000);
    const auto [peakHz, peakDb] = own::peak(model, 70e3, 7e6);
    const double cutoff = own::crossing(model, peakHz, 700e6, peakDb - 3);
    const rf::FilterFigures f = rf::lowPassFigures(built, 7e6);
    EXPECT_NEAR(*f.cutoffHz / cutoff, 1, 1e-7);
    // What rounding the capacitors to E6 hid: the built cut-off is 8.42 MHz, not 9.01.
    EXPECT_NEAR(*f.cutoffHz / 1e6, 8.419, 0.001);
}

TEST(BuiltLadder, BandPassExactCapacitorsStayExactBesideETwelveInductors)
{
    const bandpass::Values v = bandpass::design(bandpass::Family::Butterworth,
                                                bandpass::prototype(bandpass::Family::Butterworth, rf::Ripple::Db001),
                                                3.65e6, 0.3e6, 50);
    const rf::Circuit ideal = bandpass::circuit(v, 50);
    const filters::BuildChoice choice{std::nullopt, true, rf::Series::E12};
    const auto built = parts(filters::builtLadder(ideal, choice, shippedStandardValues()));
    const auto designed = parts(ideal);
    for (size_t i = 0; i < built.size(); ++i) {
        if (built[i].part == rf::Part::Capacitor)
            EXPECT_EQ(built[i].value, designed[i].value) << built[i].name;
        else
            EXPECT_TRUE(inSeries(built[i].value, kE12)) << built[i].name;
    }
}

} // namespace

namespace {

// The own model of a band-pass ladder's parts, as built.
own::Ladder ownBandPass(const rf::Circuit& built, double ql, double qc)
{
    double l[5], c[5];
    for (const rf::Component& p : parts(built)) {
        const int k = p.name[1] - '1';
        (p.part == rf::Part::Inductor ? l : c)[k] = p.value;
    }
    return own::bandPass(l, c, built.impedance, ql, qc);
}

TEST(BuiltFigures, BandPassReadWhereRoundingMovedTheBand)
{
    struct Row {
        const char* name;
        bandpass::Family family;
        rf::Ripple ripple;
        double f0, bw;
        double bandwidthHz; // the built filter's -3 dB bandwidth, roughly
    };
    const Row rows[] = {
        // Standard capacitors move this band 10 MHz down and widen it to 2.98 MHz.
        {"butterworth 435/2 MHz", bandpass::Family::Butterworth, rf::Ripple::Db001, 435e6, 2e6, 2.98e6},
        {"chebyshev 0.044 dB 145/1 MHz", bandpass::Family::Chebyshev, rf::Ripple::Db0044, 145e6, 1e6, 0.838e6},
        {"butterworth 14/1 MHz", bandpass::Family::Butterworth, rf::Ripple::Db001, 14e6, 1e6, 0.98e6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const bandpass::Values v =
            bandpass::design(r.family, bandpass::prototype(r.family, r.ripple), r.f0, r.bw, 50);
        const filters::BuildChoice choice; // standard capacitors, exact inductors, Q 150 and 1000
        const rf::Circuit built = filters::builtLadder(bandpass::circuit(v, 50), choice, shippedStandardValues());
        const rf::FilterFigures f = rf::bandPassFigures(built, r.f0, r.bw);

        const own::Ladder model = ownBandPass(built, choice.inductorQ, choice.capacitorQ);
        const auto [peakHz, peakDb] = own::peak(model, r.f0 / 100, r.f0 * 100, 400000);
        const double lower = own::crossing(model, peakHz, peakHz / 100, peakDb - 3);
        const double upper = own::crossing(model, peakHz, peakHz * 100, peakDb - 3);
        EXPECT_NEAR(f.peakHz / peakHz, 1, 1e-4);
        ASSERT_TRUE(f.lowerEdgeHz && f.upperEdgeHz && f.bandwidthHz);
        EXPECT_NEAR(*f.lowerEdgeHz / lower, 1, 1e-7);
        EXPECT_NEAR(*f.upperEdgeHz / upper, 1, 1e-7);
        EXPECT_NEAR(*f.bandwidthHz / r.bandwidthHz, 1, 0.02);
    }
}

TEST(BuiltFigures, ReturnLossOfBothFiltersOverTheDesignedPassBand)
{
    // Butterworth at 7 MHz: the designed pass band ends 0.1 dB down, at
    // fc (10^0.01 - 1)^(1/10), where |S11|^2 = 1 - 10^-0.01 (to the table's
    // rounding of g1 ... g5).
    const auto v = lowpass::design(lowpass::prototype(lowpass::Family::Butterworth, {}), 7e6);
    const rf::Circuit ideal = lowpass::circuit(v);
    const rf::FilterFigures fi = rf::lowPassFigures(ideal, 7e6);
    const double bandEdge = 7e6 * std::pow(std::pow(10.0, 0.01) - 1, 0.1);
    EXPECT_NEAR(fi.passBand.highHz / bandEdge, 1, 1e-4);
    EXPECT_NEAR(fi.returnLossDb, -10 * std::log10(1 - std::pow(10.0, -0.01)), 0.01);

    // The built filter over that band, not over its own: its worst return
    // loss there, from the own model of its parts.
    const filters::BuildChoice choice;
    const rf::Circuit built = filters::builtLadder(ideal, choice, shippedStandardValues());
    const rf::FilterFigures fb = rf::lowPassFigures(built, 7e6, fi.passBand);
    EXPECT_EQ(fb.passBand.lowHz, fi.passBand.lowHz);
    EXPECT_EQ(fb.passBand.highHz, fi.passBand.highHz);
    const auto p = parts(built);
    const own::Ladder model = own::lowPass(p[0].value, p[1].value, p[2].value, p[3].value, p[4].value, 150, 1000);
    const double worst = own::worstReturnLoss(model, fi.passBand.lowHz, fi.passBand.highHz);
    EXPECT_NEAR(fb.returnLossDb, worst, 1e-6);
    // At 4.5 MHz the built filter is the worse matched (18.58 against 19.24 dB), so it cannot read better overall.
    EXPECT_LT(model.returnLossDb(4.5e6), 18.7);
    EXPECT_LE(fb.returnLossDb, model.returnLossDb(4.5e6));
}

} // namespace
