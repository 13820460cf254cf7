// The response sweep and the three designers' arithmetic, against the physics
// of doubly terminated filters: a Butterworth is 3 dB down at its cut-off, a
// matched pass band is 0 dB with an SWR near 1, a band-pass peaks at its
// centre, every elliptic table row keeps the ripple and the stop band its
// name promises.
#include "BandPassMath.h"
#include "EllipticMath.h"
#include "LowPassMath.h"
#include "ResponseSweep.h"
#include "StandardCapacitor.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using units::kMHz;
using units::kMicrohenry;
using units::kPicofarad;

namespace {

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
                                            lowpass::prototype(lowpass::Family::Butterworth, {}), 7 * kMHz)),
                                        10);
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
    const auto samples = filters::sweep(lowpass::circuit(v), 10);
    EXPECT_NEAR(lossAt(samples, 7), -3.01, 0.05);
    EXPECT_NEAR(*filters::cutoff(samples), 7, 0.01);
    EXPECT_NEAR(lossAt(samples, 1), 0, 0.001) << "a matched pass band";
    EXPECT_LT(samples.front().swr, 1.01);
    // Fifth order: 30 dB a decade, 100 dB an octave... at twice the cut-off 10 log10(1 + 2^10).
    EXPECT_NEAR(lossAt(samples, 14), -10 * std::log10(1 + std::pow(2.0, 10)), 0.1);
}

TEST(LowPassMath, ChebyshevRowsKeepTheirRipple)
{
    const std::pair<lowpass::Ripple, double> rows[] = {
        {lowpass::Ripple::Db001, 0.01}, {lowpass::Ripple::Db0044, 0.044}, {lowpass::Ripple::Db02, 0.2}};
    for (const auto& [ripple, db] : rows) {
        const auto samples = filters::sweep(
            lowpass::circuit(lowpass::design(lowpass::prototype(lowpass::Family::Chebyshev, ripple), 10 * kMHz)), 10);
        double worst = 0;
        for (const auto& s : samples)
            if (s.Frequency <= 10)
                worst = std::min(worst, s.loss);
        EXPECT_LE(-worst, db * 1.1 + 0.002) << db;
        EXPECT_GE(-worst, db * 0.8) << db;
    }
}

TEST(LowPassMath, CutoffIsInterpolatedAndAbsentWhenNeverReached)
{
    std::vector<filters::TFrec> samples(3);
    samples[0].Frequency = 1;
    samples[1].Frequency = 1.01;
    samples[2].Frequency = 1.02;
    samples[0].loss = -2.0;
    samples[1].loss = -4.0;
    samples[2].loss = -6.0;
    EXPECT_DOUBLE_EQ(*filters::cutoff(samples), 1.005);
    samples[1].loss = samples[2].loss = -1;
    EXPECT_FALSE(filters::cutoff(samples));
}

struct EllipticRow {
    elliptic::Ripple ripple;
    elliptic::StopBand stop;
    double rippleDb, stopDb;
};

TEST(EllipticMath, EveryRowKeepsTheRippleAndStopBandOfItsName)
{
    using R = elliptic::Ripple;
    using S = elliptic::StopBand;
    const EllipticRow rows[] = {
        {R::Db001, S::Db40, 0.01, 40},  {R::Db001, S::Db50, 0.01, 50},  {R::Db001, S::Db60, 0.01, 60},
        {R::Db0044, S::Db40, 0.044, 40}, {R::Db0044, S::Db50, 0.044, 50}, {R::Db0044, S::Db60, 0.044, 60},
        {R::Db02, S::Db40, 0.2, 40},    {R::Db02, S::Db50, 0.2, 50},    {R::Db02, S::Db60, 0.2, 60},
    };
    for (const EllipticRow& row : rows) {
        const auto v = elliptic::design(elliptic::coefficients(row.ripple, row.stop), 5 * kMHz, 50);
        const auto samples = filters::sweep(elliptic::circuit(v, 50), 10);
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
    const auto v = elliptic::design(elliptic::coefficients(elliptic::Ripple::Db0044, elliptic::StopBand::Db60),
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

    const auto samples = filters::sweep(bandpass::circuit(v, 50), 15);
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
    const auto kSamples = filters::sweep(bandpass::circuit(k, 50), 15);
    const auto peak = std::max_element(kSamples.begin(), kSamples.end(),
                                       [](const auto& a, const auto& b) { return a.loss < b.loss; });
    EXPECT_NEAR(peak->Frequency, 14, 0.5);
    EXPECT_GT(lossAt(kSamples, 14), -1);
}

TEST(StandardCapacitor, NearestValueTieGoesLow)
{
    const std::vector<long double> values = {10, 12, 15};
    const std::pair<double, double> rows[] = {{11, 10}, {11.5, 12}, {10, 10}, {1, 10}, {15, 15}, {100, 15}, {13.5, 12}};
    for (const auto& [pf, want] : rows)
        EXPECT_NEAR(filters::nearestStandardCapacitor(pf * kPicofarad, values) / kPicofarad, want, 1e-9) << pf;
    EXPECT_EQ(filters::nearestStandardCapacitor(33e-12, {}), 33e-12);
    EXPECT_NEAR(filters::nearestStandardCapacitor(1e-6, {47}) / kPicofarad, 47, 1e-9);
}

} // namespace
