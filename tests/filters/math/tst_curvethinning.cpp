// Thinning a dense curve to the pixel columns of a chart: what survives (a
// notch or a peak of one sample, every column's extremes, the ends), how many
// points are left, and where the columns fall on a linear and a log axis.
#include "CurveThinning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using curvethinning::ColumnAxis;
using curvethinning::thinToColumns;
using curvethinning::XY;

// n points at x = 0, 1, ..., n - 1 with y = f(i).
std::vector<XY> curve(int n, const std::function<double(int)>& f)
{
    std::vector<XY> points;
    for (int i = 0; i < n; ++i)
        points.push_back({double(i), f(i)});
    return points;
}

std::vector<double> xs(const std::vector<XY>& points)
{
    std::vector<double> x;
    for (const XY& p : points)
        x.push_back(p.x);
    return x;
}

// Every kept point is one of the curve's, in the curve's order.
bool isInOrderSubsetOf(const std::vector<XY>& kept, const std::vector<XY>& all)
{
    auto at = all.begin();
    for (const XY& p : kept) {
        at = std::find(at, all.end(), p);
        if (at == all.end())
            return false;
        ++at;
    }
    return true;
}

TEST(CurveThinning, WhatSurvivesAndHowManyAreLeft)
{
    struct Row {
        const char* name;
        std::vector<XY> points;
        int columns;
        std::vector<XY> mustKeep;
        int atMost;
    } rows[] = {
        // 30,000 samples over 500 columns: 60 a column, one of them deep.
        {"notch of one sample", curve(30000, [](int i) { return i == 12345 ? -80.0 : 0.0; }), 500,
         {{12345, -80}},
         2 * 500 + 2},
        {"peak of one sample", curve(30000, [](int i) { return i == 777 ? 3.0 : -1.0; }), 500, {{777, 3}},
         2 * 500 + 2},
        // Neither end is its column's lowest or highest point.
        {"ends kept", curve(30001, [](int i) { return i % 3 == 0 ? 0.0 : (i % 3 == 1 ? 1.0 : -1.0); }), 400,
         {{0, 0}, {30000, 0}},
         2 * 400 + 2},
    };
    for (const Row& row : rows) {
        const ColumnAxis axis{row.points.front().x, row.points.back().x, false};
        const auto kept = thinToColumns(row.points, axis, row.columns);
        for (const XY& p : row.mustKeep)
            EXPECT_NE(std::find(kept.begin(), kept.end(), p), kept.end()) << row.name << " at x = " << p.x;
        EXPECT_LE(int(kept.size()), row.atMost) << row.name;
        EXPECT_GE(int(kept.size()), row.columns) << row.name << ": at least one point a column";
        EXPECT_EQ(kept.front(), row.points.front()) << row.name;
        EXPECT_EQ(kept.back(), row.points.back()) << row.name;
        EXPECT_TRUE(isInOrderSubsetOf(kept, row.points)) << row.name;
    }
}

TEST(CurveThinning, AFlatCurveKeepsTheTwoEndsOfEveryColumn)
{
    // x = 0 .. 9999 over 100 columns of 99.99: each holds about a hundred
    // points, and of a flat run its first and last are kept.
    const auto flat = curve(10000, [](int) { return -3.0; });
    const auto kept = thinToColumns(flat, {0, 9999, false}, 100);
    ASSERT_EQ(kept.size(), 200u);
    // Column k runs from x = 99.99 k: its first point is ceil(99.99 k).
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(kept[size_t(2 * k)].x, std::ceil(99.99 * k)) << "column " << k;
        EXPECT_EQ(kept[size_t(2 * k + 1)].x, k == 99 ? 9999 : std::ceil(99.99 * (k + 1)) - 1) << "column " << k;
    }
}

TEST(CurveThinning, EveryColumnKeepsItsLowestAndHighestInOrder)
{
    // A wobbly curve: a fast sine on a slow one, 20,000 points over 300 columns.
    const int n = 20000, columns = 300;
    const auto wobbly = curve(n, [](int i) { return std::sin(i * 0.37) + 5 * std::sin(i * 0.0011); });
    const auto kept = thinToColumns(wobbly, {0, n - 1.0, false}, columns);
    EXPECT_TRUE(isInOrderSubsetOf(kept, wobbly));
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(), [](const XY& a, const XY& b) { return a.x < b.x; }));
    EXPECT_LE(kept.size(), size_t(2 * columns + 2));
    // Each column's extremes found the plain way: by x's column.
    const double width = (n - 1.0) / columns;
    for (int k = 0; k < columns; ++k) {
        double low = INFINITY, high = -INFINITY, keptLow = INFINITY, keptHigh = -INFINITY;
        for (const XY& p : wobbly)
            if (std::min(int(p.x / width), columns - 1) == k) {
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
        for (const XY& p : kept)
            if (std::min(int(p.x / width), columns - 1) == k) {
                keptLow = std::min(keptLow, p.y);
                keptHigh = std::max(keptHigh, p.y);
            }
        ASSERT_EQ(keptLow, low) << "column " << k;
        ASSERT_EQ(keptHigh, high) << "column " << k;
    }
}

TEST(CurveThinning, ColumnsOnALinearAndALogAxis)
{
    // y = x at x = 1 .. 1000 in three columns: a rising curve keeps each
    // column's first and last point. Linear columns from 1 to 1001 are
    // 333 1/3 wide; log columns from 1 to 1000 are the decades 1-10, 10-100,
    // 100-1000.
    std::vector<XY> rising;
    for (int x = 1; x <= 1000; ++x)
        rising.push_back({double(x), double(x)});
    struct Row {
        const char* name;
        ColumnAxis axis;
        std::vector<double> x;
    } rows[] = {
        {"linear", {1, 1001, false}, {1, 334, 335, 667, 668, 1000}},
        {"log", {1, 1000, true}, {1, 9, 10, 99, 100, 1000}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(xs(thinToColumns(rising, row.axis, 3)), row.x) << row.name;
}

TEST(CurveThinning, CurvesItCannotOrNeedNotThinComeBackUnchanged)
{
    const auto few = curve(50, [](int i) { return std::sin(i); });
    const auto many = curve(1000, [](int i) { return std::sin(i); });
    std::vector<XY> nonPositive = many;
    nonPositive[0].x = -1;
    struct Row {
        const char* name;
        const std::vector<XY>& points;
        ColumnAxis axis;
        int columns;
    } rows[] = {
        {"fewer points than columns", few, {0, 49, false}, 100},
        {"two points a column", many, {0, 999, false}, 500},
        {"no columns", many, {0, 999, false}, 0},
        {"empty range", many, {5, 5, false}, 10},
        {"log axis from 0", many, {0, 999, true}, 10},
    };
    for (const Row& row : rows)
        EXPECT_EQ(thinToColumns(row.points, row.axis, row.columns), row.points) << row.name;

    // On a log axis a point at x <= 0 has no column: it is kept on its own.
    const auto kept = thinToColumns(nonPositive, {1, 999, true}, 10);
    EXPECT_EQ(kept.front(), nonPositive.front());
    EXPECT_LT(kept.size(), 40u);
}

} // namespace
