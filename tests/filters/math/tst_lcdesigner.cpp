// The LC Filter Designer's designs as a simulator sees them: each family's
// defining property holds in ngspice for every response (Butterworth 3 dB
// down at its edge, Chebyshev and elliptic within their ripple to the edge
// and the elliptic's stop band reached), an elliptic band pass or band stop
// notches in pairs about its centre where it says, its series L-C across a
// tank the same circuit in ngspice and in its schematic, the least order for
// a mask is the least that meets it, and entries that cannot make a filter
// are refused with the entry to blame.
#include "FrequencyRange.h"
#include "LcDesignerMath.h"
#include "SchematicNets.h"
#include "SchematicTemplate.h"
#include "Simulation.h"
#include "SpiceNetlist.h"
#include "TwoPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using lcdesigner::Family;
using lcdesigner::Field;
using rf::Response;

// ngspice's transmission (dB) at the frequencies asked, one run.
std::vector<double> simulatedDb(const rf::Circuit& c, const std::vector<double>& hz)
{
    std::vector<double> out;
    for (double f : hz) {
        const auto points = simulate(rf::spiceNetlist(c, "lc", {f, f, 1, false}));
        out.push_back(points.empty() ? NAN : points.front().second);
    }
    return out;
}

lcdesigner::Input input(Response response, Family family, int order)
{
    lcdesigner::Input in;
    in.response = response;
    in.family = family;
    in.order = order;
    in.rippleDb = 0.1;
    in.stopDb = 50;
    in.passEdgeHz = 7.3e6;
    in.centreHz = 7.1e6;
    in.bandwidthHz = 0.5e6;
    return in;
}

// The low-pass ratio of a frequency for a response: 1 at the pass band's
// edge(s), above 1 into the stop band.
double ratioOf(const lcdesigner::Input& in, double hz)
{
    switch (in.response) {
    case Response::LowPass:
        return hz / in.passEdgeHz;
    case Response::HighPass:
        return in.passEdgeHz / hz;
    case Response::BandPass:
        return std::fabs(hz / in.centreHz - in.centreHz / hz) * in.centreHz / in.bandwidthHz;
    case Response::BandStop:
        return in.bandwidthHz / (std::fabs(hz / in.centreHz - in.centreHz / hz) * in.centreHz);
    }
    return 0;
}

// A frequency of the response at a low-pass ratio w (the upper one of a band).
double frequencyAt(const lcdesigner::Input& in, double w)
{
    switch (in.response) {
    case Response::LowPass:
        return w * in.passEdgeHz;
    case Response::HighPass:
        return in.passEdgeHz / w;
    case Response::BandPass: {
        const double b = w * in.bandwidthHz;
        return (b + std::sqrt(b * b + 4 * in.centreHz * in.centreHz)) / 2;
    }
    case Response::BandStop: {
        const double b = in.bandwidthHz / w;
        return (b + std::sqrt(b * b + 4 * in.centreHz * in.centreHz)) / 2;
    }
    }
    return 0;
}

TEST(LcDesigner, EveryResponseMeetsItsFamilysDefinitionInNgspice)
{
    struct Case {
        Response response;
        Family family;
        int order;
    };
    const Case cases[] = {
        {Response::LowPass, Family::Butterworth, 7},  {Response::HighPass, Family::Butterworth, 4},
        {Response::BandPass, Family::Butterworth, 3}, {Response::BandStop, Family::Butterworth, 5},
        {Response::LowPass, Family::Chebyshev, 9},    {Response::HighPass, Family::Chebyshev, 5},
        {Response::BandPass, Family::Chebyshev, 5},   {Response::BandStop, Family::Chebyshev, 3},
        {Response::LowPass, Family::Elliptic, 7},     {Response::HighPass, Family::Elliptic, 5},
        {Response::BandPass, Family::Elliptic, 5},    {Response::BandStop, Family::Elliptic, 4},
        {Response::LowPass, Family::Bessel, 6},       {Response::BandPass, Family::Gaussian, 4},
        {Response::HighPass, Family::Legendre, 5},
    };
    for (const Case& c : cases) {
        const lcdesigner::Input in = input(c.response, c.family, c.order);
        SCOPED_TRACE(::testing::Message() << int(c.response) << " " << int(c.family) << " order " << c.order);
        const auto d = lcdesigner::design(in);
        ASSERT_TRUE(d.ok()) << d.problem().message;
        const rf::Circuit& circuit = d.value().circuit;
        const bool rippled = c.family == Family::Chebyshev || c.family == Family::Elliptic;
        // At the edge: 3 dB down, or the ripple; in the pass band no deeper than the ripple.
        const double edge = frequencyAt(in, 1);
        const double inside = frequencyAt(in, 0.5);
        const std::vector<double> db = simulatedDb(circuit, {edge, inside});
        EXPECT_NEAR(db[0], rippled ? -in.rippleDb : -3.0103, rippled ? 0.01 : 0.02);
        EXPECT_GE(db[1], rippled ? -in.rippleDb - 0.01 : -3.0103);
        // ngspice is the circuit's own response.
        EXPECT_NEAR(db[0], rf::decibels(rf::sParameters(circuit, edge).s21), 1e-3);
        EXPECT_NEAR(ratioOf(in, edge), 1, 1e-9);
    }
}

// ngspice's group delay (s) over a linear sweep: -d(phase)/d(omega) of the
// output, (Hz, seconds).
std::vector<std::pair<double, double>> simulatedDelay(const rf::Circuit& c, double fromHz, double toHz, int points)
{
    std::string netlist = rf::spiceNetlist(c, "delay", {fromHz, toHz, points, false});
    const std::size_t print = netlist.find(".print");
    netlist.replace(print, netlist.find('\n', print) - print,
                    ".control\nrun\nlet gd = -deriv(cph(v(out))) / (2 * 3.141592653589793)\nprint gd\n.endc");
    return simulate(netlist);
}

TEST(LcDesigner, BesselDelayIsFlatInNgspiceAsCharted)
{
    // Flat within 1 % up to half the edge, where a Butterworth of the same
    // order is not.
    for (Family family : {Family::Bessel, Family::Butterworth}) {
        const lcdesigner::Input in = input(Response::LowPass, family, 7);
        const auto d = lcdesigner::design(in);
        ASSERT_TRUE(d.ok()) << d.problem().message;
        const auto delay = simulatedDelay(d.value().circuit, in.passEdgeHz / 100, in.passEdgeHz / 2, 101);
        ASSERT_EQ(delay.size(), 101u);
        double worst = 0;
        for (const auto& [hz, seconds] : delay) {
            worst = std::max(worst, std::fabs(seconds / delay.front().second - 1));
            // The chart's curve is the same delay.
            EXPECT_NEAR(rf::groupDelay(d.value().circuit, hz) / seconds, 1, 2e-3) << hz;
        }
        if (family == Family::Bessel) {
            EXPECT_LT(worst, 0.01);
        } else {
            EXPECT_GT(worst, 0.01);
        }
    }
}

TEST(LcDesigner, EllipticReachesItsStopBandAndNotchesWhereItSays)
{
    lcdesigner::Input in = input(Response::LowPass, Family::Elliptic, 7);
    const auto d = lcdesigner::design(in);
    ASSERT_TRUE(d.ok()) << d.problem().message;
    ASSERT_EQ(d.value().notchesHz.size(), 3u);
    for (double notch : d.value().notchesHz) {
        EXPECT_GT(notch, in.passEdgeHz);
        EXPECT_LT(rf::decibels(rf::sParameters(d.value().circuit, notch).s21), -90) << notch;
    }
    // Beyond the first notch's neighbourhood the stop band holds 50 dB.
    const double lowest = *std::min_element(d.value().notchesHz.begin(), d.value().notchesHz.end());
    for (double f = lowest; f < 20 * lowest; f *= 1.01)
        EXPECT_GE(-rf::decibels(rf::sParameters(d.value().circuit, f).s21), 50 - 1e-6) << f;
}

TEST(LcDesigner, EllipticBandsNotchEitherSideWhereTheySayAndHoldTheirStopBands)
{
    for (Response response : {Response::BandPass, Response::BandStop}) {
        SCOPED_TRACE(int(response));
        const lcdesigner::Input in = input(response, Family::Elliptic, 5);
        const auto d = lcdesigner::design(in);
        ASSERT_TRUE(d.ok()) << d.problem().message;
        const rf::Circuit& c = d.value().circuit;
        const std::vector<double>& notches = d.value().notchesHz;
        // The prototype's two notches, each a pair about the centre.
        ASSERT_EQ(notches.size(), 4u);
        EXPECT_TRUE(std::is_sorted(notches.begin(), notches.end()));
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_LT(rf::decibels(rf::sParameters(c, notches[k]).s21), -90) << notches[k];
            EXPECT_NEAR(notches[k] * notches[3 - k] / (in.centreHz * in.centreHz), 1, 1e-12);
            // Outside the pass band, on the side of the centre they pair on.
            EXPECT_GT(ratioOf(in, notches[k]), 1) << notches[k];
            EXPECT_EQ(notches[k] < in.centreHz, k < 2);
        }
        // The stop band, from the notch nearest the pass band outwards: a
        // band pass's beyond its inner pair on both sides, a band stop's
        // between its outer pair, around the centre.
        const auto holds = [&](double from, double to) {
            for (double f = from; f <= to; f *= 1.0005)
                EXPECT_GE(-rf::decibels(rf::sParameters(c, f).s21), in.stopDb - 1e-6) << f;
        };
        if (response == Response::BandPass) {
            holds(notches[1] / 4, notches[1]);
            holds(notches[2], 4 * notches[2]);
        } else {
            holds(notches[0], notches[3]);
        }
    }
}

// A series L-C across a tank, lossy, in ngspice and in the chain matrices;
// and the schematic drawn of it connects what the netlist connects.
TEST(LcDesigner, ASeriesResonatorAcrossATankIsOneCircuitInNgspiceAndTheSchematic)
{
    const auto d = lcdesigner::design(input(Response::BandPass, Family::Elliptic, 5));
    ASSERT_TRUE(d.ok()) << d.problem().message;
    const rf::Circuit& lossless = d.value().circuit;
    ASSERT_EQ(lossless.branches[1].joint, rf::Joint::SeriesAcrossParallel);
    EXPECT_EQ(schematicnets::schematicNets(filters::schematicTemplate(lossless)),
              schematicnets::netlistNets(rf::spiceNetlist(lossless, "x", rf::kHfGrid)));
    const rf::Circuit lossy = rf::withQ(lossless, 80, 400);
    const std::vector<double> hz = {6.5e6, 6.8e6, 6.95e6, 7.1e6, 7.3e6, 7.5e6, 8e6};
    const std::vector<double> db = simulatedDb(lossy, hz);
    for (std::size_t k = 0; k < hz.size(); ++k)
        EXPECT_NEAR(db[k], rf::decibels(rf::sParameters(lossy, hz[k]).s21), 1e-3) << hz[k];
}

TEST(LcDesigner, TheLeastOrderForAMaskIsTheLeastThatMeetsIt)
{
    for (Family family : {Family::Butterworth, Family::Chebyshev, Family::Elliptic, Family::Bessel, Family::Legendre}) {
        for (Response response : {Response::LowPass, Response::HighPass, Response::BandPass}) {
            lcdesigner::Input in = input(response, family, 0);
            in.order.reset();
            // Three times the edge, or a band-pass's low-pass ratio of 5.
            in.stopEdgeHz = response == Response::LowPass    ? 3 * in.passEdgeHz
                            : response == Response::HighPass ? in.passEdgeHz / 3
                                                             : 8.5e6;
            // A Bessel falls as a Gaussian does, about 27 dB at three times its
            // edge whatever its order.
            in.stopDb = family == Family::Bessel ? 20 : 40;
            SCOPED_TRACE(::testing::Message() << int(family) << " " << int(response));
            const auto d = lcdesigner::design(in);
            ASSERT_TRUE(d.ok()) << d.problem().message;
            EXPECT_TRUE(d.value().orderFromMask);
            ASSERT_TRUE(d.value().marginDb);
            EXPECT_GE(*d.value().marginDb, -1e-6);
            EXPECT_NEAR(*d.value().stopEdgeDb,
                        -rf::decibels(rf::sParameters(d.value().circuit, *in.stopEdgeHz).s21), 1e-9);
            // One order less misses the mask.
            if (d.value().order > lcdesigner::leastOrder(family)) {
                lcdesigner::Input less = in;
                less.order = d.value().order - 1;
                const auto l = lcdesigner::design(less);
                ASSERT_TRUE(l.ok()) << l.problem().message;
                EXPECT_LT(*l.value().marginDb, 0);
            }
        }
    }
}

TEST(LcDesigner, EntriesThatMakeNoFilterAreRefused)
{
    struct Row {
        const char* name;
        lcdesigner::Input in;
        Field field;
    };
    using Change = void (*)(lcdesigner::Input&);
    const auto with = [](Change change) {
        lcdesigner::Input in = input(Response::LowPass, Family::Chebyshev, 5);
        change(in);
        return in;
    };
    const Row rows[] = {
        {"order 31", with([](lcdesigner::Input& in) { in.order = 31; }), Field::Order},
        {"Bessel order 21", with([](lcdesigner::Input& in) { in.family = Family::Bessel; in.order = 21; }), Field::Order},
        {"elliptic order 1", with([](lcdesigner::Input& in) { in.family = Family::Elliptic; in.order = 1; }), Field::Order},
        {"ripple 4 dB", with([](lcdesigner::Input& in) { in.rippleDb = 4; }), Field::Ripple},
        {"ripple 0.0005 dB", with([](lcdesigner::Input& in) { in.rippleDb = 0.0005; }), Field::Ripple},
        {"no order, no mask", with([](lcdesigner::Input& in) { in.order.reset(); }), Field::Order},
        {"stop edge in the pass band", with([](lcdesigner::Input& in) { in.stopEdgeHz = 5e6; }), Field::StopEdge},
        {"zero edge", with([](lcdesigner::Input& in) { in.passEdgeHz = 0; }), Field::PassEdge},
        {"negative load", with([](lcdesigner::Input& in) { in.loadOhms = -50; }), Field::LoadZ},
        {"coupled, too wide", with([](lcdesigner::Input& in) {
             in.response = Response::BandPass;
             in.bandPassForm = rf::BandPassForm::TopCCoupled;
             in.bandwidthHz = 1.1e6; // 15.5 % of 7.1 MHz
             in.resonatorHenries = 1e-6;
         }),
         Field::Bandwidth},
    };
    for (const Row& r : rows) {
        const auto d = lcdesigner::design(r.in);
        ASSERT_FALSE(d.ok()) << r.name;
        ASSERT_TRUE(d.problem().field) << r.name << ": " << d.problem().message;
        EXPECT_EQ(*d.problem().field, r.field) << r.name << ": " << d.problem().message;
    }
}

} // namespace
