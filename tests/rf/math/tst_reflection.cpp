// Reflection, impedance, SWR and a crossing between two samples, against
// hand-worked values (Pozar eqs. 2.35 and 2.41).
#include "Reflection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Reflection, ImpedanceReflectionAndSwrBothWays)
{
    struct Row {
        const char* name;
        rf::Complex z;
        double z0;
        rf::Complex gamma;
        double swr;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {"matched", {50, 0}, 50, {0, 0}, 1},
        {"100 ohms on 50: 1/3", {100, 0}, 50, {1.0 / 3, 0}, 2},
        {"25 ohms on 50: -1/3", {25, 0}, 50, {-1.0 / 3, 0}, 2},
        {"50 + j50 on 50: (1 + 2j) / 5", {50, 50}, 50, {0.2, 0.4}, (1 + std::sqrt(0.2)) / (1 - std::sqrt(0.2))},
        {"75 ohms on 75", {75, 0}, 75, {0, 0}, 1},
        {"a pure reactance is on the rim", {0, 30}, 50, {-16.0 / 34, 30.0 / 34}, inf},
    };
    for (const Row& r : rows) {
        const rf::Complex g = rf::reflection(r.z, r.z0);
        EXPECT_NEAR(std::abs(g - r.gamma), 0, 1e-12) << r.name;
        EXPECT_NEAR(std::abs(rf::impedance(g, r.z0) - r.z), 0, 1e-9) << r.name;
        if (std::isinf(r.swr)) {
            EXPECT_TRUE(std::isinf(rf::swr(g))) << r.name;
        } else {
            EXPECT_NEAR(rf::swr(g), r.swr, 1e-12) << r.name;
        }
    }
    EXPECT_TRUE(std::isinf(rf::swr({1.2, 0}))) << "outside the chart";
}

TEST(Reflection, CrossingOnTheStraightLineThroughTwoSamples)
{
    // SWR 3 at 14.0 MHz and 1.5 at 14.1 MHz: 2:1 at 14.06 MHz.
    EXPECT_NEAR(rf::crossing(14.0e6, 3, 14.1e6, 1.5, 2), 14.0e6 + 0.1e6 * (2.0 / 3.0), 1e-6);
    // No clamping: a level beyond both samples lies beyond them.
    EXPECT_DOUBLE_EQ(rf::crossing(0, 100, 10, 200, 300), 20);
    EXPECT_DOUBLE_EQ(rf::crossing(0, 100, 10, 200, 0), -10);
}

} // namespace
