// Number texts: the general format, fixed decimals and the locale
// conversion, in a point and a comma locale.
#include "Errors.h"
#include "NumberText.h"
#include "PanelHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(GeneralFormat, ShortestTextWithFifteenDigits)
{
    const std::pair<double, const char*> rows[] = {
        {0, "0"},
        {1, "1"},
        {100, "100"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {12345.678, "12345.678"},
        {0.00001, "0.00001"},
        {0.000012345, "0.000012345"},
        {0.000001, "1E-6"},
        {1.5e-7, "1.5E-7"},
        {-1.5e-7, "-1.5E-7"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {1.25e20, "1.25E20"},
        {9.999999999999999e14, "1E15"}, // rounds to 16 integer digits
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(numtext::general(value), text) << value;
}

TEST(GeneralFormat, UsesTheLocaleSeparatorAndRefusesNonFinite)
{
    {
        ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(numtext::general(2.5), "2,5");
        EXPECT_EQ(numtext::general(1.5e-7), "1,5E-7");
        EXPECT_EQ(numtext::fixed(98.4502, 2), "98,45");
    }
    EXPECT_THROW(numtext::general(std::numeric_limits<double>::infinity()), RbError);
    EXPECT_THROW(numtext::general(std::nan("")), RbError);
}

TEST(FixedFormat, DecimalsAndNonFiniteValues)
{
    EXPECT_EQ(numtext::fixed(98.4502, 2), "98.45");
    EXPECT_EQ(numtext::fixed(0.005, 2), "0.01");
    EXPECT_EQ(numtext::fixed(1234567.891, 3), "1234567.891"); // no thousands separators
    EXPECT_EQ(numtext::fixed(5.0329212, 6), "5.032921");
    EXPECT_EQ(numtext::fixed(2, 0), "2");
    try {
        numtext::fixed(std::nan(""), 2);
        FAIL() << "nan must not be formatted";
    } catch (const RbError& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
    try {
        numtext::fixed(-std::numeric_limits<double>::infinity(), 2);
        FAIL() << "inf must not be formatted";
    } catch (const RbError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

TEST(LocaleConversion, AcceptsOnlyTheLocaleGrammar)
{
    struct Row {
        const char* text;
        bool ok;
        double value;
    };
    const Row rows[] = {
        {"12.5", true, 12.5},    {"  12.5  ", true, 12.5}, {"+3", true, 3},      {"-3.5", true, -3.5},
        {"1E-6", true, 1e-6},    {"1e+3", true, 1000},     {"5.", true, 5},      {".5", true, 0.5},
        {"1e-400", true, 0},     {"1.7e308", true, 1.7e308},
        {"", false, 0},          {"   ", false, 0},        {"abc", false, 0},    {"12,5", false, 0},
        {"1,000.5", false, 0},   {"1e400", false, 0},      {"-1e400", false, 0}, {".", false, 0},
        {"1e", false, 0},        {"--1", false, 0},        {"0x10", false, 0},   {"inf", false, 0},
        {"nan", false, 0},       {"1 2", false, 0},        {"1.2.3", false, 0},  {"12.5 pF", false, 0},
    };
    for (const Row& row : rows) {
        double v = -99;
        EXPECT_EQ(numtext::tryToDouble(QString::fromUtf8(row.text), v), row.ok) << row.text;
        if (row.ok) {
            EXPECT_DOUBLE_EQ(v, row.value) << row.text;
        }
    }
}

TEST(LocaleConversion, CommaLocaleSwapsTheSeparators)
{
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    double v = 0;
    EXPECT_TRUE(numtext::tryToDouble(QStringLiteral("12,5"), v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_FALSE(numtext::tryToDouble(QStringLiteral("12.5"), v));
    long double lv = 0;
    EXPECT_TRUE(numtext::tryToExtendedPoint(QStringLiteral("9100.5"), lv)) << "shipped data files keep the point";
}

TEST(LocaleConversion, StrictFormRaisesWithTheText)
{
    EXPECT_DOUBLE_EQ(numtext::toDouble(QStringLiteral("-0.25")), -0.25);
    try {
        numtext::toDouble(QStringLiteral("4.7 K"));
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'4.7 K' is not a valid floating point value");
    }
}

TEST(LocaleConversion, ExtendedPrecisionKeepsItsRange)
{
    long double v = 0;
    EXPECT_TRUE(numtext::tryToExtended(QStringLiteral("1e400"), v));
    EXPECT_GT(v, 1e399L);
    EXPECT_FALSE(numtext::tryToExtended(QStringLiteral("1e5000"), v));
}

} // namespace
