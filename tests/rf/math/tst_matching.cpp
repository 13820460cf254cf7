// Matching a complex load on the Smith chart, against circuit theory: every
// L solution ends at the source resistance, each series element keeps the
// resistance and each shunt one the conductance along its arc, a quarter-wave
// line turns ZL into Z0^2/ZL, and the 2:1 band's edges are where the SWR is 2.
#include "Matching.h"
#include "Touchstone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <istream>
#include <numbers>
#include <optional>
#include <streambuf>

namespace {

using rf::Complex;

constexpr double kHz = 14e6;
constexpr double kSource = 50;

struct LoadCase {
    const char* name;
    Complex z;
    size_t solutions; // worked out by hand from R <= R0 and G <= 1/R0
};

// 50 + j50 has two: a series C of -j50 alone (found both ways), and a shunt
// C of j0.02 S with a series L of +j50.

const LoadCase kLoads[] = {
    {"25 - j40", {25, -40}, 4},  {"200 + j100", {200, 100}, 2}, {"10 + j0", {10, 0}, 2},
    {"50 + j50", {50, 50}, 2},   {"3 - j1000", {3, -1000}, 4},
};

rf::Load loadOf(Complex z)
{
    return {z.real(), z.imag(), kHz};
}

TEST(Matching, EveryLSolutionEndsAtTheSourceAlongConstantRAndGArcs)
{
    for (const LoadCase& c : kLoads) {
        SCOPED_TRACE(c.name);
        const auto solutions = rf::lSolutions(loadOf(c.z), kSource);
        EXPECT_EQ(solutions.size(), c.solutions);
        for (const rf::LSolution& s : solutions) {
            SCOPED_TRACE(s.description);
            const std::vector<rf::Branch>& branches = s.network.branches;
            ASSERT_FALSE(branches.empty());
            const Complex end = rf::inputImpedance(s.network, kHz);
            EXPECT_LT(std::abs((end - kSource) / (end + kSource)), 1e-9);
            const auto arcs = rf::pathOf(s.network, kHz);
            ASSERT_EQ(arcs.size(), branches.size());
            EXPECT_LT(std::abs(arcs.front().z.front() - c.z / kSource), 1e-12) << "the path starts at the load";
            EXPECT_EQ(arcs.back().z.back(), end / kSource) << "and ends at the input impedance";
            EXPECT_LT(std::abs(arcs.back().z.back() - 1.0), 1e-9) << "at the chart's centre";
            for (size_t i = 0; i < arcs.size(); ++i) {
                // The arcs run from the load, the branches from the source.
                const bool series = branches[branches.size() - 1 - i].placement == rf::Placement::Series;
                const auto kept = [series](Complex z) { return series ? z.real() : (1.0 / z).real(); };
                for (const Complex& z : arcs[i].z)
                    EXPECT_NEAR(kept(z), kept(arcs[i].z.front()), 1e-9 * std::abs(kept(arcs[i].z.front())) + 1e-12)
                        << arcs[i].label;
                if (i > 0) {
                    EXPECT_LT(std::abs(arcs[i].z.front() - arcs[i - 1].z.back()), 1e-12) << "arcs join";
                }
            }
        }
    }
}

TEST(Matching, ShortOpenAndLosslessLoadsHaveNoSolution)
{
    for (Complex z : {Complex(0, 0), Complex(0, 50), Complex(INFINITY, 0), Complex(-5, 10)})
        EXPECT_TRUE(rf::lSolutions(loadOf(z), kSource).empty()) << z;
    // A load that is already the source resistance needs nothing.
    const auto none = rf::lSolutions(loadOf({50, 0}), kSource);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none.front().network.branches.empty());
}

TEST(Matching, LoadAndLineFollowTheFrequency)
{
    // X given at 10 MHz by an inductor doubles at 20 MHz; by a capacitor it halves.
    const rf::Load inductive{10, 30, 10e6}, capacitive{10, -30, 10e6};
    EXPECT_NEAR(inductive.at(20e6).imag(), 60, 1e-12);
    EXPECT_NEAR(capacitive.at(20e6).imag(), -15, 1e-12);
    // A quarter-wave of 70.71 ohms turns 100 ohms into Z0^2 / ZL = 50; at
    // twice the frequency it is a half wave and gives the load back.
    const double z0 = std::sqrt(5000.0);
    const rf::Circuit line{50, {rf::line("TL", z0, 90, kHz)}, rf::Load{100, 0, kHz}};
    EXPECT_LT(std::abs(rf::inputImpedance(line, kHz) - 50.0), 1e-9);
    EXPECT_LT(std::abs(rf::inputImpedance(line, 2 * kHz) - 100.0), 1e-9);
    // Ended in the source resistance instead, the line as a two-port reflects
    // what its input impedance does: the chain of matrices and the walk agree.
    const rf::Circuit twoPort{50, line.branches};
    for (double hz : {kHz, 1.3 * kHz})
        EXPECT_LT(std::abs(rf::sParameters(twoPort, hz).s11 - rf::reflection(rf::inputImpedance(twoPort, hz), 50)),
                  1e-12);
}

TEST(Matching, TwoToOneBandEdgesAreWhereTheSwrIsTwo)
{
    const auto solutions = rf::lSolutions(loadOf({10, 0}), kSource);
    ASSERT_FALSE(solutions.empty());
    const rf::Circuit& e = solutions.front().network;
    const auto band = rf::swrBandwidth(e, kHz);
    ASSERT_TRUE(band && band->lowerHz && band->upperHz);
    const auto swr = [&](double hz) {
        const Complex z = rf::inputImpedance(e, hz) / kSource;
        return rf::swr(rf::reflection(z, 1));
    };
    EXPECT_NEAR(swr(*band->lowerHz), 2, 1e-6);
    EXPECT_NEAR(swr(*band->upperHz), 2, 1e-6);
    EXPECT_LT(*band->lowerHz, kHz);
    EXPECT_GT(*band->upperHz, kHz);
    // A loaded Q of 2 (sqrt(50/10 - 1)) gives roughly f0 / Q of bandwidth for 2:1.
    EXPECT_GT(*band->upperHz - *band->lowerHz, kHz / 4);
    EXPECT_LT(*band->upperHz - *band->lowerHz, kHz * 1.5);
    // The band trace spans +-20 % and starts and ends where asked.
    const auto trace = rf::bandTrace(e, rf::bandAround(kHz));
    ASSERT_EQ(trace.size(), 201u);
    EXPECT_DOUBLE_EQ(trace.front().hz, kHz * 0.8);
    EXPECT_DOUBLE_EQ(trace.back().hz, kHz * 1.2);
    EXPECT_LT(std::abs(trace[100].z - 1.0), 1e-9);
    // A mismatch at the centre has no 2:1 band.
    EXPECT_FALSE(rf::swrBandwidth(rf::Circuit{kSource, {}, loadOf({10, 0})}, kHz));
}

TEST(Touchstone, OnePortWrittenAndReadBack)
{
    const std::vector<rf::ReflectionPoint> points{{1e6, {0.1, -0.2}}, {2e6, {-0.3, 0.4}}};
    const rf::OnePortFile back = rf::readTouchstone1Port(rf::touchstone1Port(points, 75, "a load"));
    ASSERT_TRUE(back.error.empty()) << back.error;
    EXPECT_EQ(back.impedance, 75);
    ASSERT_EQ(back.points.size(), 2u);
    EXPECT_EQ(back.points[1].hz, 2e6);
    EXPECT_EQ(back.points[1].s11, Complex(-0.3, 0.4));
}

TEST(Touchstone, OnePortFilesAsOtherProgramsWriteThem)
{
    struct Case {
        const char* name;
        const char* text;
        double hz;
        Complex s11;
    };
    const double r = 1 / std::sqrt(2.0);
    const Case cases[] = {
        {"defaults: GHz, S, MA, R 50", "0.014 0.5 90\n", 14e6, {0, 0.5}},
        {"MHz DB, comments, lower case", "! a file\n# mhz s db r 50 ! options\n14 -6.0206 180\n", 14e6,
         {-0.5, 0}},
        {"kHz RI", "#KHZ S RI R 50\n14000 0.25 -0.25\n", 14e6, {0.25, -0.25}},
        // A normalised impedance of 1 + j1 reflects (1 + j1 - 1) / (2 + j1).
        {"Z, RI", "# Hz Z RI R 50\n14e6 1 1\n", 14e6, Complex(0, 1) / Complex(2, 1)},
        {"Y, MA", "# Hz Y MA R 50\n14e6 1 0\n", 14e6, {0, 0}},
        {"MA at 45 degrees", "# Hz S MA R 50\n14e6 1 45\n", 14e6, {r, r}},
        {"numbers with a plus sign, as C writes them", "# MHz S RI R 50\r\n+14.000 +0.1 -0.2\r\n", 14e6,
         {0.1, -0.2}},
        // An open circuit given as an admittance: S11 = (1 - y) / (1 + y) = 1.
        {"Y of nothing: an open", "# MHz Y RI R 50\n14 0 0\n", 14e6, {1, 0}},
        // z = -0.5 + j0.2: (z - 1)/(z + 1) = (-1.5 + j0.2)(0.5 - j0.2)/0.29 = (-0.71 + j0.4)/0.29.
        {"Z with a negative real part", "# MHz Z RI R 50\n14 -0.5 0.2\n", 14e6, Complex(-0.71, 0.4) / 0.29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rf::OnePortFile f = rf::readTouchstone1Port(c.text);
        ASSERT_TRUE(f.error.empty()) << f.error;
        ASSERT_EQ(f.points.size(), 1u);
        EXPECT_DOUBLE_EQ(f.points[0].hz, c.hz);
        EXPECT_LT(std::abs(f.points[0].s11 - c.s11), 1e-4);
    }
    struct Bad {
        const char* text;
        const char* error;
    };
    const Bad bad[] = {
        {"", "the file is empty"},
        {"\n  \r\n", "the file is empty"},
        {"! only a comment\n# MHz S RI R 50\n", "no frequencies in the file"},
        {"[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 1\n1 0.1 0.2\n",
         "line 1: \"[Version] 2.0\" belongs to a Touchstone version 2 file: only version 1 files are read"},
        // A long wrong line is quoted by its start.
        {"# MHz S RI R 50\n14 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1 1.2\n",
         "line 2: a one-port line holds a frequency and two numbers"},
        {"# MHz S RI R 50\n14 0.123456789012345678901234567890123456789 x\n",
         "line 2: \"14 0.12345678901234567890123456789012345...\" is not three numbers"},
        {"# MHz S RI R 50\n14 ++0.1 0\n", "line 2: \"14 ++0.1 0\" is not three numbers"},
        {"# Hz S RI R 50\n1e6 0.1\n", "line 2: a one-port line holds a frequency and two numbers"},
        {"# Hz S RI R 50\n2e6 0.1 0\n1e6 0.1 0\n", "line 3: the frequencies must rise from line to line"},
        {"# Hz S XY R 50\n", "line 1: the option \"XY\" is not one of a one-port file's"},
        {"# Hz S RI R 50\n1e6 0,1 0\n", "line 2: \"1e6 0,1 0\" is not three numbers"},
    };
    for (const Bad& b : bad)
        EXPECT_EQ(rf::readTouchstone1Port(b.text).error, b.error) << b.text;
}

// The load each point stands for, normalised, straight from what the file
// gives: none for an open, minus the reference where S11 has no bound.
TEST(Touchstone, OnePortLoadsAsTheFileGivesThem)
{
    const double root3 = std::sqrt(3.0);
    struct Case {
        const char* name;
        const char* text;
        std::optional<Complex> z;
        int digits; // the most significant digits of the data's numbers
    };
    const Case cases[] = {
        // S = 1 at -60 degrees: (1 + S)/(1 - S) = (1.5 - j0.866)/(0.5 + j0.866) = -j sqrt(3).
        {"on the rim", "# MHz S MA R 50\n14 1 -60\n", Complex(0, -root3), 2},
        {"S of 1: an open", "# MHz S RI R 50\n14 1 0\n", std::nullopt, 1},
        {"Y of nothing: an open", "# MHz Y RI R 50\n14 0 0\n", std::nullopt, 0},
        {"Y of 2: half the reference", "# MHz Y RI R 50\n14 2.000 0\n", Complex(0.5, 0), 4},
        {"Y of -1", "# MHz Y RI R 50\n14 -1 0\n", Complex(-1, 0), 1},
        {"Z with a negative real part", "# MHz Z RI R 50\n14 -0.5 0.0250\n", Complex(-0.5, 0.025), 3},
        {"digits of the data, not of the frequency", "# Hz Z RI R 50\n14000000.5 1.5e-3 2\n", Complex(1.5e-3, 2),
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rf::OnePortFile f = rf::readTouchstone1Port(c.text);
        ASSERT_TRUE(f.error.empty()) << f.error;
        ASSERT_EQ(f.points.size(), 1u);
        EXPECT_EQ(f.digits, c.digits);
        ASSERT_EQ(f.points[0].z.has_value(), c.z.has_value());
        if (c.z) {
            EXPECT_LT(std::abs(*f.points[0].z - *c.z), 1e-12);
        }
    }
    EXPECT_TRUE(std::isinf(rf::readTouchstone1Port("# MHz Z RI R 50\n14 -1 0\n").points.at(0).s11.real()))
        << "a load of minus the reference reflects without bound";
}

// A line that never ends (a stream of one character) is refused once it is
// longer than any line of a one-port file, without reading on.
TEST(Touchstone, AnOverLongLineIsRefusedAsSoonAsItIsSeen)
{
    class Endless : public std::streambuf {
    public:
        std::size_t given = 0;

    protected:
        int_type underflow() override
        {
            one_ = '1';
            setg(&one_, &one_, &one_ + 1);
            ++given;
            return traits_type::to_int_type(one_);
        }

    private:
        char one_ = '1';
    };
    Endless endless;
    std::istream in(&endless);
    const rf::OnePortFile f = rf::readTouchstone1Port(in);
    EXPECT_EQ(f.error, "line 1: longer than 4096 characters, which no line of a one-port file is");
    EXPECT_LE(endless.given, rf::kLongestOnePortLine + 2);
}

} // namespace
