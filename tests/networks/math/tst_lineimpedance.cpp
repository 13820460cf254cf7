// Line impedance from dimensions (coax, open wire, shielded pair, microstrip)
// and the open-wire spacing for an impedance: the handbook formulas against
// worked values and the impossible geometries they refuse.
#include "LineImpedanceMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

namespace {

template <class Field>
void expectValues(const Outcome<lineimp::Values, Field>& r, double zo, double vf, double e)
{
    ASSERT_TRUE(r.ok()) << r.problem().message;
    EXPECT_NEAR(r.value().zo, zo, 0.005);
    EXPECT_NEAR(r.value().vf, vf, 1e-12);
    EXPECT_NEAR(r.value().e, e, 0.005);
}

TEST(LineImpedanceMath, HandbookExamples)
{
    // 138 x 0.8 x log10(2.95 / 0.9); E = 1 / 0.8^2.
    expectValues(lineimp::coax(0.9, 2.95, 0.80), 56.92, 0.80, 1.5625);
    expectValues(lineimp::coax(0.9, 2.95, 0.66), 46.96, 0.66, 2.2957);
    // 276 log10(2 x 1.53 / 0.25).
    expectValues(lineimp::parallel(0.25, 1.53), 300.23, 1, 1);
    // s = 0.4, v = 4: a = 0.84 / 1.16 x 8.
    expectValues(lineimp::shielded(1, 10, 4), 168.45, 0.8, 1.5625);
}

// Hammerstad's closed forms (Hammerstad, "Equations for microstrip circuit
// design", 1975), written out independently of the code under test.
double hammerstadZo(double h, double w, double er)
{
    const double u = w / h;
    double eeff = (er + 1) / 2 + (er - 1) / 2 / std::sqrt(1 + 12 / u);
    if (u <= 1) {
        eeff += (er - 1) / 2 * 0.04 * (1 - u) * (1 - u);
        return 60 / std::sqrt(eeff) * std::log(8 / u + u / 4);
    }
    return 376.73 / std::sqrt(eeff) / (u + 1.393 + 0.667 * std::log(u + 1.444));
}

TEST(LineImpedanceMath, MicrostripAgreesWithHammerstad)
{
    // A 50-ohm line on 1.6 mm FR4 is about 3 mm wide: the board of the worked example.
    const auto fr4 = lineimp::microstrip(1.6, 3, 4.8);
    ASSERT_TRUE(fr4.ok());
    EXPECT_NEAR(fr4.value().zo, 47.91, 0.005);
    EXPECT_NEAR(fr4.value().e, 4.8, 1e-12);
    // eeff = 2.9 + 1.9 / sqrt(1 + 12 x 1.6 / 3) = 3.598: the wave runs partly in air.
    EXPECT_NEAR(fr4.value().vf, 0.5272, 0.0001);

    for (double er : {2.2, 2.5, 3.5, 4.8, 10.0})
        for (double u : {0.3, 0.5, 1.0, 2.0, 5.0, 10.0}) {
            const auto r = lineimp::microstrip(1, u, er);
            ASSERT_TRUE(r.ok());
            EXPECT_NEAR(r.value().zo, hammerstadZo(1, u, er), 0.025 * hammerstadZo(1, u, er))
                << "Er " << er << ", W/H " << u;
            // Between air (1) and a wave wholly in the board (1 / sqrt(Er)).
            EXPECT_LT(r.value().vf, 1);
            EXPECT_GT(r.value().vf, 1 / std::sqrt(er));
        }
}

// One row of a table of refusals, whatever the line's own field enumerator.
struct Refusal {
    const char* what;
    bool refused;
    std::string message;
    bool blamesTheField;
    const char* expected;
};

template <class Field>
Refusal refusal(const char* what, const Outcome<lineimp::Values, Field>& r, const char* message,
                std::optional<std::type_identity_t<Field>> field)
{
    return {what, !r.ok(), r.ok() ? std::string() : r.problem().message, r.ok() || r.problem().field == field,
            message};
}

TEST(LineImpedanceMath, RefusesImpossibleGeometry)
{
    using namespace lineimp;
    const Refusal rows[] = {
        refusal("coax ID 0", coax(0, 3, 0.8), "Inner Diameter must be greater than zero, try again", CoaxField::Inner),
        refusal("coax ID < 0", coax(-1, 3, 0.8), "Inner Diameter must be greater than zero, try again", CoaxField::Inner),
        refusal("coax OD = ID", coax(3, 3, 0.8), "Outer Diameter must be larger than the Inner Diameter, try again", CoaxField::Outer),
        refusal("coax OD < ID", coax(3, 1, 0.8), "Outer Diameter must be larger than the Inner Diameter, try again", CoaxField::Outer),
        refusal("coax ID beyond what is shown", coax(1e-300, 1e300, 0.8), "Inner Diameter is too small, try again",
         CoaxField::Inner),
        refusal("coax OD beyond what is shown", coax(1, 1e300, 0.8), "Outer Diameter is too large, try again",
         CoaxField::Outer),
        refusal("wire D 0", parallel(0, 1), "Diameter must be greater than zero, try again", ParallelField::Diameter),
        refusal("wires touch", parallel(0.25, 0.25), "Spacing must be greater than the conductor diameter, try again",
         ParallelField::Spacing),
        refusal("wires overlap", parallel(0.25, -1), "Spacing must be greater than the conductor diameter, try again",
         ParallelField::Spacing),
        refusal("pair d 0", shielded(0, 10, 4), "Inner diameter must be greater than zero, try again", ShieldedField::Inner),
        refusal("shield = conductor", shielded(1, 1, 4), "Outer diameter must be larger than the inner diameter, try again",
         ShieldedField::Outer),
        refusal("pair touches", shielded(1, 10, 1), "Spacing must be greater than the inner diameter, try again",
         ShieldedField::Spacing),
        // S = Ds would be the logarithm of 0; S + d = Ds puts the wires on the shield.
        refusal("spacing = shield", shielded(1, 10, 10),
         "Spacing is too large: both conductors must fit inside the shield, try again", ShieldedField::Spacing),
        refusal("on the shield", shielded(1, 10, 9),
         "Spacing is too large: both conductors must fit inside the shield, try again", ShieldedField::Spacing),
        refusal("board 0", microstrip(0, 3, 4.8), "Thickness must be greater than zero, try again", MicrostripField::Thickness),
        refusal("track < 0", microstrip(1.6, -3, 4.8), "Width must be greater than zero, try again", MicrostripField::Width),
        refusal("board beyond what is shown", microstrip(1e300, 1e-300, 4.8), "Thickness is too large, try again",
         MicrostripField::Thickness),
        refusal("track beyond what is shown", microstrip(1.6, 1e-10, 4.8), "Width is too small, try again",
         MicrostripField::Width),
        refusal("pair spacing beyond what is shown", shielded(1, 1e13, 2e12), "Outer diameter is too large, try again",
         ShieldedField::Outer),
        refusal("wire spacing beyond what is shown", parallel(0.25, 1e12), "Spacing is too large, try again",
         ParallelField::Spacing),
    };
    for (const Refusal& row : rows) {
        ASSERT_TRUE(row.refused) << row.what;
        EXPECT_EQ(row.message, row.expected) << row.what;
        EXPECT_TRUE(row.blamesTheField) << row.what;
    }
}

TEST(LineImpedanceMath, OpenWireSpacingInvertsTheParallelFormula)
{
    const auto s = lineimp::openWireSpacing(300, 0.25);
    ASSERT_TRUE(s.ok());
    EXPECT_NEAR(s.value().spacing, 1.5271, 0.00005);
    const auto back = lineimp::parallel(0.25, s.value().spacing);
    ASSERT_TRUE(back.ok());
    EXPECT_NEAR(back.value().zo, 300, 1e-9);

    struct Row {
        double zo, d;
        const char* message;
        lineimp::SpacingField field;
    };
    const Row rows[] = {
        // 276 log10(2) = 83.08 ohms: below it the wires would overlap.
        {83, 0.25, "Impedance is too low for an open-wire line: the spacing would not exceed the conductor "
                   "diameter, try again", lineimp::SpacingField::Impedance},
        {-50, 0.25, "Impedance is too low for an open-wire line: the spacing would not exceed the conductor "
                    "diameter, try again", lineimp::SpacingField::Impedance},
        {1e6, 0.25, "Impedance is too high to compute a spacing, try again", lineimp::SpacingField::Impedance},
        {1e12, 0.25, "Impedance is too large, try again", lineimp::SpacingField::Impedance},
        {300, 0, "User diameter must be greater than zero, try again", lineimp::SpacingField::Diameter},
        {300, -0.1, "User diameter must be greater than zero, try again", lineimp::SpacingField::Diameter},
    };
    for (const Row& row : rows) {
        const auto r = lineimp::openWireSpacing(row.zo, row.d);
        ASSERT_FALSE(r.ok()) << row.zo << " " << row.d;
        EXPECT_EQ(r.problem().message, row.message);
        EXPECT_EQ(r.problem().field, row.field);
    }
}

} // namespace
