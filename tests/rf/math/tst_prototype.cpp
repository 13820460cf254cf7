// Low-pass prototypes: the closed forms against the handbook tables (Matthaei,
// Young and Jones, tables 4.05-1 and 4.05-2, printed to four decimals), the
// orders and ripples they refuse, and the designers' fifth-order rows
// against the closed form at the ripple each row is named after.
#include "Prototype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <vector>

namespace {

// One unit of the tables' fourth decimal: their rows were not all worked
// out alike (17.37 or 40 / ln 10 for the ripple), and differ from each other
// by up to that much (0.1 dB n = 1: 0.3052, where 17.37 gives 0.30526).
constexpr double kFourDecimals = 1e-4;

struct TableRow {
    const char* name;
    int order;
    double rippleDb; // 0 for Butterworth
    std::vector<double> g;
    double load;
};

void expectRow(const rf::LowPassPrototype& p, const TableRow& row)
{
    ASSERT_EQ(p.g.size(), row.g.size()) << row.name;
    for (std::size_t k = 0; k < row.g.size(); ++k)
        EXPECT_NEAR(p.g[k], row.g[k], kFourDecimals) << row.name << ", g" << k + 1;
    EXPECT_NEAR(p.load, row.load, kFourDecimals) << row.name << ", load";
}

TEST(Prototype, ButterworthMatchesTheHandbookTable)
{
    const TableRow rows[] = {
        {"n = 1", 1, 0, {2.0000}, 1},
        {"n = 2", 2, 0, {1.4142, 1.4142}, 1},
        {"n = 3", 3, 0, {1.0000, 2.0000, 1.0000}, 1},
        {"n = 4", 4, 0, {0.7654, 1.8478, 1.8478, 0.7654}, 1},
        {"n = 5", 5, 0, {0.6180, 1.6180, 2.0000, 1.6180, 0.6180}, 1},
        {"n = 6", 6, 0, {0.5176, 1.4142, 1.9319, 1.9319, 1.4142, 0.5176}, 1},
        {"n = 7", 7, 0, {0.4450, 1.2470, 1.8019, 2.0000, 1.8019, 1.2470, 0.4450}, 1},
    };
    for (const TableRow& row : rows) {
        const auto p = rf::butterworth(row.order);
        ASSERT_TRUE(p) << row.name;
        expectRow(*p, row);
    }
}

TEST(Prototype, ChebyshevMatchesTheHandbookTable)
{
    // An even order ends in a load other than the source: coth^2(beta / 4).
    const TableRow rows[] = {
        {"0.1 dB, n = 3", 3, 0.1, {1.0316, 1.1474, 1.0316}, 1},
        {"0.1 dB, n = 4", 4, 0.1, {1.1088, 1.3062, 1.7704, 0.8181}, 1.3554},
        {"0.1 dB, n = 5", 5, 0.1, {1.1468, 1.3712, 1.9750, 1.3712, 1.1468}, 1},
        {"0.1 dB, n = 7", 7, 0.1, {1.1812, 1.4228, 2.0967, 1.5734, 2.0967, 1.4228, 1.1812}, 1},
        {"0.5 dB, n = 2", 2, 0.5, {1.4029, 0.7071}, 1.9841},
        {"0.5 dB, n = 3", 3, 0.5, {1.5963, 1.0967, 1.5963}, 1},
        {"0.5 dB, n = 5", 5, 0.5, {1.7058, 1.2296, 2.5408, 1.2296, 1.7058}, 1},
        {"0.5 dB, n = 6", 6, 0.5, {1.7254, 1.2479, 2.6064, 1.3137, 2.4758, 0.8696}, 1.9841},
    };
    for (const TableRow& row : rows) {
        const auto p = rf::chebyshev(row.order, row.rippleDb);
        ASSERT_TRUE(p) << row.name;
        expectRow(*p, row);
    }
}

// Insertion loss, dB, of the ladder g1 (shunt C next to a 1 ohm source) ...
// gn ending in the load g(n+1), at w rad/s: 1 - |reflection|^2 at the source.
// After a series inductor (even n) g(n+1) is the load's conductance.
double insertionLossDb(const rf::LowPassPrototype& p, double w)
{
    std::complex<double> z = p.g.size() % 2 == 0 ? 1 / p.load : p.load;
    for (std::size_t k = p.g.size(); k-- > 0;) {
        const std::complex<double> element(0, w * p.g[k]);
        z = k % 2 == 0 ? 1.0 / (1.0 / z + element) : z + element;
    }
    const std::complex<double> gamma = (z - 1.0) / (z + 1.0);
    return -10 * std::log10(1 - std::norm(gamma));
}

TEST(Prototype, ChebyshevLadderRipplesByItsRippleUpToTheCutoff)
{
    // Built as a ladder, the prototype's pass band peaks at the ripple (17.37
    // for 40 / ln 10 puts it off by 0.01 %), an odd order touches 0 dB at DC
    // and an even order starts at the ripple; it is the ripple down at 1 rad/s.
    struct Row {
        int order;
        double rippleDb;
    };
    for (const Row row : {Row{7, 0.5}, Row{6, 0.5}, Row{5, 0.044}, Row{4, 0.1}, Row{9, 1.0}, Row{1, 3.0}}) {
        const auto p = rf::chebyshev(row.order, row.rippleDb);
        ASSERT_TRUE(p);
        double peak = 0;
        for (int i = 0; i <= 4000; ++i)
            peak = std::max(peak, insertionLossDb(*p, i / 4000.0));
        const double tolerance = row.rippleDb * 2e-4;
        EXPECT_NEAR(peak, row.rippleDb, tolerance) << row.order << ", " << row.rippleDb;
        EXPECT_NEAR(insertionLossDb(*p, 1), row.rippleDb, tolerance) << row.order << ", " << row.rippleDb;
        EXPECT_NEAR(insertionLossDb(*p, 0), row.order % 2 ? 0 : row.rippleDb, tolerance)
            << row.order << ", " << row.rippleDb;
    }
}

TEST(Prototype, RefusesOrdersBelowOneAndRipplesNotAboveZero)
{
    EXPECT_FALSE(rf::butterworth(0));
    EXPECT_FALSE(rf::butterworth(-3));
    EXPECT_FALSE(rf::chebyshev(0, 0.1));
    EXPECT_FALSE(rf::chebyshev(-1, 0.1));
    for (double ripple : {0.0, -0.1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(rf::chebyshev(5, ripple)) << ripple;
    // A first-order Chebyshev is a single element: 2 / gamma.
    const auto one = rf::chebyshev(1, 0.1);
    ASSERT_TRUE(one);
    EXPECT_NEAR(one->g.at(0), 0.3052, kFourDecimals);
}

TEST(Prototype, DesignerRowsAreTheClosedFormAtTheirRipple)
{
    // Each entry within half a unit of the last digit the row prints.
    struct Row {
        const char* name;
        rf::FifthOrder values;
        std::optional<rf::LowPassPrototype> closedForm;
        std::array<int, 5> decimals;
    };
    using rf::Ripple;
    const Row rows[] = {
        {"Chebyshev 0.01 dB", rf::fifthOrderChebyshev(Ripple::Db001), rf::chebyshev(5, 0.01), {4, 3, 3, 3, 4}},
        {"Chebyshev 0.044 dB", rf::fifthOrderChebyshev(Ripple::Db0044), rf::chebyshev(5, 0.044), {4, 3, 3, 3, 4}},
        {"Chebyshev 0.2 dB", rf::fifthOrderChebyshev(Ripple::Db02), rf::chebyshev(5, 0.2), {3, 3, 3, 3, 3}},
        {"Butterworth", rf::fifthOrderButterworth(), rf::butterworth(5), {3, 3, 1, 3, 3}},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(row.closedForm) << row.name;
        ASSERT_EQ(row.closedForm->g.size(), 5u);
        EXPECT_EQ(row.closedForm->load, 1) << row.name;
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_NEAR(double(row.values[k]), row.closedForm->g[k], 0.5 * std::pow(10.0, -row.decimals[k]))
                << row.name << ", g" << k + 1;
    }
    // The ripple each row is offered as.
    EXPECT_EQ(rf::rippleDb(Ripple::Db001), 0.01);
    EXPECT_EQ(rf::rippleDb(Ripple::Db0044), 0.044);
    EXPECT_EQ(rf::rippleDb(Ripple::Db02), 0.2);
}

TEST(Prototype, NeighbouringRipplesDoNotFitTheNamedRows)
{
    // The rows single out their ripple: the 0.044 dB row is not the often
    // tabulated 0.0436 dB (10 % reflection), nor 0.05 dB.
    const auto row = rf::fifthOrderChebyshev(rf::Ripple::Db0044);
    for (double other : {0.0436, 0.05}) {
        const auto p = rf::chebyshev(5, other);
        ASSERT_TRUE(p);
        EXPECT_GT(std::fabs(double(row[0]) - p->g[0]), 0.5e-4) << other;
    }
}

} // namespace
