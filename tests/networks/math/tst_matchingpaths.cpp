// Every matching calculator's result drawn on the Smith chart ends where the
// network is meant to take R1: at R2 (the chart's centre, normalised to it),
// or at the line's impedance for the series-section transformer; and each
// arc keeps what its element cannot change.
#include "MatchingPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

using rf::Complex;

void expectEndsAtTheReference(const matchpath::NetworkPath& path, const char* name)
{
    SCOPED_TRACE(name);
    const auto arcs = matchpath::arcsOf(path);
    ASSERT_EQ(arcs.size(), path.elements.size());
    EXPECT_LT(std::abs(arcs.front().z.front() - path.start.at(path.hz) / path.reference), 1e-12);
    EXPECT_LT(std::abs(arcs.back().z.back() - 1.0), 1e-6) << arcs.back().z.back();
    for (size_t i = 0; i < arcs.size(); ++i) {
        const rf::ElementKind k = path.elements[i].kind;
        const bool series = k == rf::ElementKind::SeriesInductor || k == rf::ElementKind::SeriesCapacitor;
        const bool shunt = k == rf::ElementKind::ShuntInductor || k == rf::ElementKind::ShuntCapacitor;
        for (const Complex& z : arcs[i].z) {
            if (series) {
                EXPECT_NEAR(z.real(), arcs[i].z.front().real(), 1e-9) << arcs[i].label;
            }
            if (shunt) {
                EXPECT_NEAR((1.0 / z).real(), (1.0 / arcs[i].z.front()).real(), 1e-9) << arcs[i].label;
            }
            if (k == rf::ElementKind::Line) { // around the centre of the line's own impedance
                EXPECT_NEAR(rf::swr((z * path.reference - path.elements[i].lineZ0)
                                      / (z * path.reference + path.elements[i].lineZ0)),
                            rf::swr((arcs[i].z.front() * path.reference - path.elements[i].lineZ0)
                                      / (arcs[i].z.front() * path.reference + path.elements[i].lineZ0)),
                            1e-9)
                    << arcs[i].label;
            }
        }
    }
    // The band trace passes through the match at the design frequency.
    const auto band = matchpath::bandOf(path);
    ASSERT_EQ(band.size(), 201u);
    EXPECT_LT(std::abs(band[100].z - 1.0), 1e-6);
}

TEST(MatchingPaths, LNetworksEndAtR2)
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
        expectEndsAtTheReference(matchpath::of(c.topology, in, v.value()), c.name);
    }
}

TEST(MatchingPaths, ThreeElementNetworksEndAtR2)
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
        expectEndsAtTheReference(matchpath::of(c.topology, in, v.value()), c.name);
    }
}

TEST(MatchingPaths, SeriesSectionTransformerEndsAtTheLineImpedance)
{
    const linematch::Input in{100, 0, 50, 14.2e6, 75, 0.66};
    const auto v = linematch::compute(in);
    ASSERT_TRUE(v.ok());
    expectEndsAtTheReference(matchpath::of(in, v.value()), "100 ohms on 50, section of 75");
    const linematch::Input reactive{30, -20, 50, 7e6, 75, 0.66};
    const auto w = linematch::compute(reactive);
    ASSERT_TRUE(w.ok());
    expectEndsAtTheReference(matchpath::of(reactive, w.value()), "30 - j20 on 50, section of 75");
}

} // namespace
