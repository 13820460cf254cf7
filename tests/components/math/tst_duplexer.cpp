// Duplexer ladders: the worked designs, the resonance of every position at
// the corner, the prototype against the Butterworth closed form, and the
// entries that have no design.
#include "DuplexerMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

using units::kMHz;
using units::kMicrohenry;
using units::kPicofarad;

namespace {

TEST(DuplexerMath, WorkedDesigns)
{
    struct Row {
        int poles;
        int position;
        double l; // uH
        double c; // pF
    };
    const Row rows[] = {
        {3, 1, 1.1937, 212.2066}, {3, 2, 0.5983, 423.3521}, {3, 3, 0.3979, 636.6198},
        {7, 1, 1.2414, 204.0448}, {7, 2, 0.4421, 572.9578}, {7, 6, 1.2131, 208.8113},
        {7, 7, 0.1767, 1433.8283},
    };
    for (const Row& row : rows) {
        const auto r = duplexer::design(duplexer::prototype(row.poles), 10 * kMHz, 50);
        ASSERT_TRUE(r.ok());
        ASSERT_EQ(int(r.value().size()), row.poles);
        const duplexer::Position& p = r.value()[row.position - 1];
        EXPECT_NEAR(p.l / kMicrohenry, row.l, 5e-5) << row.poles << " L" << row.position;
        EXPECT_NEAR(p.c / kPicofarad, row.c, 5e-5) << row.poles << " C" << row.position;
    }
}

TEST(DuplexerMath, EveryPositionResonatesAtTheCorner)
{
    for (const int poles : {3, 5, 7, 9})
        for (const double mhz : {0.5, 10.0, 432.0}) {
            const double w = units::kTwoPi * mhz * kMHz;
            const auto r = duplexer::design(duplexer::prototype(poles), mhz * kMHz, 75);
            ASSERT_TRUE(r.ok());
            for (const duplexer::Position& p : r.value())
                EXPECT_NEAR(p.l * p.c * w * w, 1, 1e-12) << poles << " " << mhz;
        }
}

// The table is the Butterworth prototype for one resistive termination and
// one ideal source, rounded to three figures, listed from the source (the
// duplexer's common input) on. From the resistive end the elements follow
// g(1) = a1, g(k) g(k+1) = a(k) a(k+1) / c(k) with a(k) = sin((2k - 1) pi / 2n)
// and c(k) = cos^2(k pi / 2n) (Matthaei, Young and Jones, sec. 4.05).
TEST(DuplexerMath, PrototypeIsTheSinglyTerminatedButterworth)
{
    for (const int n : {3, 5, 7, 9}) {
        const std::vector<double>& g = duplexer::prototype(n);
        ASSERT_EQ(int(g.size()), n);
        const auto a = [n](int k) { return std::sin((2 * k - 1) * std::numbers::pi / (2 * n)); };
        const auto c = [n](int k) { return std::pow(std::cos(k * std::numbers::pi / (2 * n)), 2); };
        double exact = a(1);
        for (int k = 1; k <= n; ++k) {
            EXPECT_NEAR(g[n - k], exact, 0.006 * exact) << n << " from the load, element " << k;
            if (k < n)
                exact = a(k) * a(k + 1) / (c(k) * exact);
        }
    }
    EXPECT_TRUE(duplexer::prototype(4).empty());
}

// The point of a duplexer: the low pass and the high pass, each loaded by R
// at its port and joined at the common input, together present R to the
// source at every frequency, so neither branch disturbs the other. With the
// exact prototype the two input admittances sum to 1 / R; the table's three
// figures keep it within 1.2 %.
TEST(DuplexerMath, BranchesTogetherPresentTheImpedanceAtEveryFrequency)
{
    using C = std::complex<double>;
    const double r = 50;
    const double corner = 10 * kMHz;
    for (const int poles : {3, 5, 7, 9}) {
        const auto design = duplexer::design(duplexer::prototype(poles), corner, r);
        ASSERT_TRUE(design.ok());
        const std::vector<duplexer::Position>& p = design.value();
        for (int e = -20; e <= 20; ++e) {
            const double w = units::kTwoPi * corner * std::pow(10.0, e / 10.0);
            // From each port back to the input: odd positions in series, even ones across.
            C low = r;
            C high = r;
            for (int k = poles; k >= 1; --k) {
                const duplexer::Position& at = p[k - 1];
                if (k % 2) {
                    low += C(0, w * at.l);
                    high += C(0, -1 / (w * at.c));
                } else {
                    low = 1.0 / (1.0 / low + C(0, w * at.c));
                    high = 1.0 / (1.0 / high + C(0, -1 / (w * at.l)));
                }
            }
            const C input = 1.0 / (1.0 / low + 1.0 / high);
            EXPECT_LT(std::abs(input - r) / r, 0.012) << poles << " poles at 10^(" << e << "/10) of the corner";
        }
    }
}

TEST(DuplexerMath, EntriesWithoutADesignAreRefused)
{
    const auto& g = duplexer::prototype(5);
    struct Row {
        double hertz, ohms;
        std::optional<duplexer::Field> field;
    };
    const Row rows[] = {
        {0, 50, duplexer::Field::Frequency},  {-1e6, 50, duplexer::Field::Frequency},
        {1e6, 0, duplexer::Field::Impedance}, {1e6, -50, duplexer::Field::Impedance},
        {1e-320, 50, std::nullopt},           {1e308, 1e-300, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto r = duplexer::design(g, row.hertz, row.ohms);
        ASSERT_FALSE(r.ok()) << row.hertz << " " << row.ohms;
        EXPECT_EQ(r.problem().field, row.field) << row.hertz << " " << row.ohms;
    }
}

} // namespace
