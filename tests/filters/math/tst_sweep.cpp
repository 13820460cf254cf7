// The response sweep and the three designers' arithmetic, against the physics
// of doubly terminated filters: a Butterworth is 3 dB down at its cut-off, a
// matched pass band is 0 dB with an SWR near 1, a band-pass peaks at its
// centre, every elliptic table row keeps the ripple and the stop band its
// name promises.
#include "BandPassMath.h"
#include "EllipticMath.h"
#include "FrequencyRange.h"
#include "LowPassMath.h"
#include "FilterFigures.h"
#include "ResponseSweep.h"
#include "TwoPort.h"
#include "StandardCapacitor.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using units::kMHz;
using units::kMicrohenry;
using units::kPicofarad;

namespace {

double ladderDb(const rf::Circuit& ladder, double hz)
{
    return rf::decibels(rf::sParameters(ladder, hz).s21);
}

// The HF chart's frequencies.
const std::vector<double> kHf = rf::frequencies(rf::kHfGrid);

double lossAt(const std::vector<filters::TFrec>& samples, double mhz)
{
    const auto it = std::min_element(samples.begin(), samples.end(), [mhz](const auto& a, const auto& b) {
        return std::fabs(a.Frequency - mhz) < std::fabs(b.Frequency - mhz);
    });
    return it->loss;
}

TEST(ResponseSweep, SamplesFromOneToThirtyMegahertz)
{
    const auto samples = filters::sweep(lowpass::circuit(lowpass::design(
                                            lowpass::prototype(lowpass::Family::Butterworth, {}), 7 * kMHz)), kHf, 10);
    ASSERT_EQ(samples.size(), 2901u);
    EXPECT_EQ(samples.front().Frequency, 1);
    EXPECT_EQ(samples.back().Frequency, 30);
    for (const auto& s : samples) {
        EXPECT_LE(s.loss, 0);
        EXPECT_GE(s.swr, 1);
        EXPECT_LE(s.swr, 10);
    }
}

TEST(LowPassMath, ButterworthIsThreeDecibelsDownAtItsCutoff)
{
    const auto v = lowpass::design(lowpass::prototype(lowpass::Family::Butterworth, {}), 7 * kMHz);
    EXPECT_NEAR(v.c1 / kPicofarad, 281.02, 0.005);
    EXPECT_NEAR(v.l1 / kMicrohenry, 1.8394, 0.0005);
    EXPECT_NEAR(v.c2 / kPicofarad, 909.46, 0.005);
    const auto samples = filters::sweep(lowpass::circuit(v), kHf, 10);
    EXPECT_NEAR(lossAt(samples, 7), -3.01, 0.05);
    EXPECT_NEAR(lossAt(samples, 1), 0, 0.001) << "a matched pass band";
    EXPECT_LT(samples.front().swr, 1.01);
    // Fifth order: 30 dB a decade, 100 dB an octave... at twice the cut-off 10 log10(1 + 2^10).
    EXPECT_NEAR(lossAt(samples, 14), -10 * std::log10(1 + std::pow(2.0, 10)), 0.1);
}

TEST(LowPassMath, ChebyshevRowsKeepTheirRipple)
{
    const std::pair<rf::Ripple, double> rows[] = {
        {rf::Ripple::Db001, 0.01}, {rf::Ripple::Db0044, 0.044}, {rf::Ripple::Db02, 0.2}};
    for (const auto& [ripple, db] : rows) {
        const auto samples = filters::sweep(
            lowpass::circuit(lowpass::design(lowpass::prototype(lowpass::Family::Chebyshev, ripple), 10 * kMHz)), kHf, 10);
        double worst = 0;
        for (const auto& s : samples)
            if (s.Frequency <= 10)
                worst = std::min(worst, s.loss);
        EXPECT_LE(-worst, db * 1.1 + 0.002) << db;
        EXPECT_GE(-worst, db * 0.8) << db;
    }
}

TEST(LadderCutoff, ButterworthAtAnyFrequencyAndNoneWhereTheLadderNeverFalls)
{
    // A fifth-order Butterworth falls as 10 log10(1 + (f/fc)^10): 3.0 dB at
    // fc (10^0.3 - 1)^(1/10), inside or outside the chart's 1 to 30 MHz.
    const double expected = std::pow(std::pow(10.0, 0.3) - 1, 0.1);
    const auto g = lowpass::prototype(lowpass::Family::Butterworth, {});
    for (double mhz : {0.475, 7.0, 40.0, 1000.0}) {
        const auto ladder = lowpass::circuit(lowpass::design(g, mhz * kMHz));
        const auto fc = rf::lowPassFigures(ladder, mhz * kMHz).cutoffHz;
        ASSERT_TRUE(fc) << mhz;
        EXPECT_NEAR(*fc / (mhz * kMHz), expected, 2e-3) << mhz;
        EXPECT_NEAR(ladderDb(ladder, *fc), -3, 1e-6) << mhz;
        EXPECT_FALSE(rf::firstBelow(ladder, mhz * kMHz / 100, mhz * kMHz / 2, -3)) << mhz << ": the pass band alone";
    }
}

TEST(LadderCutoff, EllipticTakesTheFirstCrossingNotTheNotchesBeyond)
{
    // 0.475 MHz and 40 MHz lie outside the chart; the 3 dB point is a little
    // above the ripple edge, and the ladder is at -3 dB there and above it
    // just below.
    for (double mhz : {0.475, 7.0, 40.0}) {
        const auto v = elliptic::design(elliptic::coefficients(rf::Ripple::Db0044, rf::StopBand::Db60),
                                        mhz * kMHz, 50);
        const auto ladder = elliptic::circuit(v, 50);
        const auto fc = rf::lowPassFigures(ladder, mhz * kMHz).cutoffHz;
        ASSERT_TRUE(fc) << mhz;
        EXPECT_GT(*fc, mhz * kMHz) << mhz;
        EXPECT_LT(*fc, std::min(elliptic::notch(v.l1, v.c2), elliptic::notch(v.l2, v.c4))) << mhz;
        EXPECT_NEAR(ladderDb(ladder, *fc), -3, 1e-6) << mhz;
        for (double f = mhz * kMHz / 100; f < *fc * 0.999; f *= 1.01)
            EXPECT_GT(ladderDb(ladder, f), -3) << mhz << " at " << f;
    }
}

struct EllipticRow {
    rf::Ripple ripple;
    rf::StopBand stop;
    double rippleDb, stopDb;
};

TEST(EllipticMath, EveryRowKeepsTheRippleAndStopBandOfItsName)
{
    using R = rf::Ripple;
    using S = rf::StopBand;
    const EllipticRow rows[] = {
        {R::Db001, S::Db40, 0.01, 40},  {R::Db001, S::Db50, 0.01, 50},  {R::Db001, S::Db60, 0.01, 60},
        {R::Db0044, S::Db40, 0.044, 40}, {R::Db0044, S::Db50, 0.044, 50}, {R::Db0044, S::Db60, 0.044, 60},
        {R::Db02, S::Db40, 0.2, 40},    {R::Db02, S::Db50, 0.2, 50},    {R::Db02, S::Db60, 0.2, 60},
    };
    for (const EllipticRow& row : rows) {
        const auto v = elliptic::design(elliptic::coefficients(row.ripple, row.stop), 5 * kMHz, 50);
        const auto samples = filters::sweep(elliptic::circuit(v, 50), kHf, 10);
        double ripple = 0;
        double stopBand = 0;
        const double firstNotch = std::min(elliptic::notch(v.l1, v.c2), elliptic::notch(v.l2, v.c4)) / kMHz;
        stopBand = -1000;
        for (const auto& s : samples) {
            if (s.Frequency <= 5)
                ripple = std::min(ripple, s.loss);
            if (s.Frequency >= firstNotch)
                stopBand = std::max(stopBand, s.loss);
        }
        EXPECT_LE(-ripple, row.rippleDb * 1.15 + 0.002) << row.rippleDb << " dB / " << row.stopDb << " dB";
        EXPECT_GE(-stopBand, row.stopDb - 0.5) << row.rippleDb << " dB / " << row.stopDb << " dB";
        // The notches are where the traps resonate.
        for (double notch : {elliptic::notch(v.l1, v.c2), elliptic::notch(v.l2, v.c4)})
            EXPECT_LT(lossAt(samples, notch / kMHz), -row.stopDb - 15) << notch;
    }
}

TEST(EllipticMath, WorkedExample)
{
    const auto v = elliptic::design(elliptic::coefficients(rf::Ripple::Db0044, rf::StopBand::Db60),
                                    7 * kMHz, 50);
    EXPECT_NEAR(v.c1 / kPicofarad, 421.76, 0.005);
    EXPECT_NEAR(v.l1 / kMicrohenry, 1.4858, 0.00005);
    EXPECT_NEAR(v.c2 / kPicofarad, 26.77, 0.005);
    EXPECT_NEAR(v.c3 / kPicofarad, 758.03, 0.005);
    EXPECT_NEAR(v.l2 / kMicrohenry, 1.3324, 0.00005);
    EXPECT_NEAR(v.c4 / kPicofarad, 73.35, 0.005);
    EXPECT_NEAR(v.c5 / kPicofarad, 380.65, 0.005);
    EXPECT_NEAR(elliptic::notch(v.l1, v.c2) / kMHz, 25.233, 0.0005);
    EXPECT_NEAR(elliptic::notch(v.l2, v.c4) / kMHz, 16.100, 0.0005);
    EXPECT_EQ(elliptic::notch(0, v.c2), 0);
}

TEST(BandPassMath, ButterworthAndConstantKPeakAtTheirCentre)
{
    const auto v = bandpass::design(bandpass::Family::Butterworth,
                                    bandpass::prototype(bandpass::Family::Butterworth, {}), 14 * kMHz, 1 * kMHz, 50);
    EXPECT_NEAR(double(v.c[0]) / kPicofarad, 26.28, 0.005);
    EXPECT_NEAR(double(v.l[0]) / kMicrohenry, 4.92, 0.005);
    EXPECT_NEAR(double(v.c[1]) / kPicofarad, 5150.25, 0.005);
    EXPECT_NEAR(double(v.c[2]) / kPicofarad, 8.12, 0.005);
    EXPECT_NEAR(double(v.l[2]) / kMicrohenry, 15.92, 0.005);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(double(bandpass::resonance(v.l[k], v.c[k])) / kMHz, 14, 1e-9);

    const auto samples = filters::sweep(bandpass::circuit(v, 50), kHf, 15);
    EXPECT_NEAR(lossAt(samples, 14), 0, 0.01);
    // 3 dB down at the band edges f1 f2 = f0^2, f2 - f1 = 1 MHz.
    const double f2 = (1 + std::sqrt(1 + 4 * 14.0 * 14.0)) / 2;
    EXPECT_NEAR(lossAt(samples, f2), -3, 0.2);
    EXPECT_NEAR(lossAt(samples, f2 - 1), -3, 0.2);
    EXPECT_LT(lossAt(samples, 10), -40);

    const auto k = bandpass::design(bandpass::Family::ConstantK, {}, 14 * kMHz, 1 * kMHz, 50);
    EXPECT_NEAR(double(k.c[0]) / kPicofarad, 16.24, 0.005);
    EXPECT_NEAR(double(k.l[0]) / kMicrohenry, 7.96, 0.005);
    EXPECT_NEAR(double(k.c[1]) / kPicofarad, 6366.20, 0.005);
    const auto kSamples = filters::sweep(bandpass::circuit(k, 50), kHf, 15);
    const auto peak = std::max_element(kSamples.begin(), kSamples.end(),
                                       [](const auto& a, const auto& b) { return a.loss < b.loss; });
    EXPECT_NEAR(peak->Frequency, 14, 0.5);
    EXPECT_GT(lossAt(kSamples, 14), -1);
}

TEST(StandardCapacitor, NearestValueInItsOwnDecadeTieGoesLow)
{
    // The list is read as mantissas, whatever decades it spans.
    const std::vector<long double> values = {10, 12, 15};
    const std::pair<double, double> rows[] = {
        {11, 10},       {11.5, 12},     {10, 10},  {13.5, 12},        // within the list's decade
        {1, 1},         {1.1, 1},       {150, 150}, {1350, 1200},     // other decades
        {0.118, 0.12},  {7.0, 10},      {5.0, 1.5}, {1e6 + 1, 1e6},   // decade edges
    };
    for (const auto& [pf, want] : rows)
        EXPECT_NEAR(filters::nearestStandardCapacitor(pf * kPicofarad, values) / kPicofarad, want, want * 1e-12) << pf;
    EXPECT_EQ(filters::nearestStandardCapacitor(33e-12, {}), 33e-12);
    EXPECT_NEAR(filters::nearestStandardCapacitor(1e-6, {47}) / kPicofarad, 4.7e6, 1e-3);
}

TEST(StandardCapacitor, ShippedListSnapsAboveItsLastValue)
{
    // The E24 series, as the program ships it (1.0 to 9100 pF).
    const double e24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                          3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
    std::vector<long double> shipped;
    for (double decade : {1.0, 10.0, 100.0, 1000.0})
        for (double m : e24)
            shipped.push_back(m * decade);
    const std::pair<double, double> rows[] = {
        {17167.5, 18000}, {13402, 13000}, {51502.5, 51000}, {10300.5, 10000}, {9600, 10000}, {0.47, 0.47}};
    for (const auto& [pf, want] : rows)
        EXPECT_NEAR(filters::nearestStandardCapacitor(pf * kPicofarad, shipped) / kPicofarad, want, want * 1e-12) << pf;
}

} // namespace
