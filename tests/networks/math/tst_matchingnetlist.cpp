// Every L network that matches a complex load, checked against the physics
// of the Smith chart and against ngspice: a series part moves the impedance
// along its circle of constant resistance, a shunt part along its circle of
// constant conductance, the path ends on the source resistance, and the
// exported netlist, simulated, shows the source resistance at its input.
#include "SpiceNetlist.h"
#include "SmithMatchMath.h"
#include "InputImpedance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using rf::Complex;

struct LoadCase {
    const char* name;
    double r, x;
    // How many networks: the series part next to the load needs R <= R0
    // (two signs, one when R = R0 leaves a single reactance), the shunt part
    // next to it needs G <= 1/R0 (two signs); a network found both ways is
    // listed once.
    size_t networks;
};

// At 14 MHz into 50 ohms.
const LoadCase kLoads[] = {
    {"capacitive-inside", 25, -40, 4},     // R < 50, G = 0.0112 S < 0.02 S
    {"inductive-high", 200, 100, 2},       // R > 50: shunt first only
    {"low-resistance", 10, 0, 2},          // G = 0.1 S > 0.02 S: series first only
    // R = R0: a series C alone; shunt first, a shunt C then a series L (its
    // other sign needs no shunt part and is that series C again).
    {"on-the-1-circle", 50, 50, 2},
    {"nearly-reactive", 3, -1000, 4},      // close to the rim
};

constexpr double kSourceR = 50;
constexpr double kHz = 14e6;

smithmatch::Values designed(const LoadCase& c)
{
    const auto d = smithmatch::design({c.r, c.x, kSourceR, kHz});
    EXPECT_TRUE(d.ok()) << (d.ok() ? "" : d.problem().message);
    return d.value();
}


TEST(SmithMatch, SeriesPartsKeepResistanceShuntPartsConductanceAndThePathEndsAtTheSource)
{
    for (const LoadCase& c : kLoads) {
        SCOPED_TRACE(c.name);
        const smithmatch::Values d = designed(c);
        ASSERT_EQ(d.matches.size(), c.networks);
        for (const smithmatch::Match& m : d.matches) {
            SCOPED_TRACE(m.network.description);
            const std::vector<rf::Branch>& branches = m.network.network.branches;
            const auto arcs = rf::pathOf(m.network.network, kHz);
            ASSERT_EQ(arcs.size(), branches.size());
            // The first arc starts at the load itself.
            EXPECT_NEAR(std::abs(arcs.front().z.front() - Complex(c.r, c.x) / kSourceR), 0, 1e-12);
            for (size_t i = 0; i < arcs.size(); ++i) {
                const auto& z = arcs[i].z;
                ASSERT_GE(z.size(), 2u);
                const bool series = branches[branches.size() - 1 - i].placement == rf::Placement::Series;
                const double kept = series ? z.front().real() : (1.0 / z.front()).real();
                for (const Complex& p : z) {
                    const double now = series ? p.real() : (1.0 / p).real();
                    EXPECT_NEAR(now, kept, 1e-9 * std::max(1.0, std::fabs(kept))) << arcs[i].label;
                }
                if (i > 0) { // each arc starts where the previous ended
                    EXPECT_NEAR(std::abs(z.front() - arcs[i - 1].z.back()), 0, 1e-9);
                }
            }
            const Complex end = arcs.back().z.back();
            EXPECT_LT(std::abs((end - 1.0) / (end + 1.0)), 1e-9);
            // A matched network's SWR is 1 at the frequency, so a 2:1 band exists around it.
            ASSERT_TRUE(m.band.has_value());
            if (m.band->lowerHz) {
                EXPECT_LT(*m.band->lowerHz, kHz);
            }
            if (m.band->upperHz) {
                EXPECT_GT(*m.band->upperHz, kHz);
            }
        }
    }
}

TEST(SmithMatch, NgspiceSeesTheSourceResistanceAtTheInputOfEveryNetwork)
{
    for (const LoadCase& c : kLoads) {
        SCOPED_TRACE(c.name);
        const smithmatch::Values d = designed(c);
        for (const smithmatch::Match& m : d.matches) {
            SCOPED_TRACE(m.network.description);
            const std::string cir = rf::spiceNetlist(m.network.network, std::string("match ") + c.name,
                                                     {kHz, kHz, 1, false});
            const auto points = simulatedInputImpedance(cir);
            ASSERT_EQ(points.size(), 1u) << cir;
            EXPECT_NEAR(points[0].second.real(), kSourceR, 0.001 * kSourceR) << cir;
            EXPECT_NEAR(points[0].second.imag(), 0, 0.001 * kSourceR) << cir;
        }
    }
}

// The load alone, with no network, is what ngspice sees: the netlist builds
// the load's reactance from the right part at the frequency, and away from
// it that part's reactance follows the frequency (an inductor's grows, a
// capacitor's shrinks), as rf::Load::at has it.
TEST(SmithMatch, NetlistLoadIsTheLoadAtItsFrequencyAndFollowsFrequencyAsItsPart)
{
    struct Row {
        const char* name;
        double r, x;
    };
    for (const Row& row : {Row{"inductive", 200, 100}, Row{"capacitive", 3, -1000}, Row{"resistive", 10, 0}}) {
        SCOPED_TRACE(row.name);
        const rf::Load load{row.r, row.x, kHz};
        const auto points =
            simulatedInputImpedance(rf::spiceNetlist({kSourceR, {}, load}, "load", {kHz, 3 * kHz, 3, false}));
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[1].first, 2 * kHz, 1);
        EXPECT_NEAR(points[0].second.real(), row.r, 1e-4 * row.r);
        EXPECT_NEAR(points[0].second.imag(), row.x, 1e-4 * std::max(1.0, std::fabs(row.x)));
        // At twice the frequency: X L doubles, X C halves.
        const double expected = row.x > 0 ? 2 * row.x : row.x / 2;
        EXPECT_NEAR(points[1].second.imag(), expected, 1e-4 * std::max(1.0, std::fabs(expected)));
    }
}

TEST(SmithMatch, NetlistSweepsTheBandAndNamesThePartsByTheirLabels)
{
    const smithmatch::Values d = designed(kLoads[0]);
    const auto& m = d.matches.front();
    const std::string cir = rf::spiceNetlist(m.network.network, "t", smithmatch::band(d));
    EXPECT_NE(cir.find(".ac lin 201 11200000 16800000\n"), std::string::npos) << cir;
    for (const rf::Component& e : rf::componentsOf(m.network.network))
        EXPECT_NE(cir.find("\n" + e.name + " "), std::string::npos) << e.name;
    const auto points = simulatedInputImpedance(cir);
    ASSERT_EQ(points.size(), 201u);
    EXPECT_NEAR(points.front().first, 11.2e6, 1);
    EXPECT_NEAR(points.back().first, 16.8e6, 1);
}

// The loads no L network can match, and the fields blamed.
TEST(SmithMatch, ShortOpenRimAndBadEntriesAreRefused)
{
    using smithmatch::Field;
    struct Row {
        const char* name;
        smithmatch::Input in;
        const char* message;
        Field field;
    };
    const Row rows[] = {
        {"short", {0, 0, 50, kHz}, "The load is a short circuit: no network can match it", Field::LoadR},
        {"open by resistance", {1e300, 0, 50, kHz}, "The load is an open circuit: no network can match it",
         Field::LoadR},
        {"open by reactance on the rim", {0, -1e13, 50, kHz}, "The load is an open circuit: no network can match it",
         Field::LoadX},
        {"infinite reactance", {0, HUGE_VAL, 50, kHz}, "The load is an open circuit: no network can match it",
         Field::LoadX},
        {"rim", {0, 50, 50, kHz},
         "The load has no resistance (R = 0): a pure reactance takes no power and no network can match it",
         Field::LoadR},
        {"negative R", {-5, 10, 50, kHz}, "Load R must not be negative, try again", Field::LoadR},
        {"tiny X", {10, 1e-300, 50, kHz}, "Load X is too small, try again", Field::LoadX},
        {"zero source", {10, 10, 0, kHz}, "Source R must be greater than zero, try again", Field::SourceR},
        {"negative source", {10, 10, -50, kHz}, "Source R must be greater than zero, try again", Field::SourceR},
        {"zero frequency", {10, 10, 50, 0}, "Frequency must be greater than zero, try again", Field::Frequency},
        {"huge frequency", {10, 10, 50, 1e300}, "Frequency is too large, try again", Field::Frequency},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto d = smithmatch::design(row.in);
        ASSERT_FALSE(d.ok());
        EXPECT_EQ(d.problem().message, row.message);
        EXPECT_EQ(d.problem().field, row.field);
    }
}

// The reflection of a load and back: Z = Z0 (1 + S11) / (1 - S11).
TEST(SmithMatch, LoadOfAReflection)
{
    struct Row {
        const char* name;
        Complex s11;
        double z0;
        Complex z;
    };
    for (const Row& row : {Row{"matched", {0, 0}, 50, {50, 0}}, Row{"short", {-1, 0}, 50, {0, 0}},
                           Row{"3:1 above", {0.5, 0}, 75, {225, 0}}, Row{"inductive rim", {0, 1}, 50, {0, 50}},
                           Row{"25 - j40", Complex(25 - 50, -40) / Complex(25 + 50, -40), 50, {25, -40}}}) {
        SCOPED_TRACE(row.name);
        const auto z = smithmatch::loadOf(row.s11, row.z0);
        ASSERT_TRUE(z.has_value());
        EXPECT_NEAR(z->real(), row.z.real(), 1e-9);
        EXPECT_NEAR(z->imag(), row.z.imag(), 1e-9);
    }
    EXPECT_FALSE(smithmatch::loadOf({1, 0}, 50).has_value()) << "the open point";
}

// A file's load in ohms, known as well as the file knows it: R and X to the
// file's digits (four at least, twelve at most) of the larger of the two.
TEST(SmithMatch, LoadOfAFilesPointKeepsTheFilesPrecision)
{
    // 25 - j40 against 75 ohms, S11 = (Z - 75)/(Z + 75) = (-50 - j40)/(100 - j40)
    // = (-50 - j40)(100 + j40)/11600 = (-3400 - j6000)/11600, in magnitude and
    // angle to 17 digits as a program writing doubles gives them.
    const Complex s = Complex(-3400, -6000) / 11600.0;
    char line[128];
    std::snprintf(line, sizeof line, "# MHz S MA R 75\n14 %.17g %.17g\n", std::abs(s), std::arg(s) * 180 / M_PI);
    struct Row {
        const char* name;
        std::string text;
        std::optional<Complex> ohms;
    };
    const Row rows[] = {
        {"seventeen digits of 25 - j40", line, Complex(25, -40)},
        // -j sqrt(3) x 50 = -j86.602540..., R of the rim exactly 0.
        {"on the rim at -60 degrees", "# MHz S MA R 50\n14 1 -60\n", Complex(0, -86.6)},
        {"on the rim, six digits", "# MHz S MA R 50\n14 1.00000 -60.0000\n", Complex(0, -86.6025)},
        {"a negative resistance as given", "# MHz Z RI R 50\n14 -0.5 0.2\n", Complex(-25, 10)},
        // y = 0.3 - j0.1: z = (0.3 + j0.1)/0.1 = 3 + j1, 150 + j50 ohms.
        {"an admittance", "# MHz Y RI R 50\n14 0.3 -0.1\n", Complex(150, 50)},
        {"an open", "# MHz Y RI R 50\n14 0 0\n", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const rf::OnePortFile f = rf::readTouchstone1Port(row.text);
        ASSERT_TRUE(f.error.empty()) << f.error;
        const auto z = smithmatch::loadOf(f, 0);
        ASSERT_EQ(z.has_value(), row.ohms.has_value());
        if (row.ohms) {
            EXPECT_EQ(z->real(), row.ohms->real());
            EXPECT_EQ(z->imag(), row.ohms->imag());
            EXPECT_FALSE(z->real() == 0 && std::signbit(z->real())) << "no minus zero";
        }
    }
}

} // namespace
