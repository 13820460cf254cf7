// The Complex Numbers panel: evaluation of either form, the five operations
// checked against std::complex, messages, and operands that outlive the panel.
#include "FreshRun.h"
#include "PanelHarness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

QString fixed5(double v)
{
    return QString::number(v, 'f', 5);
}

double degrees(const std::complex<double>& z)
{
    return std::arg(z) * 180 / std::numbers::pi;
}

struct Half {
    const char* prefix; // "Polar" or "Rect"
    const char* add;
    const char* subtract;
    const char* multiply;
    const char* divide;
    const char* parallel;
};
constexpr Half kPolar{"Polar", "btnPolarAdd", "btnPolarSubtract", "btnPolarMultiply", "btnPolarDivide",
                      "btnPolarParalllel"};
constexpr Half kRect{"Rect", "btnRectAdd", "btnRectSubtract", "btnRectMultipy", "btnRectDivide",
                     "btnRectParallel"};

std::vector<QString> resultTexts(const PanelHarness& h, const Half& half)
{
    std::vector<QString> out;
    for (const char* field : {"Mag", "PhaseAngle", "Real", "Imaginary"})
        out.push_back(h.text(QStringLiteral("ed%1Result%2").arg(QLatin1String(half.prefix), QLatin1String(field))));
    return out;
}

std::vector<QString> expectedTexts(const std::complex<double>& z)
{
    return {fixed5(std::abs(z)), fixed5(degrees(z)), fixed5(z.real()), fixed5(z.imag())};
}


TEST(ComplexPanel, EvaluatesEachForm)
{
    PanelHarness h(QStringLiteral("Complex Numbers"));
    EXPECT_EQ(h.text("Label9"), "Complex Number Evaluator and Calculator");
    EXPECT_EQ(h.text("edRealA"), "");
    h.steps({"set:edMagA=2", "set:edAngleA=90", "click:btnPolarA", "set:edRealA=3", "set:edImaginaryA=4",
             "click:btnRectA"});
    EXPECT_EQ(h.text("lblRealA"), "0.00000");
    EXPECT_EQ(h.text("lblImgA"), "2.00000");
    EXPECT_EQ(h.text("lbllMagnitudewA"), "5.00000");
    EXPECT_EQ(h.text("lblPhaseAngleA"), "53.13010");

    h.steps({"set:edMagB=10", "set:edAngleB=-120", "click:btnPolarB", "set:edRealB=-1", "set:edImaginaryB=-1",
             "click:btnRectB"});
    const std::complex<double> polarB = std::polar(10.0, -120 * std::numbers::pi / 180);
    EXPECT_EQ(h.text("lblRealB"), fixed5(polarB.real()));
    EXPECT_EQ(h.text("lblImgB"), fixed5(polarB.imag()));
    EXPECT_EQ(h.text("lblMagnitudeB"), fixed5(std::sqrt(2.0)));
    EXPECT_EQ(h.text("lblPhaseAngB"), "-135.00000");
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.errors().empty());

    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    h.steps({"set:edRealA=1,5", "set:edImaginaryA=0", "click:btnRectA"});
    EXPECT_EQ(h.text("lbllMagnitudewA"), "1,50000");
}

TEST(ComplexPanel, OperationsAgreeWithStdComplex)
{
    struct Row {
        std::complex<double> a, b;
    };
    const Row rows[] = {
        {{3, 4}, {1, -2}},
        {{50, 0}, {0, -50}},
        {{-2.5, 7}, {0.001, 1e3}},
        {{1e5, -1e5}, {3e-5, 0}},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Complex Numbers"));
        for (const Half& half : {kPolar, kRect}) {
            if (half.prefix == kPolar.prefix) {
                const auto polar = [](const std::complex<double>& z) {
                    return std::pair{QString::number(std::abs(z), 'g', 17), QString::number(degrees(z), 'g', 17)};
                };
                h.step("set:edMagA=" + polar(r.a).first);
                h.step("set:edAngleA=" + polar(r.a).second);
                h.step("set:edMagB=" + polar(r.b).first);
                h.step("set:edAngleB=" + polar(r.b).second);
                h.steps({"click:btnPolarA", "click:btnPolarB"});
            } else {
                h.step("set:edRealA=" + QString::number(r.a.real(), 'g', 17));
                h.step("set:edImaginaryA=" + QString::number(r.a.imag(), 'g', 17));
                h.step("set:edRealB=" + QString::number(r.b.real(), 'g', 17));
                h.step("set:edImaginaryB=" + QString::number(r.b.imag(), 'g', 17));
                h.steps({"click:btnRectA", "click:btnRectB"});
            }
            const std::pair<const char*, std::complex<double>> operations[] = {
                {half.add, r.a + r.b},
                {half.subtract, r.a - r.b},
                {half.multiply, r.a * r.b},
                {half.divide, r.a / r.b},
                {half.parallel, r.a * r.b / (r.a + r.b)},
            };
            for (const auto& [button, expected] : operations) {
                h.step(QStringLiteral("click:") + QLatin1String(button));
                const std::vector<QString> got = resultTexts(h, half);
                const std::vector<QString> want = expectedTexts(expected);
                for (size_t i = 0; i < want.size(); ++i) {
                    // The polar entries pass through cos and sin: compare to
                    // the last decimal shown, relative to the size.
                    const double g = QString(got[i]).toDouble();
                    const double w = want[i].toDouble();
                    EXPECT_NEAR(g, w, 1.5e-5 + std::fabs(w) * 1e-12) << button << " field " << i;
                }
            }
        }
        EXPECT_TRUE(h.messages().empty());
        EXPECT_TRUE(h.errors().empty());
    }
}

TEST(ComplexPanel, WorkedExample)
{
    PanelHarness h(QStringLiteral("Complex Numbers"));
    h.steps({"set:edRealA=3", "set:edImaginaryA=4", "click:btnRectA", "set:edRealB=1", "set:edImaginaryB=-2",
             "click:btnRectB"});
    struct Row {
        const char* button;
        std::vector<QString> texts; // magnitude, phase angle, real, imaginary
    };
    const Row rows[] = {
        {"click:btnRectAdd", {fixed5(std::sqrt(20.0)), fixed5(degrees({4, 2})), "4.00000", "2.00000"}},
        {"click:btnRectMultipy", {fixed5(std::sqrt(125.0)), fixed5(degrees({11, -2})), "11.00000", "-2.00000"}},
        {"click:btnRectDivide", {fixed5(std::sqrt(5.0)), fixed5(degrees({-1, 2})), "-1.00000", "2.00000"}},
        {"click:btnRectParallel", {"2.50000", "-36.86990", "2.00000", "-1.50000"}},
    };
    for (const Row& r : rows) {
        h.step(QString::fromLatin1(r.button));
        EXPECT_EQ(resultTexts(h, kRect), r.texts) << r.button;
    }
}

TEST(ComplexPanel, DivisionByZeroClearsTheResults)
{
    // Before any B is evaluated, B is zero.
    const QJsonObject run = freshRun(QStringLiteral("Complex Numbers"), {QStringLiteral("click:btnRectDivide"), QStringLiteral("click:btnPolarDivide")});
    const QJsonArray events = run.value(QStringLiteral("events")).toArray();
    ASSERT_EQ(events.size(), 2);
    for (const auto& event : events) {
        EXPECT_EQ(event.toObject().value(QStringLiteral("kind")).toString(), "error");
        EXPECT_EQ(event.toObject().value(QStringLiteral("text")).toString(), "Division by zero");
    }

    struct Row {
        std::vector<const char*> steps;
        const char* operation;
    };
    const Row rows[] = {
        {{"set:edRealB=0", "set:edImaginaryB=0"}, "click:btnRectDivide"},
        {{"set:edRealB=-3", "set:edImaginaryB=-4"}, "click:btnRectParallel"},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Complex Numbers"));
        h.steps({"set:edRealA=3", "set:edImaginaryA=4", "click:btnRectA", "set:edRealB=1", "set:edImaginaryB=1",
                 "click:btnRectB", "click:btnRectAdd"});
        ASSERT_EQ(h.text("edRectResultReal"), "4.00000");
        for (const char* s : r.steps)
            h.step(QString::fromLatin1(s));
        h.steps({"click:btnRectB", r.operation});
        EXPECT_EQ(h.errors(), std::vector<QString>{"Division by zero"}) << r.steps[0];
        EXPECT_EQ(resultTexts(h, kRect), std::vector<QString>(4)) << r.steps[0];
    }
}

// A small divisor is no zero: 1 / 5e-7 = 2e6, and the admittance of 100 pF
// at 1 kHz, 2 pi 1e3 1e-10 = 6.2832e-7 S, is the impedance -j 1591549.43 ohms.
TEST(ComplexPanel, SmallDivisorsDivide)
{
    struct Row {
        const char* real;
        const char* imaginary;
        std::vector<QString> texts; // magnitude, phase angle, real, imaginary
    };
    const Row rows[] = {
        {"5e-7", "0", {"2000000.00000", "0.00000", "2000000.00000", "0.00000"}},
        {"0", "6.283185307179586e-7", {"1591549.43092", "-90.00000", "0.00000", "-1591549.43092"}},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Complex Numbers"));
        h.steps({"set:edRealA=1", "set:edImaginaryA=0", "click:btnRectA"});
        h.step(QStringLiteral("set:edRealB=%1").arg(QLatin1String(r.real)));
        h.step(QStringLiteral("set:edImaginaryB=%1").arg(QLatin1String(r.imaginary)));
        h.steps({"click:btnRectB", "click:btnRectDivide"});
        EXPECT_TRUE(h.errors().empty()) << r.real;
        EXPECT_EQ(resultTexts(h, kRect), r.texts) << r.real;
    }
}

// Values below 1e-5 keep three significant digits instead of "0.00000".
TEST(ComplexPanel, SmallValuesKeepThreeSignificantDigits)
{
    PanelHarness h(QStringLiteral("Complex Numbers"));
    h.steps({"set:edRealA=3e-6", "set:edImaginaryA=4e-6", "click:btnRectA", "set:edMagA=2e-6", "set:edAngleA=60",
             "click:btnPolarA", "set:edRealB=0.001", "set:edImaginaryB=0", "click:btnRectB", "click:btnRectMultipy"});
    EXPECT_EQ(h.text("lbllMagnitudewA"), "0.00000500");
    EXPECT_EQ(h.text("lblPhaseAngleA"), "53.13010");
    EXPECT_EQ(h.text("lblRealA"), "0.00000100");
    EXPECT_EQ(h.text("lblImgA"), "0.00000173");
    EXPECT_EQ(resultTexts(h, kRect),
              (std::vector<QString>{"0.00000000500", "53.13010", "0.00000000300", "0.00000000400"}));
    EXPECT_TRUE(h.messages().empty());
}

// Entries and results beyond what can be shown are named in a message; the
// outputs they would have changed are cleared, and no field shows infinity
// or hundreds of digits.
TEST(ComplexPanel, BeyondWhatIsShownIsNamed)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;   // "" when no single entry is to blame
        const char* cleared; // an output of the earlier values
    };
    const Row rows[] = {
        {{"set:edRealA=1.5e308", "set:edImaginaryA=1.5e308", "click:btnRectA"}, "Real is too large, try again",
         "edRealA", "lbllMagnitudewA"},
        {{"set:edRealA=1e400", "set:edImaginaryA=0", "click:btnRectA"}, "Real is too large, try again", "edRealA",
         "lbllMagnitudewA"},
        {{"set:edRealA=1", "set:edImaginaryA=1e-300", "click:btnRectA"}, "Imaginary is too small, try again",
         "edImaginaryA", "lblPhaseAngleA"},
        {{"set:edMagA=1e4000", "set:edAngleA=0", "click:btnPolarA"}, "Magnitude is too large, try again", "edMagA",
         "lblRealA"},
        {{"set:edMagA=1e-4000", "set:edAngleA=0", "click:btnPolarA"}, "Magnitude is too small, try again", "edMagA",
         "lblRealA"},
        {{"set:edMagA=1", "set:edAngleA=1e4000", "click:btnPolarA"}, "Angle is too large, try again", "edAngleA",
         "lblImgA"},
        {{"set:edRealA=1e11", "set:edImaginaryA=0", "click:btnRectA", "set:edRealB=1e11", "set:edImaginaryB=0",
          "click:btnRectB", "click:btnRectMultipy"},
         "Magnitude would be too large to show, check the values entered", "", "edRectResultMag"},
        {{"set:edRealA=1e11", "set:edImaginaryA=0", "click:btnRectA", "set:edRealB=1e-5", "set:edImaginaryB=0",
          "click:btnRectB", "click:btnRectDivide"},
         "Magnitude would be too large to show, check the values entered", "", "edRectResultReal"},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Complex Numbers"));
        // Earlier outputs in every place a row could leave them.
        h.steps({"set:edRealA=3", "set:edImaginaryA=4", "click:btnRectA", "set:edMagA=3", "set:edAngleA=4",
                 "click:btnPolarA", "set:edRealB=1", "set:edImaginaryB=1", "click:btnRectB", "click:btnRectAdd"});
        ASSERT_NE(h.text(QString::fromLatin1(r.cleared)), "");
        for (const char* s : r.steps)
            h.step(QString::fromLatin1(s));
        EXPECT_EQ(h.messages(), std::vector<QString>{r.message}) << r.steps[0];
        EXPECT_TRUE(h.errors().empty()) << r.steps[0];
        if (*r.focus) {
            EXPECT_EQ(h.focus(), r.focus) << r.steps[0];
        }
        EXPECT_EQ(h.text(QString::fromLatin1(r.cleared)), "") << r.steps[0];
        for (const char* name : {"lbllMagnitudewA", "lblPhaseAngleA", "lblRealA", "lblImgA", "edRectResultMag",
                                 "edRectResultPhaseAngle", "edRectResultReal", "edRectResultImaginary"})
            EXPECT_LE(h.text(QString::fromLatin1(name)).size(), 24) << name;
    }
}

TEST(ComplexPanel, BadEntryNamesTheFieldEmptiesAndFocusesIt)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* field;
        const char* clearedLabel; // the operand's output, which no longer answers the entries
    };
    const Row rows[] = {
        {{"set:edRealA=abc", "set:edImaginaryA=1", "click:btnRectA"}, "Real", "edRealA", "lbllMagnitudewA"},
        {{"set:edRealA=1", "set:edImaginaryA=", "click:btnRectA"}, "Imanginary", "edImaginaryA", "lbllMagnitudewA"},
        {{"set:edRealB=1.2.3", "set:edImaginaryB=1", "click:btnRectB"}, "Real", "edRealB", "lblMagnitudeB"},
        {{"set:edRealB=1", "set:edImaginaryB=4i", "click:btnRectB"}, "Imanginary", "edImaginaryB", "lblMagnitudeB"},
        {{"set:edMagA=x", "set:edAngleA=1", "click:btnPolarA"}, "Magnitude", "edMagA", "lblRealA"},
        {{"set:edMagA=1", "set:edAngleA=9O", "click:btnPolarA"}, "Angle", "edAngleA", "lblRealA"},
        {{"set:edMagB=", "set:edAngleB=1", "click:btnPolarB"}, "Magnitude", "edMagB", "lblRealB"},
        {{"set:edMagB=1", "set:edAngleB=-", "click:btnPolarB"}, "Angle", "edAngleB", "lblRealB"},
    };
    for (const Row& r : rows) {
        PanelHarness h(QStringLiteral("Complex Numbers"));
        h.steps({"set:edRealA=3", "set:edImaginaryA=4", "click:btnRectA", "set:edRealB=3", "set:edImaginaryB=4",
                 "click:btnRectB", "set:edMagA=3", "set:edAngleA=30", "click:btnPolarA", "set:edMagB=3",
                 "set:edAngleB=30", "click:btnPolarB"});
        ASSERT_NE(h.text(QString::fromLatin1(r.clearedLabel)), "");
        for (const char* s : r.steps)
            h.step(QString::fromLatin1(s));
        EXPECT_EQ(h.messages(), std::vector<QString>{QStringLiteral("The value entered for %1 is not a numerical "
                                                                    "value. Try again")
                                                         .arg(QLatin1String(r.message))});
        EXPECT_EQ(h.text(QString::fromLatin1(r.field)), "");
        EXPECT_EQ(h.focus(), r.field);
        EXPECT_EQ(h.text(QString::fromLatin1(r.clearedLabel)), "");
        // The operands are the earlier ones: A - B is still zero.
        h.steps({"click:btnRectSubtract", "click:btnPolarSubtract"});
        EXPECT_EQ(h.text("edRectResultMag"), "0.00000");
        EXPECT_EQ(h.text("edPolarResultMag"), "0.00000");
    }
}

TEST(ComplexPanel, OperandsOutliveThePanelAndClear)
{
    PanelHarness h(QStringLiteral("Complex Numbers"));
    h.steps({"set:edRealA=3", "set:edImaginaryA=4", "click:btnRectA", "set:edRealB=1", "set:edImaginaryB=-2",
             "click:btnRectB", "set:edMagA=2", "set:edAngleA=90", "click:btnPolarA", "set:edMagB=1",
             "set:edAngleB=0", "click:btnPolarB", "click:btnRectAdd", "click:btnPolarAdd"});
    h.steps({"open:SWR", "open:Complex Numbers"});
    for (const char* name : {"edRealA", "lbllMagnitudewA", "edMagA", "lblRealA", "edRectResultReal"})
        EXPECT_EQ(h.text(QString::fromLatin1(name)), "") << name;
    h.steps({"click:btnRectMultipy", "click:btnPolarMultiply"});
    EXPECT_EQ(h.text("edRectResultReal"), "11.00000");
    EXPECT_EQ(h.text("edRectResultImaginary"), "-2.00000");
    EXPECT_EQ(h.text("edPolarResultReal"), "0.00000");
    EXPECT_EQ(h.text("edPolarResultImaginary"), "2.00000");

    h.steps({"set:edRealA=7", "set:edMagA=7", "click:Button2"});
    for (const char* name : {"edImaginaryA", "edRealA", "lbllMagnitudewA", "lblPhaseAngleA", "edImaginaryB", "edRealB",
                             "lblMagnitudeB", "lblPhaseAngB", "edRectResultMag", "edRectResultPhaseAngle",
                             "edRectResultReal", "edRectResultImaginary"})
        EXPECT_EQ(h.text(QString::fromLatin1(name)), "") << name;
    // Each half clears only itself.
    EXPECT_EQ(h.text("edMagA"), "7");
    EXPECT_EQ(h.text("edPolarResultReal"), "0.00000");
    h.step("click:Button1");
    for (const char* name : {"edMagA", "edAngleA", "lblImgA", "lblRealA", "edAngleB", "edMagB", "lblImgB", "lblRealB",
                             "edPolarResultMag", "edPolarResultPhaseAngle", "edPolarResultReal",
                             "edPolarResultImaginary"})
        EXPECT_EQ(h.text(QString::fromLatin1(name)), "") << name;
    h.steps({"click:btnRectSubtract", "click:btnPolarSubtract"});
    EXPECT_EQ(h.text("edRectResultReal"), "2.00000");
    EXPECT_EQ(h.text("edRectResultImaginary"), "6.00000");
    EXPECT_EQ(h.text("edPolarResultReal"), "-1.00000");
    EXPECT_EQ(h.text("edPolarResultImaginary"), "2.00000");
}

TEST(ComplexPanel, Captions)
{
    PanelHarness h(QStringLiteral("Complex Numbers"));
    const std::pair<const char*, const char*> captions[] = {
        {"gbPolar", "Polar"}, {"gbRect", "Rectangular"}, {"btnPolarA", "Evaluate"}, {"btnRectB", "Evaluate"},
        {"btnPolarAdd", "+"}, {"btnRectSubtract", "-"}, {"btnRectMultipy", "X"}, {"btnPolarDivide", "÷"},
        {"btnPolarParalllel", "||"}, {"Button1", "Clear"}, {"Button2", "Clear"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(h.text(QString::fromLatin1(name)), QString::fromUtf8(caption)) << name;
}

} // namespace
