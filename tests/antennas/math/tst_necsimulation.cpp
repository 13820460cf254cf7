// The decks run in nec2c, and its output read back: textbook antennas give
// their textbook figures (Kraus, Antennas: a thin half-wave dipole has
// about 73 ohms at resonance and 2.15 dBi; a quarter-wave monopole over a
// perfect ground half of that, 36.5 ohms, and 3 dB more gain, 5.15 dBi).
#include "NecModel.h"
#include "NecOutput.h"
#include "NecRun.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using units::kMHz;

namespace {

using necrun::outputText;
using necrun::solve;

struct Resonance {
    double hertz = 0;
    double ohms = 0;
};

// Where the feed reactance crosses zero going up in frequency, R and f
// interpolated linearly between the two points around it.
std::optional<Resonance> resonance(const nec::Output& out)
{
    for (size_t i = 1; i < out.frequencies.size(); ++i) {
        const auto& a = out.frequencies[i - 1];
        const auto& b = out.frequencies[i];
        if (!a.impedance || !b.impedance || b.hertz <= a.hertz)
            continue;
        const double xa = a.impedance->imag(), xb = b.impedance->imag();
        if (xa < 0 && xb >= 0) {
            const double t = -xa / (xb - xa);
            return Resonance{a.hertz + t * (b.hertz - a.hertz), a.impedance->real() + t * (b.impedance->real() - a.impedance->real())};
        }
    }
    return std::nullopt;
}

TEST(NecSimulation, HalfWaveDipoleInFreeSpace)
{
    // 10 m of 2 mm wire, resonant a little below c / 20 m = 15 MHz.
    nec::Model model = nec::halfWaveDipole(10.0, 15.5 * kMHz, 0.002);
    model.frequencies = {13.5 * kMHz, 0.05 * kMHz, 41, 14.4 * kMHz};
    const nec::Output out = solve(model);
    ASSERT_EQ(out.frequencies.size(), 42u); // the sweep, then the pattern frequency
    const auto r = resonance(out);
    ASSERT_TRUE(r);
    EXPECT_GT(r->ohms, 70);
    EXPECT_LT(r->ohms, 76);
    // About 0.48 wavelength long at resonance.
    EXPECT_NEAR(10.0 / (units::kC0 / r->hertz), 0.48, 0.01);

    const auto& patterns = out.frequencies.back();
    EXPECT_NEAR(patterns.hertz, 14.4 * kMHz, 1);
    ASSERT_EQ(patterns.pattern.size(), 73u + 37u);
    const auto peak = nec::peakGain(patterns.pattern);
    ASSERT_TRUE(peak);
    EXPECT_GT(peak->gainDbi, 2.0);
    EXPECT_LT(peak->gainDbi, 2.25);
    // Broadside to the wire (along y): at the horizon (theta 90, or -90 on
    // the elevation cut's far side), phi 0 or 180.
    EXPECT_DOUBLE_EQ(std::fabs(peak->theta), 90);
    EXPECT_NEAR(std::fabs(std::sin(peak->phi / units::kDegreesPerRadian)), 0, 1e-9);
    // A dipole radiates alike both ways.
    const auto fb = nec::frontToBack(patterns.pattern);
    ASSERT_TRUE(fb);
    EXPECT_NEAR(*fb, 0, 0.01);
}

TEST(NecSimulation, QuarterWaveVerticalOverPerfectGround)
{
    nec::Model model = nec::quarterWaveVertical(5.0, 15.5 * kMHz, 0.002);
    model.frequencies = {13.5 * kMHz, 0.05 * kMHz, 41, 14.4 * kMHz};
    const nec::Output out = solve(model);
    const auto r = resonance(out);
    ASSERT_TRUE(r);
    EXPECT_GT(r->ohms, 34);
    EXPECT_LT(r->ohms, 38);
    const auto peak = nec::peakGain(out.frequencies.back().pattern);
    ASSERT_TRUE(peak);
    EXPECT_GT(peak->gainDbi, 4.9);
    EXPECT_LT(peak->gainDbi, 5.3);
    EXPECT_DOUBLE_EQ(std::fabs(peak->theta), 90); // along the ground
}

TEST(NecSimulation, SeriesLoadAtTheFeedAddsItsImpedance)
{
    // A load on the fed segment is in series with the source: the input
    // impedance grows by R + j 2 pi f L.
    const double f = 14.2 * kMHz, ohms = 10, henries = 1e-6;
    const nec::Model bare = nec::halfWaveDipole(10.0, f, 0.002);
    nec::Model loaded = bare;
    loaded.loads.push_back({loaded.feed, ohms, henries, 0});
    const auto z0 = solve(bare).frequencies.at(0).impedance;
    const auto z1 = solve(loaded).frequencies.at(0).impedance;
    ASSERT_TRUE(z0 && z1);
    EXPECT_NEAR(z1->real() - z0->real(), ohms, 0.05);
    EXPECT_NEAR(z1->imag() - z0->imag(), units::kTwoPi * f * henries, 0.1);
}

TEST(NecSimulation, AverageGroundRuns)
{
    // Half a wavelength up over average ground: a real run with the
    // Sommerfeld ground, giving a pattern that points up off the ground.
    const nec::Output out = solve(nec::halfWaveDipole(10.0, 14.2 * kMHz, 0.002, 10.5));
    ASSERT_EQ(out.frequencies.size(), 1u);
    ASSERT_TRUE(out.frequencies[0].impedance);
    EXPECT_GT(out.frequencies[0].impedance->real(), 0);
    const auto peak = nec::peakGain(out.frequencies[0].pattern);
    ASSERT_TRUE(peak);
    EXPECT_LT(std::fabs(peak->theta), 90); // above the horizon
}

TEST(NecSimulation, AFreeSpaceModelRaisedOverAverageGround)
{
    // A dipole half a wavelength over real ground fires upward at about 30
    // degrees with some 7 to 8 dBi (the ARRL Antenna Book's elevation
    // patterns of a flat-top dipole), and is the same as the dipole built
    // at that height.
    const nec::Model raised = nec::overAverageGround(nec::halfWaveDipole(10.0, 14.2 * kMHz, 0.002), 10.5);
    EXPECT_EQ(nec::deck(raised), nec::deck(nec::halfWaveDipole(10.0, 14.2 * kMHz, 0.002, 10.5)));
    const nec::Output out = solve(raised);
    ASSERT_EQ(out.frequencies.size(), 1u);
    const auto peak = nec::peakGain(out.frequencies[0].pattern);
    ASSERT_TRUE(peak);
    EXPECT_GT(peak->gainDbi, 6.5);
    EXPECT_LT(peak->gainDbi, 8.5);
    EXPECT_NEAR(90 - std::fabs(peak->theta), 30, 5) << "elevation";
}

TEST(NecSimulation, AVerticalOverAverageGroundGetsItsRadials)
{
    // A ground-plane vertical: the quarter wave and four quarter-wave
    // radials, 3 m up over real ground. Its feed lies near 20-40 ohms (a
    // ground plane with horizontal radials is about 22 ohms, ARRL Antenna
    // Book) and it fires low, well above the horizon but below 45 degrees.
    const nec::Model raised = nec::overAverageGround(nec::quarterWaveVertical(5.0, 14.2 * kMHz, 0.002), 3);
    ASSERT_EQ(raised.wires.size(), 5u);
    EXPECT_EQ(raised.ground, nec::Ground::Average);
    for (size_t i = 1; i < 5; ++i) {
        const nec::Wire& r = raised.wires[i];
        EXPECT_NEAR(std::hypot(r.b.x - r.a.x, r.b.y - r.a.y), 299792458.0 / (14.2 * kMHz) / 4, 1e-9);
        EXPECT_EQ(r.a.z, 3);
        EXPECT_EQ(r.b.z, 3);
    }
    const nec::Output out = solve(raised);
    ASSERT_EQ(out.frequencies.size(), 1u);
    ASSERT_TRUE(out.frequencies[0].impedance);
    EXPECT_GT(out.frequencies[0].impedance->real(), 15);
    EXPECT_LT(out.frequencies[0].impedance->real(), 45);
    const auto peak = nec::peakGain(out.frequencies[0].pattern);
    ASSERT_TRUE(peak);
    EXPECT_GT(90 - std::fabs(peak->theta), 5);
    EXPECT_LT(90 - std::fabs(peak->theta), 45);
}

TEST(NecOutputReader, RefusesWhatIsNotNec2cOutput)
{
    struct Row {
        const char* name;
        std::string text;
    };
    const Row rows[] = {
        {"empty", ""},
        {"prose", "hello world\nFREQUENCY : 1.4E+01 MHz\n"},
        {"a deck, not its output", nec::deck(nec::halfWaveDipole(10, 14.2 * kMHz, 0.002))},
        {"heading only, no frequency solved", "  NUMERICAL ELECTROMAGNETICS CODE (nec2c)\n COMMENTS\n"},
    };
    for (const Row& r : rows) {
        const nec::Reading reading = nec::readOutput(r.text);
        EXPECT_FALSE(reading.output) << r.name;
        EXPECT_FALSE(reading.problem.empty()) << r.name;
    }
}

TEST(NecOutputReader, Nec2csOwnReasonIsPassedOn)
{
    // A dipole half under average ground: nec2c stops with its geometry
    // error, and that is what the user is told.
    nec::Model model = nec::halfWaveDipole(10.0, 14.2 * kMHz, 0.002, 1.0);
    model.wires[0].a.z = -1;
    const nec::Reading reading = nec::readOutput(outputText(nec::deck(model)));
    EXPECT_FALSE(reading.output);
    EXPECT_NE(reading.problem.find("EXTENDS BELOW GROUND"), std::string::npos) << reading.problem;
}

TEST(NecOutputReader, PeakAndFrontToBack)
{
    // Hand-made cuts of a beam pointing along phi 90 at theta 80: 7 dBi
    // forward, -13 dBi behind (phi 270, or theta -80 on the phi 90 cut).
    struct Row {
        const char* name;
        std::vector<nec::PatternPoint> pattern;
        double peak, theta, phi;
        std::optional<double> frontToBack;
    };
    const Row rows[] = {
        {"azimuth cut", {{80, 0, 1}, {80, 90, 7}, {80, 180, -3}, {80, 270, -13}}, 7, 80, 90, 20.0},
        {"elevation cut through the zenith", {{-80, 90, -13}, {0, 90, 0}, {80, 90, 7}}, 7, 80, 90, 20.0},
        {"no direction behind", {{80, 0, 1}, {80, 90, 7}}, 7, 80, 90, std::nullopt},
        {"peak past 360", {{80, 450, 7}, {80, 270, 1}}, 7, 80, 450, 6.0},
    };
    for (const Row& r : rows) {
        const auto peak = nec::peakGain(r.pattern);
        ASSERT_TRUE(peak) << r.name;
        EXPECT_EQ(peak->gainDbi, r.peak) << r.name;
        EXPECT_EQ(peak->theta, r.theta) << r.name;
        EXPECT_EQ(peak->phi, r.phi) << r.name;
        const auto fb = nec::frontToBack(r.pattern);
        ASSERT_EQ(fb.has_value(), r.frontToBack.has_value()) << r.name;
        if (fb) {
            EXPECT_DOUBLE_EQ(*fb, *r.frontToBack) << r.name;
        }
    }
    EXPECT_FALSE(nec::peakGain({}));
}

} // namespace
