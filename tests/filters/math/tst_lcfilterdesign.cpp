// LC filters from their prototypes, against the physics they were meant to
// have: each transformed ladder's response at f is its prototype's at the
// frequency the transformation maps f to; Takahasi's ladders between unequal
// resistances have the family's transducer gain; the coupled-resonator
// band-passes, simulated by ngspice, are centred and as wide as designed;
// the least orders are the masks' worked by hand.
#include "LcFilterDesign.h"
#include "Simulation.h"
#include "SpiceNetlist.h"
#include "TwoPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double gainDb(const rf::Circuit& c, double hz)
{
    return rf::decibels(rf::sParameters(c, hz).s21);
}

// The normalised prototype's own response at w rad/s.
double prototypeDb(const rf::Circuit& prototype, double w)
{
    return gainDb(prototype, w / kTwoPi);
}

// Chebyshev's ripple factor for a ripple in dB.
double epsilonSquared(double rippleDb)
{
    return std::pow(10, rippleDb / 10) - 1;
}

double chebyshevT(int n, double w)
{
    return w <= 1 ? std::cos(n * std::acos(w)) : std::cosh(n * std::acosh(w));
}

// Zverev's C05 table row (0.044 dB, 50 dB): shunt C, L || C trap, shunt C,
// L || C trap, shunt C; a prototype with transmission zeros.
rf::Circuit ellipticFifth()
{
    const auto k = rf::inDouble(rf::fifthOrderElliptic(rf::Ripple::Db0044, rf::StopBand::Db50));
    using rf::Part;
    using rf::Placement;
    const auto trap = [](double l, double c) {
        return rf::Branch{Placement::Series, rf::Joint::Parallel, {{Part::Inductor, "L", l}, {Part::Capacitor, "C", c}}};
    };
    return {1,
            {rf::single(Placement::Shunt, Part::Capacitor, "C1", k[0]), trap(k[1], k[2]),
             rf::single(Placement::Shunt, Part::Capacitor, "C3", k[3]), trap(k[4], k[5]),
             rf::single(Placement::Shunt, Part::Capacitor, "C5", k[6])}};
}

TEST(LcFilterDesign, PrototypeLadderIsShuntCapacitorFirstWithItsLoad)
{
    // Chebyshev 0.5 dB, n = 4: g5 = coth^2(beta / 4) = 1.9841 is the load's
    // conductance after L2, so the load is 0.5040 ohm.
    const rf::Circuit c = rf::prototypeLadder(*rf::chebyshev(4, 0.5));
    ASSERT_EQ(c.branches.size(), 4u);
    const char* names[] = {"C1", "L1", "C2", "L2"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(c.branches[k].parts.front().name, names[k]);
        EXPECT_EQ(c.branches[k].placement, k % 2 == 0 ? rf::Placement::Shunt : rf::Placement::Series);
    }
    EXPECT_NEAR(c.loadOhms(), 1 / 1.9841, 1e-3);
    EXPECT_EQ(rf::prototypeLadder(*rf::butterworth(5)).loadOhms(), 1);
}

// The frequency each transformation maps f (Hz) to, in the prototype's rad/s.
double mapped(rf::Response response, const rf::LcRequest& s, double f)
{
    switch (response) {
    case rf::Response::LowPass:
        return f / s.edgeHz;
    case rf::Response::HighPass:
        return s.edgeHz / f;
    case rf::Response::BandPass:
        return std::abs(f / s.centreHz - s.centreHz / f) * s.centreHz / s.bandwidthHz;
    case rf::Response::BandStop:
        return s.bandwidthHz / (s.centreHz * std::abs(f / s.centreHz - s.centreHz / f));
    }
    return 0;
}

TEST(LcFilterDesign, EveryTransformHasItsPrototypesResponseAtTheMappedFrequency)
{
    struct Case {
        const char* name;
        rf::Circuit prototype;
        rf::Response response;
        rf::LadderForm form;
    };
    using rf::LadderForm;
    using rf::Response;
    const rf::Circuit butterworth5 = rf::prototypeLadder(*rf::butterworth(5));
    // An even Chebyshev: its load is not its source's, and scales with it.
    const rf::Circuit chebyshev4 = rf::prototypeLadder(*rf::chebyshev(4, 0.5));
    const rf::Circuit elliptic = ellipticFifth();
    const Case cases[] = {
        {"Butterworth 5 low-pass", butterworth5, Response::LowPass, LadderForm::MinimumInductor},
        {"Butterworth 5 low-pass, dual", butterworth5, Response::LowPass, LadderForm::MinimumCapacitor},
        {"Chebyshev 4 low-pass", chebyshev4, Response::LowPass, LadderForm::MinimumInductor},
        {"Chebyshev 4 low-pass, dual", chebyshev4, Response::LowPass, LadderForm::MinimumCapacitor},
        {"Butterworth 5 high-pass", butterworth5, Response::HighPass, LadderForm::MinimumInductor},
        {"Chebyshev 4 high-pass, dual", chebyshev4, Response::HighPass, LadderForm::MinimumCapacitor},
        {"Butterworth 5 band-pass", butterworth5, Response::BandPass, LadderForm::MinimumInductor},
        {"Chebyshev 4 band-pass, dual", chebyshev4, Response::BandPass, LadderForm::MinimumCapacitor},
        {"Butterworth 5 band-stop", butterworth5, Response::BandStop, LadderForm::MinimumInductor},
        {"Chebyshev 4 band-stop", chebyshev4, Response::BandStop, LadderForm::MinimumInductor},
        {"Chebyshev 4 band-stop, dual", chebyshev4, Response::BandStop, LadderForm::MinimumCapacitor},
        {"elliptic low-pass", elliptic, Response::LowPass, LadderForm::MinimumInductor},
        {"elliptic low-pass, dual", elliptic, Response::LowPass, LadderForm::MinimumCapacitor},
        {"elliptic high-pass", elliptic, Response::HighPass, LadderForm::MinimumInductor},
        {"elliptic high-pass, dual", elliptic, Response::HighPass, LadderForm::MinimumCapacitor},
        {"elliptic band-pass", elliptic, Response::BandPass, LadderForm::MinimumInductor},
        {"elliptic band-stop", elliptic, Response::BandStop, LadderForm::MinimumInductor},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        rf::LcRequest wanted;
        wanted.response = k.response;
        wanted.form = k.form;
        wanted.sourceOhms = 75;
        wanted.edgeHz = 7.1e6;
        wanted.centreHz = 7.1e6;
        wanted.bandwidthHz = 1.5e6;
        const auto filter = rf::lcFilter(k.prototype, wanted);
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->impedance, 75);
        // The dual's load is the inverse, at 1 ohm, of the prototype's.
        const double load = k.form == LadderForm::MinimumInductor ? k.prototype.loadOhms() : 1 / k.prototype.loadOhms();
        EXPECT_NEAR(filter->loadOhms(), 75 * load, 1e-9);
        for (double f : {0.9e6, 3e6, 5.5e6, 6.5e6, 6.9e6, 7.1e6, 7.4e6, 8e6, 11e6, 30e6}) {
            const double w = mapped(k.response, wanted, f);
            if (!std::isfinite(w))
                continue; // a band-stop's centre: a zero of transmission
            // A band-pass's centre is the prototype's DC, where a trap's
            // inductor admittance is endless: read a hair above it.
            const double expected = prototypeDb(k.prototype, std::max(w, 1e-9));
            EXPECT_NEAR(gainDb(*filter, f), expected, 1e-6 * std::max(1.0, std::abs(expected))) << f;
        }
    }
}

TEST(LcFilterDesign, ButterworthIsThreeDecibelsDownAtItsEdgesAndLosslessAtTheCentre)
{
    // |S21|^2 = 1 / (1 + W^2n): 10 log10(2) = 3.0103 dB at W = 1.
    const rf::Circuit p = rf::prototypeLadder(*rf::butterworth(7));
    rf::LcRequest wanted;
    wanted.edgeHz = 14.2e6;
    const auto lowPass = rf::lcFilter(p, wanted);
    ASSERT_TRUE(lowPass);
    EXPECT_NEAR(gainDb(*lowPass, 14.2e6), -10 * std::log10(2.0), 1e-9);
    wanted.response = rf::Response::BandPass;
    wanted.centreHz = 14.2e6;
    wanted.bandwidthHz = 2e6;
    const auto bandPass = rf::lcFilter(p, wanted);
    ASSERT_TRUE(bandPass);
    EXPECT_NEAR(gainDb(*bandPass, 14.2e6), 0, 1e-9);
    // The edges: f2 - f1 = B and f1 f2 = f0^2.
    const double f1 = std::sqrt(14.2e6 * 14.2e6 + 1e12) - 1e6;
    EXPECT_NEAR(gainDb(*bandPass, f1), -10 * std::log10(2.0), 1e-9);
    EXPECT_NEAR(gainDb(*bandPass, f1 + 2e6), -10 * std::log10(2.0), 1e-9);
}

TEST(LcFilterDesign, TransformsKeepTheirPartsAndRefuseWhatTheyCannotBuild)
{
    const rf::Circuit p = rf::prototypeLadder(*rf::butterworth(3));
    rf::LcRequest wanted;
    wanted.centreHz = 7e6;
    wanted.bandwidthHz = 1e6;
    wanted.response = rf::Response::BandPass;
    const auto bandPass = rf::lcFilter(p, wanted);
    ASSERT_TRUE(bandPass);
    // s -> (s^2 + w0^2) / (s B): a shunt C becomes a shunt tank, a series L a
    // series resonator; all resonate at the centre.
    const rf::Joint joints[] = {rf::Joint::Parallel, rf::Joint::InSeries, rf::Joint::Parallel};
    for (std::size_t k = 0; k < 3; ++k) {
        const rf::Branch& b = bandPass->branches[k];
        EXPECT_EQ(b.joint, joints[k]);
        EXPECT_EQ(b.parts[0].name, "L" + std::to_string(k + 1));
        EXPECT_EQ(b.parts[1].name, "C" + std::to_string(k + 1));
        EXPECT_NEAR(1 / (kTwoPi * std::sqrt(b.parts[0].value * b.parts[1].value)), 7e6, 1);
    }
    // A series trap under a band transformation becomes a series L-C across
    // a tank, both resonant at the centre; the dual's shunt traps would
    // become a tank in series with a series L-C to ground, which no branch
    // holds.
    for (auto response : {rf::Response::BandPass, rf::Response::BandStop}) {
        wanted.response = response;
        wanted.form = rf::LadderForm::MinimumInductor;
        const auto filter = rf::lcFilter(ellipticFifth(), wanted);
        ASSERT_TRUE(filter) << int(response);
        const rf::Branch& arm = filter->branches[1];
        ASSERT_EQ(arm.joint, rf::Joint::SeriesAcrossParallel) << int(response);
        ASSERT_EQ(arm.parts.size(), 4u);
        for (std::size_t k = 0; k < 4; k += 2)
            EXPECT_NEAR(1 / (kTwoPi * std::sqrt(arm.parts[k].value * arm.parts[k + 1].value)), 7e6, 1) << k;
        wanted.form = rf::LadderForm::MinimumCapacitor;
        EXPECT_FALSE(rf::lcFilter(ellipticFifth(), wanted)) << int(response);
    }
    wanted.form = rf::LadderForm::MinimumInductor;
    wanted.response = rf::Response::BandPass;
    wanted.bandwidthHz = 14e6;
    EXPECT_FALSE(rf::lcFilter(p, wanted)) << "a band as wide as twice its centre";
    wanted.bandwidthHz = 1e6;
    wanted.sourceOhms = 0;
    EXPECT_FALSE(rf::lcFilter(p, wanted));
    wanted = {};
    EXPECT_FALSE(rf::lcFilter(p, wanted)) << "no edge";
}

TEST(LcFilterDesign, BetweenEqualTerminationsTakahasiIsTheClassicPrototype)
{
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const auto b = rf::butterworthBetween(n, 1);
        ASSERT_TRUE(b);
        for (std::size_t k = 0; k < b->g.size(); ++k)
            EXPECT_NEAR(b->g[k], rf::butterworth(n)->g[k], 1e-12);
        EXPECT_NEAR(b->load, 1, 1e-12);
        // Chebyshev to a few parts in 1e4: the handbooks' 17.37 for 40 / ln 10
        // moves their values by that much.
        // An even one is equal at its own load, tanh^2(beta / 4).
        const auto c = rf::chebyshev(n, 0.25);
        const auto between = rf::chebyshevBetween(n, 0.25, n % 2 ? 1 : 1 / c->load);
        ASSERT_TRUE(between);
        for (std::size_t k = 0; k < c->g.size(); ++k)
            EXPECT_NEAR(between->g[k] / c->g[k], 1, 5e-4) << k;
        EXPECT_NEAR(between->load / c->load, 1, 5e-4);
    }
    // A shunt capacitor first and a series inductor last reach only loads
    // below the source; an even Chebyshev's also stay below tanh^2(beta / 4).
    EXPECT_FALSE(rf::butterworthBetween(4, 2));
    EXPECT_FALSE(rf::chebyshevBetween(4, 0.5, 0.9));
    EXPECT_FALSE(rf::butterworthBetween(0, 1));
    EXPECT_FALSE(rf::chebyshevBetween(3, 0, 1));
}

TEST(LcFilterDesign, BetweenUnequalTerminationsTheTransducerGainIsTheFamilys)
{
    // Source 50 ohms; the load's mismatch at DC costs 4 r / (1 + r)^2 of the
    // power. Butterworth: G = (1 - rho0^2) / (1 + w^2n), 3 dB below its DC
    // value at the edge. Chebyshev: G = H / (1 + e^2 T_n^2), H = 1 - rho0^2
    // for an odd order, (1 + e^2)(1 - rho0^2) for an even one. An even order
    // above the source is the dual ladder of the inverse load.
    struct Case {
        int order;
        double rippleDb; // 0: Butterworth
        double loadOhms;
    };
    const Case cases[] = {{3, 0, 25},   {3, 0, 100},   {3, 0, 200},   {4, 0, 25},   {4, 0, 100},
                          {6, 0, 200},  {5, 0.1, 25},  {5, 0.1, 100}, {5, 0.1, 200}, {4, 0.1, 25},
                          {4, 0.5, 100}, {6, 0.1, 200}, {7, 1, 200}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.order) + " " + std::to_string(k.rippleDb) + " dB, " + std::to_string(k.loadOhms));
        const double r = k.loadOhms / 50;
        const bool dual = k.order % 2 == 0 && r > 1;
        const double asked = dual ? 1 / r : r;
        const auto p = k.rippleDb > 0 ? rf::chebyshevBetween(k.order, k.rippleDb, asked)
                                      : rf::butterworthBetween(k.order, asked);
        ASSERT_TRUE(p);
        rf::LcRequest wanted;
        wanted.form = dual ? rf::LadderForm::MinimumCapacitor : rf::LadderForm::MinimumInductor;
        wanted.edgeHz = 7e6;
        const auto filter = rf::lcFilter(rf::prototypeLadder(*p), wanted);
        ASSERT_TRUE(filter);
        EXPECT_NEAR(filter->loadOhms(), k.loadOhms, 1e-9);
        const double rho0 = (1 - r) / (1 + r);
        const double e2 = epsilonSquared(k.rippleDb);
        const double h = k.order % 2 ? 1 - rho0 * rho0 : (1 + e2) * (1 - rho0 * rho0);
        for (double w : {0.01, 0.3, 0.7, 0.95, 1.0, 1.2, 2.0, 4.0}) {
            const double g = k.rippleDb > 0 ? h / (1 + e2 * std::pow(chebyshevT(k.order, w), 2))
                                            : (1 - rho0 * rho0) / (1 + std::pow(w, 2 * k.order));
            EXPECT_NEAR(gainDb(*filter, w * 7e6), 10 * std::log10(g), 1e-6 * std::max(1.0, -10 * std::log10(g))) << w;
        }
    }
}

// The -3 dB edges of a simulated response, interpolated between points.
std::pair<double, double> threeDecibelEdges(const std::vector<std::pair<double, double>>& points)
{
    double low = 0, high = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto& [f0, d0] = points[i - 1];
        const auto& [f1, d1] = points[i];
        const double at = f0 + (f1 - f0) * (-3 - d0) / (d1 - d0);
        if (d0 < -3 && d1 >= -3 && low == 0)
            low = at;
        if (d0 >= -3 && d1 < -3)
            high = at;
    }
    return {low, high};
}

struct CoupledCase {
    int order;
    double rippleDb; // 0: Butterworth
    double centreHz;
    double fractionalBandwidth;
    rf::BandPassForm form;
};

std::string nameOf(const CoupledCase& k)
{
    return std::string(k.form == rf::BandPassForm::TopCCoupled ? "top-C " : "top-L ") + std::to_string(k.order)
           + (k.rippleDb > 0 ? " Chebyshev " : " Butterworth ") + std::to_string(k.centreHz / 1e6) + " MHz "
           + std::to_string(k.fractionalBandwidth * 100) + " %";
}

// Inductors a builder would wind on each band: about 100 ohms of reactance.
double resonatorHenries(double centreHz)
{
    return centreHz < 5e6 ? 4.7e-6 : centreHz < 10e6 ? 2.2e-6 : 1e-6;
}

TEST(LcFilterDesign, CoupledResonatorBandPassesSimulateToTheirCentreAndWidth)
{
    // The -3 dB width is the ripple width times the prototype's -3 dB
    // frequency: 1 for Butterworth, cosh(acosh(1 / e) / n) for Chebyshev.
    std::vector<CoupledCase> cases;
    for (double f0 : {3.6e6, 7.1e6, 14.2e6})
        for (double fbw : {0.02, 0.05, 0.1})
            for (int order : {3, 5})
                for (double ripple : {0.0, 0.1})
                    cases.push_back({order, ripple, f0, fbw, rf::BandPassForm::TopCCoupled});
    cases.push_back({3, 0.0, 7.1e6, 0.05, rf::BandPassForm::TopLCoupled});
    cases.push_back({5, 0.1, 14.2e6, 0.02, rf::BandPassForm::TopLCoupled});
    for (const CoupledCase& k : cases) {
        SCOPED_TRACE(nameOf(k));
        const auto p = k.rippleDb > 0 ? rf::chebyshev(k.order, k.rippleDb) : rf::butterworth(k.order);
        rf::LcRequest wanted;
        wanted.response = rf::Response::BandPass;
        wanted.bandPassForm = k.form;
        wanted.centreHz = k.centreHz;
        wanted.bandwidthHz = k.fractionalBandwidth * k.centreHz;
        wanted.resonatorHenries = resonatorHenries(k.centreHz);
        const auto filter = rf::lcFilter(rf::prototypeLadder(*p), wanted);
        ASSERT_TRUE(filter);
        const double w3 = k.rippleDb > 0 ? std::cosh(std::acosh(1 / std::sqrt(epsilonSquared(k.rippleDb))) / k.order) : 1;
        const double span = 3 * w3 * wanted.bandwidthHz;
        const rf::FrequencyGrid grid{k.centreHz - span, k.centreHz + span, 4001, false};
        const auto points = simulate(rf::spiceNetlist(*filter, "coupled", grid));
        ASSERT_EQ(points.size(), 4001u) << "ngspice ran the netlist";
        const auto [low, high] = threeDecibelEdges(points);
        ASSERT_GT(low, 0);
        EXPECT_NEAR(std::sqrt(low * high) / k.centreHz, 1, 0.01);
        EXPECT_NEAR((high - low) / (w3 * wanted.bandwidthHz), 1, 0.05);
    }
}

TEST(LcFilterDesign, CoupledResonatorsRefuseWhatTheyCannotBuild)
{
    const rf::Circuit p = rf::prototypeLadder(*rf::butterworth(3));
    rf::LcRequest wanted;
    wanted.response = rf::Response::BandPass;
    wanted.bandPassForm = rf::BandPassForm::TopCCoupled;
    wanted.centreHz = 7e6;
    wanted.bandwidthHz = 0.35e6;
    wanted.resonatorHenries = 2.2e-6;
    EXPECT_TRUE(rf::lcFilter(p, wanted));
    wanted.bandwidthHz = 2e6;
    EXPECT_FALSE(rf::lcFilter(p, wanted)) << "beyond the narrow band";
    wanted.bandwidthHz = 0.35e6;
    // 100 uH: 4.4 kilohms at 7 MHz; the end resonator's own capacitor would
    // have to be negative for the source to load it so lightly.
    wanted.resonatorHenries = 100e-6;
    EXPECT_FALSE(rf::lcFilter(p, wanted));
    // 50 nH: 2.2 ohms; an external Q of 20 wants 44 ohms across the tank,
    // below the source, which a series capacitor only raises.
    wanted.resonatorHenries = 50e-9;
    EXPECT_FALSE(rf::lcFilter(p, wanted));
    wanted.resonatorHenries = 0;
    EXPECT_FALSE(rf::lcFilter(p, wanted));
    wanted.resonatorHenries = 2.2e-6;
    EXPECT_FALSE(rf::lcFilter(ellipticFifth(), wanted)) << "traps are not resonators of a coupled chain";
}

TEST(LcFilterDesign, LeastOrdersMeetTheMask)
{
    // Butterworth, 10 log10(1 + W^2n) >= A:
    //   W 2, 40 dB: n >= log10(9999) / (2 log10 2) = 6.64 -> 7
    //   W 3, 30 dB: log10(999) / (2 log10 3) = 3.14 -> 4
    //   W 2, 10 log10(1025) = 30.1 dB: exactly 5
    // Chebyshev, n >= acosh(sqrt((10^(A/10) - 1) / e^2)) / acosh W:
    //   0.5 dB (e^2 = 0.1220), W 2, 40 dB: acosh(286.3) / acosh 2 = 6.350 / 1.317 = 4.82 -> 5
    //   0.1 dB (e^2 = 0.02329), W 1.5, 50 dB: acosh(2072) / acosh 1.5 = 8.330 / 0.9624 = 8.65 -> 9
    EXPECT_EQ(rf::leastButterworthOrder(2, 40), 7);
    EXPECT_EQ(rf::leastButterworthOrder(3, 30), 4);
    EXPECT_EQ(rf::leastButterworthOrder(2, 10 * std::log10(1025.0)), 5);
    EXPECT_EQ(rf::leastButterworthOrder(10, 1), 1);
    EXPECT_EQ(rf::leastChebyshevOrder(0.5, 2, 40), 5);
    EXPECT_EQ(rf::leastChebyshevOrder(0.1, 1.5, 50), 9);
    EXPECT_FALSE(rf::leastButterworthOrder(1.01, 60)) << "beyond order 30";
    EXPECT_FALSE(rf::leastButterworthOrder(2, 40, 6));
    EXPECT_FALSE(rf::leastChebyshevOrder(0.1, 1, 40)) << "a stop band at the edge";
    // Band-pass 7 MHz, 1 MHz wide, stop at 9 MHz: |9/7 - 7/9| 7 = 3.556; the
    // band-stop the inverse.
    EXPECT_NEAR(rf::lowPassEquivalent(rf::Response::BandPass, 7e6, 1e6, 9e6), 3.5556, 1e-4);
    EXPECT_NEAR(rf::lowPassEquivalent(rf::Response::BandStop, 7e6, 1e6, 9e6), 1 / 3.5556, 1e-4);
}

} // namespace
