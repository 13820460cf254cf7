// Elliptic low-pass prototypes: each ladder's own response (its chain
// matrices, and once ngspice) against the transfer function it was designed
// for: the ripple up to 1 rad/s, the stop band's depth from its edge on, a
// null at each notch, 1 ohm at both ends; the fifth-order row the designers
// ship; the least order.
#include "EllipticPrototype.h"
#include "Prototype.h"
#include "SpiceNetlist.h"
#include "TwoPort.h"

#include "../../filters/math/Simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Case {
    int order;
    double rippleDb;
    double stopDb;
};

// Odd and even orders, shallow and deep stop bands, small and large ripples.
const Case kCases[] = {
    {2, 0.1, 20},    {3, 0.5, 40},    {4, 0.1, 40},    {5, 0.044, 60},  {6, 0.01, 60},  {7, 0.1, 80},
    {8, 1, 60},      {9, 0.044, 80},  {10, 0.1, 80},   {11, 0.01, 100}, {12, 0.5, 100}, {13, 0.1, 60},
    {14, 0.01, 100}, {15, 0.01, 100}, {15, 0.044, 60}, {15, 3, 100},    {15, 0.5, 40},
};

std::string nameOf(const Case& c)
{
    return "order " + std::to_string(c.order) + ", " + std::to_string(c.rippleDb) + " dB ripple, "
           + std::to_string(c.stopDb) + " dB stop";
}

// The insertion loss of the ladder at w rad/s, dB.
double lossDb(const rf::Circuit& ladder, double w)
{
    return -rf::decibels(rf::sParameters(ladder, w / (2 * std::numbers::pi)).s21);
}

TEST(EllipticPrototype, RipplesUpToOneRadianAndIsDownByTheStopBandBeyondItsEdge)
{
    for (const Case& c : kCases) {
        const auto p = rf::ellipticPrototype(c.order, c.rippleDb, c.stopDb);
        ASSERT_TRUE(p) << nameOf(c);
        double worstPass = 0;
        for (int i = 0; i <= 20000; ++i)
            worstPass = std::max(worstPass, lossDb(p->ladder, i / 20000.0));
        EXPECT_NEAR(worstPass, c.rippleDb, 0.005 * c.rippleDb) << nameOf(c);
        // Matched at DC: the odd orders by their nature, the even ones by their modified type.
        EXPECT_LT(lossDb(p->ladder, 1e-6), 1e-6 * c.rippleDb) << nameOf(c);

        EXPECT_GT(p->stopEdgeRadPerS, 1) << nameOf(c);
        EXPECT_NEAR(lossDb(p->ladder, p->stopEdgeRadPerS), c.stopDb, 0.01) << nameOf(c) << ": the edge is where it is reached";
        double leastStop = 1e9;
        for (int i = 0; i <= 20000; ++i)
            leastStop = std::min(leastStop, lossDb(p->ladder, p->stopEdgeRadPerS * std::pow(100.0, i / 20000.0)));
        EXPECT_GT(leastStop, c.stopDb - 0.01) << nameOf(c);
        EXPECT_DOUBLE_EQ(p->stopDb, c.stopDb) << nameOf(c);
        EXPECT_DOUBLE_EQ(p->rippleDb, c.rippleDb) << nameOf(c);
    }
}

TEST(EllipticPrototype, NullsAtEachNotchWhereATrapResonates)
{
    for (const Case& c : kCases) {
        const auto p = rf::ellipticPrototype(c.order, c.rippleDb, c.stopDb);
        ASSERT_TRUE(p) << nameOf(c);
        // An odd order keeps one zero at infinity, an even one two.
        ASSERT_EQ(int(p->notchesRadPerS.size()), c.order % 2 == 1 ? (c.order - 1) / 2 : c.order / 2 - 1) << nameOf(c);
        EXPECT_TRUE(std::is_sorted(p->notchesRadPerS.begin(), p->notchesRadPerS.end())) << nameOf(c);
        std::vector<double> resonances;
        for (const rf::Branch& b : p->ladder.branches)
            if (b.joint == rf::Joint::Parallel)
                resonances.push_back(1 / std::sqrt(b.parts[0].value * b.parts[1].value));
        std::sort(resonances.begin(), resonances.end());
        ASSERT_EQ(resonances.size(), p->notchesRadPerS.size()) << nameOf(c);
        for (std::size_t i = 0; i < resonances.size(); ++i) {
            const double w = p->notchesRadPerS[i];
            EXPECT_GT(w, p->stopEdgeRadPerS) << nameOf(c);
            EXPECT_NEAR(resonances[i], w, 1e-9 * w) << nameOf(c);
            EXPECT_GT(lossDb(p->ladder, w), 150) << nameOf(c) << ", notch at " << w;
        }
    }
}

TEST(EllipticPrototype, IsAShuntFirstLadderOfPositivePartsBetweenOneOhmEnds)
{
    for (const Case& c : kCases) {
        const auto p = rf::ellipticPrototype(c.order, c.rippleDb, c.stopDb);
        ASSERT_TRUE(p) << nameOf(c);
        const rf::Circuit& ladder = p->ladder;
        EXPECT_EQ(ladder.impedance, 1) << nameOf(c);
        EXPECT_EQ(ladder.loadOhms(), 1) << nameOf(c);
        EXPECT_FALSE(ladder.load) << nameOf(c);
        ASSERT_EQ(int(ladder.branches.size()), c.order) << nameOf(c);
        int capacitors = 0, inductors = 0;
        for (std::size_t i = 0; i < ladder.branches.size(); ++i) {
            const rf::Branch& b = ladder.branches[i];
            EXPECT_EQ(b.placement, i % 2 == 0 ? rf::Placement::Shunt : rf::Placement::Series) << nameOf(c);
            const bool lastOfEven = c.order % 2 == 0 && i + 1 == ladder.branches.size();
            if (b.placement == rf::Placement::Series && !lastOfEven) {
                ASSERT_EQ(b.joint, rf::Joint::Parallel) << nameOf(c);
                ASSERT_EQ(b.parts.size(), 2u) << nameOf(c);
                EXPECT_EQ(b.parts[0].part, rf::Part::Inductor) << nameOf(c);
                EXPECT_EQ(b.parts[1].part, rf::Part::Capacitor) << nameOf(c);
            } else {
                ASSERT_EQ(b.joint, rf::Joint::Single) << nameOf(c);
                EXPECT_EQ(b.parts[0].part, lastOfEven ? rf::Part::Inductor : rf::Part::Capacitor) << nameOf(c);
            }
            for (const rf::Component& part : b.parts) {
                EXPECT_GT(part.value, 0) << nameOf(c) << ", " << part.name;
                const bool isInductor = part.part == rf::Part::Inductor;
                EXPECT_EQ(part.name, (isInductor ? "L" : "C") + std::to_string(isInductor ? ++inductors : ++capacitors));
            }
        }
    }
}

// Zverev's row for 0.044 dB and 60 dB is the same design: the ripple's edge
// at 1 rad/s, 1 ohm, shunt capacitor first, the higher notch next to the
// source. Its four printed figures are off by up to a few units of the last
// (C1 0.9275 for 0.92773).
TEST(EllipticPrototype, FifthOrderIsTheShippedRow)
{
    const auto row = rf::inDouble(rf::fifthOrderElliptic(rf::Ripple::Db0044, rf::StopBand::Db60));
    const auto p = rf::ellipticPrototype(5, 0.044, 60);
    ASSERT_TRUE(p);
    std::vector<double> values;
    for (const rf::Component& part : rf::componentsOf(p->ladder))
        values.push_back(part.value);
    ASSERT_EQ(values.size(), row.size());
    for (std::size_t i = 0; i < row.size(); ++i)
        EXPECT_NEAR(values[i], row[i], 5e-4 * row[i]) << "k" << i + 1;
}

TEST(EllipticPrototype, OneDesignSimulatedByNgspice)
{
    const auto p = rf::ellipticPrototype(7, 0.1, 60);
    ASSERT_TRUE(p);
    const double hzPerRad = 1 / (2 * std::numbers::pi);
    const auto points = simulate(rf::spiceNetlist(p->ladder, "Elliptic 7", {0.01 * hzPerRad, 10 * hzPerRad, 6001, true}));
    ASSERT_GT(points.size(), 6000u) << "ngspice ran the netlist";
    double worstPass = 0, leastStop = 1e9;
    for (const auto& [hz, db] : points) {
        const double w = hz / hzPerRad;
        if (w <= 1)
            worstPass = std::max(worstPass, -db);
        if (w >= p->stopEdgeRadPerS)
            leastStop = std::min(leastStop, -db);
    }
    EXPECT_NEAR(worstPass, 0.1, 0.0005);
    EXPECT_GT(leastStop, 60 - 0.01);
    // The grid's points about each notch are deep, far below the stop band.
    for (const double notch : p->notchesRadPerS) {
        const auto nearest = std::min_element(points.begin(), points.end(), [&](const auto& a, const auto& b) {
            return std::abs(std::log(a.first / hzPerRad / notch)) < std::abs(std::log(b.first / hzPerRad / notch));
        });
        EXPECT_LT(nearest->second, -80) << "notch at " << notch;
    }
}

TEST(EllipticPrototype, RefusesWhatItCannotDesign)
{
    EXPECT_FALSE(rf::ellipticPrototype(1, 0.1, 40));
    EXPECT_FALSE(rf::ellipticPrototype(16, 0.1, 40));
    EXPECT_FALSE(rf::ellipticPrototype(5, 0, 40));
    EXPECT_FALSE(rf::ellipticPrototype(5, 3.5, 40));
    EXPECT_FALSE(rf::ellipticPrototype(5, NAN, 40));
    EXPECT_FALSE(rf::ellipticPrototype(5, 0.5, 0.5));
    EXPECT_FALSE(rf::ellipticPrototype(5, 0.5, INFINITY));
    EXPECT_TRUE(rf::ellipticPrototype(5, 3, 40));
    // A shallow stop band with a small ripple would end an odd ladder in a
    // negative capacitor.
    EXPECT_FALSE(rf::ellipticPrototype(5, 0.01, 10));
}

TEST(EllipticPrototype, LeastOrderIsTheFirstWhoseEdgeIsNotBeyondTheOneAskedFor)
{
    struct Ask {
        double rippleDb, stopDb, stopEdge;
    };
    const Ask asks[] = {{0.044, 60, 2.2}, {0.044, 60, 2.19}, {0.1, 40, 1.5}, {0.5, 80, 1.2},
                        {0.01, 100, 1.1}, {1, 30, 3},       {0.1, 20, 10},  {0.01, 100, 1.08}};
    for (const Ask& a : asks) {
        const auto n = rf::leastEllipticOrder(a.rippleDb, a.stopDb, a.stopEdge);
        ASSERT_TRUE(n) << a.stopEdge;
        const auto design = rf::ellipticPrototype(*n, a.rippleDb, a.stopDb);
        ASSERT_TRUE(design);
        EXPECT_LE(design->stopEdgeRadPerS, a.stopEdge);
        if (*n > rf::kLeastEllipticOrder) {
            const auto lower = rf::ellipticPrototype(*n - 1, a.rippleDb, a.stopDb);
            EXPECT_TRUE(!lower || lower->stopEdgeRadPerS > a.stopEdge) << *n;
        }
    }
    EXPECT_EQ(rf::leastEllipticOrder(0.044, 60, 2.2), 5);
    EXPECT_FALSE(rf::leastEllipticOrder(0.01, 100, 1.0001));
    EXPECT_FALSE(rf::leastEllipticOrder(0.1, 40, 1));
    EXPECT_FALSE(rf::leastEllipticOrder(0, 40, 2));
}

} // namespace
