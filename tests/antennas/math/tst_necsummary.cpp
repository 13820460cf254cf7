// The analysis summary against hand-made nec2c results: a series RLC-like
// feed impedance whose SWR and resonance are known in closed form, and a
// pattern whose peak and front-to-back are set by hand.
#include "NecModel.h"
#include "NecSummary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace {

// A feed of 50 ohms in series with 10 uH and the C resonant with it at 14 MHz, sampled
// from 13 to 15 MHz: Z = 50 + j(wL - 1/(wC)).
nec::Output seriesResonance()
{
    constexpr double l = 10e-6;
    const double c = 1 / (std::pow(2 * M_PI * 14e6, 2) * l);
    nec::Output out;
    for (int i = 0; i <= 40; ++i) {
        const double hz = 13e6 + i * 50e3;
        const double w = 2 * M_PI * hz;
        out.frequencies.push_back({hz, std::complex<double>(50, w * l - 1 / (w * c)), {}});
    }
    out.frequencies.push_back(
        {14e6, std::complex<double>(50, 0), {{90, 0, 7.1}, {90, 90, -3}, {90, 180, -8.9}, {90, 270, -3}}});
    return out;
}

TEST(NecSummary, SwrResonanceAndTwoToOneBandOfASeriesResonance)
{
    const nec::Summary s = nec::summarise(seriesResonance(), 14e6, 50);
    ASSERT_TRUE(s.feedImpedance && s.swr && s.resonanceHz);
    EXPECT_NEAR(s.feedImpedance->real(), 50, 1e-9);
    EXPECT_NEAR(*s.swr, 1, 1e-6);
    EXPECT_NEAR(*s.resonanceHz, 14e6, 1e3);
    ASSERT_EQ(s.swrCurve.size(), 41u) << "the pattern's repeat of 14 MHz adds no point";
    // SWR 2 is |rho| = 1/3: |jX| / |100 + jX| = 1/3 gives X^2 = 100^2 / 8, |X| = 35.355.
    const double l = 10e-6, c = 1 / (std::pow(2 * M_PI * 14e6, 2) * l);
    const auto reactance = [&](double hz) { return 2 * M_PI * hz * l - 1 / (2 * M_PI * hz * c); };
    ASSERT_TRUE(s.lowerTwoToOneHz && s.upperTwoToOneHz);
    EXPECT_NEAR(reactance(*s.lowerTwoToOneHz), -50 / std::sqrt(2.0), 0.5);
    EXPECT_NEAR(reactance(*s.upperTwoToOneHz), 50 / std::sqrt(2.0), 0.5);
    ASSERT_TRUE(s.peak && s.frontToBack);
    EXPECT_EQ(s.peak->gainDbi, 7.1);
    EXPECT_NEAR(*s.frontToBack, 16, 1e-9);
}

TEST(NecSummary, AMismatchHasNoTwoToOneBandAndNoResonanceWithoutASignChange)
{
    nec::Output out;
    for (double hz : {13e6, 14e6, 15e6})
        out.frequencies.push_back({hz, std::complex<double>(300, 10), {}});
    const nec::Summary s = nec::summarise(out, 14e6, 50);
    ASSERT_TRUE(s.swr);
    EXPECT_NEAR(*s.swr, 6.007, 0.001); // |(250 + j10) / (350 + j10)| = 0.71457
    EXPECT_FALSE(s.lowerTwoToOneHz);
    EXPECT_FALSE(s.upperTwoToOneHz);
    EXPECT_FALSE(s.resonanceHz);
    EXPECT_FALSE(s.peak);
}

TEST(NecSummary, EveryWindowAResonanceNotAPoleAndABeamFiringBackwards)
{
    // Hand-made samples: near a match at 10 and 12 MHz, a parallel
    // resonance (R high, X falling through zero) at 11 MHz between them,
    // and a series resonance (X rising through zero) at 12 MHz.
    const std::vector<nec::Sample> samples = {
        {9.5e6, {200, 50}}, {10e6, {50, 10}},   {10.5e6, {50, 60}},  {10.9e6, {900, 400}},
        {11.1e6, {900, -400}}, {11.5e6, {50, -60}}, {12e6, {50, 0}}, {12.5e6, {50, 60}},
    };
    // The beam's pattern at the horizon: 3 dBi to the front (phi 0), 9 dBi
    // to the back.
    std::vector<nec::PatternPoint> pattern(size_t(nec::kElevationCutPoints), {90, 0, -20});
    for (int i = 0; i < nec::kAzimuthCutPoints; ++i) {
        const double phi = i * nec::kPatternStepDegrees;
        pattern.push_back({90, phi, phi == 0 || phi == 360 ? 3.0 : phi == 180 ? 9.0 : -10.0});
    }
    const nec::Summary s = nec::summarise(samples, pattern, false, 11e6, 50);
    ASSERT_EQ(s.windows.size(), 2u);
    EXPECT_LT(s.windows[0].lowerHz, 10e6);
    EXPECT_GT(s.windows[0].upperHz, 10e6);
    EXPECT_LT(s.windows[0].upperHz, 10.9e6);
    EXPECT_GT(s.windows[1].lowerHz, 11.1e6);
    EXPECT_FALSE(s.windows[0].lowerOpen || s.windows[1].upperOpen);
    // The rising zero at 12 MHz, not the fall at 11 MHz nearer the design.
    ASSERT_TRUE(s.resonanceHz);
    EXPECT_NEAR(*s.resonanceHz, 12e6, 1);
    ASSERT_TRUE(s.forwardGain && s.backwardGain);
    EXPECT_EQ(*s.forwardGain, 3);
    EXPECT_EQ(*s.backwardGain, 9);
    EXPECT_EQ(s.cuts.azimuth.size(), size_t(nec::kAzimuthCutPoints));
    EXPECT_EQ(s.cuts.azimuthElevation, 0);
}

} // namespace
