// Every matching calculator's design is one circuit: its Smith path ends
// where the network is meant to take R1 (at R2, the chart's centre, or at
// the line's impedance for the series-section transformer) and that end is
// the circuit's input impedance; each arc keeps what its part cannot change;
// and ngspice, running the circuit's netlist, sees the same input impedance.
#include "InputImpedance.h"
#include "LNetworkMath.h"
#include "LineMatchingMath.h"
#include "Matching.h"
#include "MatchingNetworkMath.h"
#include "SpiceNetlist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

using rf::Complex;

void expectEndsAtTheReference(const rf::Circuit& circuit, double hz, const char* name)
{
    SCOPED_TRACE(name);
    const double reference = circuit.impedance;
    const auto arcs = rf::pathOf(circuit, hz);
    ASSERT_EQ(arcs.size(), circuit.branches.size());
    EXPECT_LT(std::abs(arcs.front().z.front() - circuit.load->at(hz) / reference), 1e-12);
    const Complex input = rf::inputImpedance(circuit, hz);
    EXPECT_EQ(arcs.back().z.back(), input / reference);
    EXPECT_LT(std::abs(arcs.back().z.back() - 1.0), 1e-6) << arcs.back().z.back();
    for (size_t i = 0; i < arcs.size(); ++i) {
        const rf::Branch& b = circuit.branches[circuit.branches.size() - 1 - i]; // the arcs run from the load
        const rf::Component& part = b.parts.front();
        for (const Complex& z : arcs[i].z) {
            if (part.part == rf::Part::Line) { // around the centre of the line's own impedance
                const auto swrOn = [&](Complex at) { return rf::swr(rf::reflection(at * reference, part.lineZ0)); };
                EXPECT_NEAR(swrOn(z), swrOn(arcs[i].z.front()), 1e-9) << arcs[i].label;
            } else if (b.placement == rf::Placement::Series) {
                EXPECT_NEAR(z.real(), arcs[i].z.front().real(), 1e-9) << arcs[i].label;
            } else {
                EXPECT_NEAR((1.0 / z).real(), (1.0 / arcs[i].z.front()).real(), 1e-9) << arcs[i].label;
            }
        }
    }
    // The band trace passes through the match at the design frequency.
    const auto band = rf::bandTrace(circuit, rf::bandAround(hz));
    ASSERT_EQ(band.size(), 201u);
    EXPECT_LT(std::abs(band[100].z - 1.0), 1e-6);
    // The netlist is the same circuit: ngspice sees the same input.
    const std::string cir = rf::spiceNetlist(circuit, name, {hz, hz, 1, false});
    const auto simulated = simulatedInputImpedance(cir);
    ASSERT_EQ(simulated.size(), 1u) << cir;
    EXPECT_LT(std::abs(simulated[0].second - input), 1e-5 * reference) << cir;
}

TEST(MatchingCircuits, LNetworksEndAtR2)
{
    struct Case {
        const char* name;
        lnetwork::Topology topology;
        double r1, r2;
    };
    const Case cases[] = {{"L 50 to 200", lnetwork::Topology::Normal, 50, 200},
                          {"Reverse L 12.5 to 50", lnetwork::Topology::Reverse, 12.5, 50},
                          {"Inverted L 300 to 50", lnetwork::Topology::Inverted, 300, 50}};
    for (const Case& c : cases) {
        const lnetwork::Input in{c.r1, c.r2, 14e6};
        const auto v = lnetwork::compute(c.topology, in);
        ASSERT_TRUE(v.ok()) << c.name;
        expectEndsAtTheReference(v.value().circuit, in.frequency, c.name);
    }
}

TEST(MatchingCircuits, ThreeElementNetworksEndAtR2)
{
    struct Case {
        const char* name;
        matching::Topology topology;
        double r1, r2, q;
    };
    const Case cases[] = {{"Pi 2000 to 50, Q 12", matching::Topology::Pi, 2000, 50, 12},
                          {"Split capacitor 50 to 1000, Q 10", matching::Topology::SplitCapacitor, 50, 1000, 10},
                          {"Three element 50 to 450, Q 5", matching::Topology::ThreeElement, 50, 450, 5}};
    for (const Case& c : cases) {
        const matching::Input in{c.r1, c.r2, 7e6, c.q};
        const auto v = matching::compute(c.topology, in);
        ASSERT_TRUE(v.ok()) << c.name;
        expectEndsAtTheReference(v.value().circuit, 7e6, c.name);
    }
}

TEST(MatchingCircuits, SeriesSectionTransformerEndsAtTheLineImpedance)
{
    const linematch::Input in{100, 0, 50, 14.2e6, 75, 0.66};
    const auto v = linematch::compute(in);
    ASSERT_TRUE(v.ok());
    expectEndsAtTheReference(v.value().circuit, in.frequency, "100 ohms on 50, section of 75");
    const linematch::Input reactive{30, -20, 50, 7e6, 75, 0.66};
    const auto w = linematch::compute(reactive);
    ASSERT_TRUE(w.ok());
    expectEndsAtTheReference(w.value().circuit, reactive.frequency, "30 - j20 on 50, section of 75");
}

} // namespace
