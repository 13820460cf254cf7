// The text form of a complex number: writing, reading, the messages that
// say where reading stopped, and the way back from the text to the value.
#include "ComplexText.h"
#include "Errors.h"
#include "PanelHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

std::complex<double> asStd(const TComplex& c)
{
    return {c.Real, c.Imaginary};
}

std::string parseError(const QString& text)
{
    try {
        const TComplex c = Parse(text);
        return "parsed as " + ToText(c).toStdString();
    } catch (const ConvertError& e) {
        return e.what();
    }
}

TEST(ComplexText, WritesRealSignMagnitudeSymbol)
{
    struct Row {
        double re, im;
        const char* point;
        const char* comma;
    };
    const Row rows[] = {
        {3, -4, "3 - 4i", "3 - 4i"},
        {3, 0, "3 + 0i", "3 + 0i"},
        {-0.5, 2.25, "-0.5 + 2.25i", "-0,5 + 2,25i"},
        {0, -1.5e-7, "0 - 1.5E-7i", "0 - 1,5E-7i"},
        {2e20, 1.0 / 3, "2E20 + 0.333333333333333i", "2E20 + 0,333333333333333i"},
    };
    for (const Row& r : rows) {
        const TComplex c = TComplex::From(r.re, r.im);
        EXPECT_EQ(ToText(c), r.point);
        ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(ToText(c), r.comma);
    }
    EXPECT_EQ(ToText(TComplex::From(3, -4), {QStringLiteral("j"), true}), "3 - j4");
}

TEST(ComplexText, ReadsEveryWrittenFormAndThePureImaginary)
{
    struct Row {
        const char* text;
        std::complex<double> value;
    };
    const Row rows[] = {
        {"3", {3, 0}},
        {"3 + 4I", {3, 4}},
        {"3 - 4i", {3, -4}},
        {"  -2.5e1+0.5i  ", {-25, 0.5}},
        {"3 - -4i", {3, 4}},
        {"1E-3 + 2E+2 i", {0.001, 200}},
        {".5 - 3.i", {0.5, -3}},
        {"4i", {0, 4}},
        {"-4i", {0, -4}},
        {" 4.5 I ", {0, 4.5}},
        {"i", {0, 1}},
        {"-i", {0, -1}},
        {"3 + i", {3, 1}},
        {"3 - i", {3, -1}},
        {"1e-400 + 1i", {0, 1}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(asStd(Parse(QString::fromLatin1(r.text))), r.value) << r.text;

    // The locale's separator as ToText writes it, and a point as typed anywhere.
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(asStd(Parse(QStringLiteral("-0,5 + 2,25i"))), std::complex<double>(-0.5, 2.25));
    EXPECT_EQ(asStd(Parse(QStringLiteral("-0.5 - 2,25i"))), std::complex<double>(-0.5, -2.25));
    EXPECT_EQ(asStd(Parse(QStringLiteral("-1,5i"))), std::complex<double>(0, -1.5));
}

TEST(ComplexText, SymbolBeforeTheNumber)
{
    const ComplexTextForm before{QStringLiteral("j"), true};
    EXPECT_EQ(asStd(Parse(QStringLiteral("3 - J4"), before)), std::complex<double>(3, -4));
    EXPECT_EQ(asStd(Parse(QStringLiteral("-j 4"), before)), std::complex<double>(0, -4));
    try {
        Parse(QStringLiteral("3 + 4"), before);
        ADD_FAILURE();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "Could not parse required 'j' symbol [3 + <?>4]");
    }
}

TEST(ComplexText, FailureSaysWhatAndWhere)
{
    struct Row {
        const char* text;
        const char* message;
    };
    const Row rows[] = {
        {"3 + 4i x", "Unexpected characters [3 + 4i <?>x]"},
        {"3 + 4", "Could not parse required 'i' symbol [3 + 4<?>]"},
        {"3 + 4j", "Could not parse required 'i' symbol [3 + 4<?>j]"},
        {"abc", "Could not parse real portion [<?>abc]"},
        {"", "Could not parse real portion [<?>]"},
        {"1e999", "Could not parse real portion [<?>1e999]"},
        {"3 * 4i", "Could not parse required '+' (or '-') symbol [3 <?>* 4i]"},
        {"3,5 + 4i", "Could not parse required '+' (or '-') symbol [3<?>,5 + 4i]"},
        {"3 + x", "Could not parse imaginary portion [3 + <?>x]"},
        {"4i 5", "Unexpected characters [4i <?>5]"},
        {"3\t+ 4i", "Could not parse required '+' (or '-') symbol [3<?>\t+ 4i]"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(parseError(QString::fromLatin1(r.text)), r.message) << r.text;
}

TEST(ComplexText, ReadsBackWhatItWrites)
{
    const std::complex<double> values[] = {
        {3, -4}, {0, 0}, {-0.5, 2.25}, {1e20, -1e-7}, {123456789012345, 0.000123456789012345},
        {-6.02214076e23, 1.602176634e-11}, {0, -1}, {2.5e-5, 9.99999999999999e14},
    };
    for (const QLocale& loc : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::French, QLocale::France)}) {
        ScopedLocale scoped(loc);
        for (const std::complex<double>& v : values) {
            const TComplex c = TComplex::From(v.real(), v.imag());
            const QString text = ToText(c);
            EXPECT_EQ(asStd(Parse(text)), v) << text.toStdString();
            EXPECT_EQ(ToText(Parse(text)), text);
        }
    }
}

} // namespace
