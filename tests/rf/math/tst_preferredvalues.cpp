// Preferred values: the E-series against the rule that defines them, and the
// snapping of a value to its own decade, to the nearest and to the largest
// not above it.
#include "PreferredValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using rf::Series;

std::vector<int> inHundredths(std::span<const double> values, int scale)
{
    std::vector<int> v;
    for (double x : values)
        v.push_back(int(std::lround(x * scale)));
    return v;
}

std::vector<int> everySecond(const std::vector<int>& v)
{
    std::vector<int> half;
    for (size_t i = 0; i < v.size(); i += 2)
        half.push_back(v[i]);
    return half;
}

// 10^(i/n) rounded to the series' digits, where the standard keeps it.
std::vector<int> geometric(int n, int scale)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(int(std::lround(scale * std::pow(10.0, double(i) / n))));
    return v;
}

TEST(PreferredValues, SeriesAreTheStandardsOwnLists)
{
    // E192 is the rounded geometric series but for 9.20 (9.19 computed); E96
    // and E48 take every second value of the next finer series.
    std::vector<int> e192 = geometric(192, 100);
    e192[185] = 920;
    EXPECT_EQ(inHundredths(rf::mantissas(Series::E192), 100), e192);
    EXPECT_EQ(inHundredths(rf::mantissas(Series::E96), 100), everySecond(e192));
    EXPECT_EQ(inHundredths(rf::mantissas(Series::E48), 100), everySecond(everySecond(e192)));

    // E24 keeps the older values where 10^(i/24) rounds otherwise.
    std::vector<int> e24 = geometric(24, 10);
    for (const auto& [index, kept] : {std::pair{10, 27}, {11, 30}, {12, 33}, {13, 36}, {14, 39}, {15, 43}, {16, 47},
                                      {22, 82}})
        e24[size_t(index)] = kept;
    EXPECT_EQ(inHundredths(rf::mantissas(Series::E24), 10), e24);
    EXPECT_EQ(inHundredths(rf::mantissas(Series::E12), 10), everySecond(e24));
    EXPECT_EQ(inHundredths(rf::mantissas(Series::E6), 10), everySecond(everySecond(e24)));
}

TEST(PreferredValues, SnapsInTheValuesOwnDecade)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        Series series;
        double value;
        double expected;
    };
    const Row rows[] = {
        {"five digits", Series::E24, 17167.5, 18000},
        {"below the nearer", Series::E24, 13402, 13000},
        {"the decade's upper edge", Series::E24, 9600, 10000},
        {"just under a power of ten", Series::E12, 999.9, 1000},
        {"a power of ten", Series::E12, 1000, 1000},
        {"a tie goes to the lower", Series::E12, 110, 100},
        {"a tie in E6", Series::E6, 1.25e-9, 1.0e-9},
        {"picofarads", Series::E96, 4.76e-12, 4.75e-12},
        {"microhenries", Series::E192, 9.2049e-6, 9.20e-6},
        {"a value of the series", Series::E48, 3.48e3, 3.48e3},
        {"below one", Series::E24, 0.95, 0.91},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(rf::nearestInDecade(r.value, rf::mantissas(r.series)), r.expected, r.expected * 1e-12) << r.name;

    for (double unchanged : {0.0, -4.7, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(rf::nearestInDecade(unchanged, rf::mantissas(Series::E12)), unchanged);
    EXPECT_TRUE(std::isnan(rf::nearestInDecade(nan, rf::mantissas(Series::E12))));
    EXPECT_EQ(rf::nearestInDecade(3.3, {}), 3.3) << "no list, no snapping";
}

TEST(PreferredValues, AtMostStaysInTheValuesOwnDecade)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> sparse = {1.2, 4.7};
    struct Row {
        const char* name;
        std::span<const double> list;
        double value;
        double expected;
    };
    const Row rows[] = {
        {"between two values", rf::mantissas(Series::E24), 4.9, 4.7},
        {"just under the next value", rf::mantissas(Series::E24), 5.0999, 4.7},
        {"a value of the series", rf::mantissas(Series::E24), 4.7e-9, 4.7e-9},
        {"a value of the series, a billionth under it", rf::mantissas(Series::E48), 3.48e3 * (1 - 1e-9), 3.32e3},
        {"a power of ten", rf::mantissas(Series::E12), 1000, 1000},
        {"a power of ten under it in binary", rf::mantissas(Series::E12), 1e-7, 1e-7},
        {"just under a power of ten", rf::mantissas(Series::E12), 999.9, 820},
        {"the top of the decade", rf::mantissas(Series::E24), 9.99e-6, 9.1e-6},
        {"picofarads", rf::mantissas(Series::E96), 4.76e-12, 4.75e-12},
        {"E192's exception", rf::mantissas(Series::E192), 9.2049e-6, 9.20e-6},
        {"E6", rf::mantissas(Series::E6), 0.32, 0.22},
        {"below the decade's first value", sparse, 1.1e3, 470},
        {"the decade's first value", sparse, 1.2e3, 1.2e3},
        {"below one", sparse, 0.11, 0.047},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(rf::atMostInDecade(r.value, r.list), r.expected, r.expected * 1e-12) << r.name;

    for (double unchanged : {0.0, -4.7, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(rf::atMostInDecade(unchanged, rf::mantissas(Series::E12)), unchanged);
    EXPECT_TRUE(std::isnan(rf::atMostInDecade(nan, rf::mantissas(Series::E12))));
    EXPECT_EQ(rf::atMostInDecade(3.3, {}), 3.3) << "no list, no snapping";
}

TEST(PreferredValues, AUsersListIsReadAsMantissas)
{
    EXPECT_EQ(rf::mantissasOf({1200, 1.2, 15, 0, -3, 150}), (std::vector<double>{1.2, 1.5}));
    // Any decade of the list serves every decade.
    EXPECT_DOUBLE_EQ(rf::nearestInDecade(1.3e-6, rf::mantissasOf({1200, 1500})), 1.2e-6);
}

} // namespace
