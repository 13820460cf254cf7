// Log-periodic dipole array: the worked design, the defining relations of
// taper and spacing, Carrel's feeder relation solved back, and the designs
// that cannot be built.
#include "LpdaMath.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>

using units::kMHz;

namespace {

lpda::Input worked()
{
    lpda::Input in;
    in.f1 = 14 * kMHz;
    in.fn = 30 * kMHz;
    in.zo = 50;
    in.diameter = 0.010;
    in.taper = 0.85;
    in.spacing = 0.068;
    return in;
}

TEST(LpdaMath, WorkedDesign)
{
    const auto r = lpda::design(worked());
    ASSERT_TRUE(r.ok()) << r.problem().message;
    const lpda::Design& d = r.value();
    EXPECT_NEAR(d.bandwidth, 2.143, 5e-4);
    EXPECT_NEAR(d.optimalSpacing, 0.156, 5e-4);
    EXPECT_NEAR(d.cotAlpha, 1.813, 5e-4);
    EXPECT_NEAR(d.activeBandwidth, 1.414, 5e-4);
    EXPECT_NEAR(d.structureBandwidth, 3.030, 5e-4);
    EXPECT_EQ(d.n, 8);
    ASSERT_EQ(d.elements.size(), 8u);
    EXPECT_NEAR(d.stub, 2.677, 5e-4);
    EXPECT_NEAR(d.zcn, 430.611, 5e-4);
    EXPECT_NEAR(d.feederImpedance, 60.798, 5e-4);
    EXPECT_NEAR(d.boom(), 6.5955, 5e-5);
    EXPECT_NEAR(d.totalLength(), 51.9290, 5e-5);
    EXPECT_NEAR(d.elements.front().length, 10.7069, 5e-5);
    EXPECT_NEAR(d.elements.back().length, 3.4324, 5e-5);
    EXPECT_NEAR(d.elements[1].spacing, 1.4561, 5e-5);
    EXPECT_NEAR(d.elements.back().spacing, 0.5492, 5e-5);
    EXPECT_EQ(d.elements.front().spacing, 0);
}

// The relations that define an LPDA, checked independently of how the
// design steps compute them: each element tau times the one before, each
// spacing 2 sigma times the longer element (sigma = d / 2l), the longest a
// half wave at the lowest frequency, the element count from Bs, and the
// feeder giving back Zo through Carrel's R0 = Z0 / sqrt(1 + Z0 / (4 sigma' Zav)).
TEST(LpdaMath, DesignHoldsItsDefiningRelations)
{
    for (const double tau : {0.8, 0.85, 0.9, 0.95}) {
        for (const double sigma : {0.04, 0.068, 0.12}) {
            lpda::Input in = worked();
            in.taper = tau;
            in.spacing = sigma;
            const auto r = lpda::design(in);
            ASSERT_TRUE(r.ok()) << r.problem().message;
            const lpda::Design& d = r.value();
            EXPECT_NEAR(d.elements[0].length, units::kC0 / in.f1 / 2, 1e-9);
            for (std::size_t i = 1; i < d.elements.size(); ++i) {
                EXPECT_NEAR(d.elements[i].length / d.elements[i - 1].length, tau, 1e-12);
                EXPECT_NEAR(d.elements[i].spacing, 2 * sigma * d.elements[i - 1].length, 1e-9);
            }
            EXPECT_LE(std::abs(d.n - (1 + std::log(d.structureBandwidth) / std::log(1 / tau))), 0.5);
            const double z0 = d.feederImpedance;
            const double sigmaPrime = sigma / std::sqrt(tau);
            EXPECT_NEAR(z0 / std::sqrt(1 + z0 / (4 * sigmaPrime * d.zcn)), in.zo, 1e-9) << tau << ' ' << sigma;
        }
    }
}

TEST(LpdaMath, SingleElementHasNoSpacings)
{
    lpda::Input in = worked();
    in.fn = 10 * kMHz; // Bs just above 1
    const auto r = lpda::design(in);
    ASSERT_TRUE(r.ok()) << r.problem().message;
    EXPECT_EQ(r.value().n, 1);
    EXPECT_EQ(r.value().boom(), 0);
}

// A half-inch shortest element on the 14-30 MHz design, by Carrel's
// formulas worked by hand: l_N = c / 2f1 x 0.85^7 = 3.4324 m, Zc,N = 120
// (ln(3.4324 / 0.0127) - 2.25) = 401.9 ohms, and with sigma' = 0.068 /
// sqrt(0.85) the feeder Zc,feed = 61.6 ohms; the diameter is in metres
// whatever unit it was typed in.
TEST(LpdaMath, HalfInchElement)
{
    lpda::Input in = worked();
    in.diameter = 0.5 * units::kInch;
    in.diameterUnit = units::kInch;
    const auto r = lpda::design(in);
    ASSERT_TRUE(r.ok()) << r.problem().message;
    EXPECT_NEAR(r.value().elements.back().length, 3.4324, 5e-5);
    EXPECT_NEAR(r.value().zcn, 401.9, 0.05);
    EXPECT_NEAR(r.value().feederImpedance, 61.6, 0.05);
}

TEST(LpdaMath, RefusesDesignsThatCannotBeBuilt)
{
    struct Row {
        void (*change)(lpda::Input&);
        lpda::Field field;
        const char* message;
    };
    const Row rows[] = {
        {[](lpda::Input& in) { in.f1 = 0; }, lpda::Field::LowestFrequency,
         "Frequency values must be greater than 0, try again"},
        {[](lpda::Input& in) { in.fn = -1; }, lpda::Field::HighestFrequency,
         "Frequency values must be greater than 0, try again"},
        {[](lpda::Input& in) { in.fn = 4 * kMHz; }, lpda::Field::HighestFrequency,
         "These frequencies give an array of fewer than 1 element: the highest frequency must lie above the "
         "lowest, try again"},
        {[](lpda::Input& in) { in.fn = 1e300; }, lpda::Field::HighestFrequency,
         "Highest frequency is too large, try again"},
        // tau 0.98 over 1 MHz to 1 PHz: ln(Bs) / ln(1 / tau) + 1 = 1033 elements.
        {[](lpda::Input& in) {
             in.taper = 0.98;
             in.f1 = 1 * kMHz;
             in.fn = 1e9 * kMHz;
         },
         lpda::Field::HighestFrequency, "These frequencies give an array of more than 1000 elements, try again"},
        {[](lpda::Input& in) { in.zo = 1e300; }, lpda::Field::Impedance, "Impedance is too large, try again"},
        // Typed in inches: 4E-11 in is below what can be shown.
        {[](lpda::Input& in) {
             in.diameterUnit = units::kInch;
             in.diameter = 1e-12;
         },
         lpda::Field::Diameter, "Element Diameter is too small, try again"},
        {[](lpda::Input& in) { in.zo = 0; }, lpda::Field::Impedance, "Impedance must be greater than 0, try again"},
        {[](lpda::Input& in) { in.diameter = 0; }, lpda::Field::Diameter,
         "Element Diameter must be greater than 0, try again"},
        {[](lpda::Input& in) { in.diameter = 1; }, lpda::Field::Diameter,
         "Element Diameter is too large for the shortest element, try again"},
        {[](lpda::Input& in) {
             in.f1 = 1e-310;
             in.fn = 2e-310;
         },
         lpda::Field::LowestFrequency, "Lowest frequency is too small, try again"},
    };
    for (const Row& row : rows) {
        lpda::Input in = worked();
        row.change(in);
        const auto r = lpda::design(in);
        ASSERT_FALSE(r.ok()) << row.message;
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, row.field) << row.message;
    }
}

} // namespace
