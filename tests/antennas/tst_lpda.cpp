// The LPDA panel: the worked design through the fields, the report and the
// lists, the units of the diameter, the track bars and the refusals.
#include "PanelHarness.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

QStringList items(const PanelHarness& h, const char* combo)
{
    QStringList out;
    for (const QJsonValue& v : h.control(combo).value("items").toArray())
        out << v.toString();
    return out;
}

TEST(LpdaPanel, WorkedDesign)
{
    PanelHarness h(QStringLiteral("LPDA Design"));
    EXPECT_EQ(h.text("edTaper"), "0.850");
    EXPECT_EQ(h.text("edSpacing"), "0.068");
    EXPECT_FALSE(h.control("GridPanel1").value("visible").toBool());
    h.steps({"set:edF1=14", "set:edFN=30", "click:btnMake"});
    EXPECT_TRUE(h.messages().empty());
    EXPECT_TRUE(h.control("GridPanel1").value("visible").toBool());
    const std::pair<const char*, const char*> labels[] = {
        {"lbl_B", "2.143"},    {"lbl_opt", "0.156"},   {"lbl_apex", "1.813"},   {"lbl_bar", "1.414"},
        {"lbl_bs", "3.030"},   {"lbl_n", "8"},         {"lbl_l", "6.5955 m"},   {"lbl_zterm", "2.677 m"},
        {"lbl_zcn", "430.611 Ω"}, {"lbl_zcfeed", "60.798 Ω"},
    };
    for (const auto& [name, value] : labels)
        EXPECT_EQ(h.text(name), value) << name;
    EXPECT_EQ(h.control("tbSpacing").value("max").toInt(), 155);

    const QStringList lengths = items(h, "cbo_l");
    ASSERT_EQ(lengths.size(), 8);
    EXPECT_EQ(lengths.front(), "   Dipole L1 = 10.7069 m");
    EXPECT_EQ(lengths.back(), "   Dipole L8 = 3.4324 m");
    const QStringList distances = items(h, "cbo_d");
    ASSERT_EQ(distances.size(), 7);
    EXPECT_EQ(distances.front(), "  d1,2 = 1.4561 m, i.e. L2 @ 1.4561 m");
    EXPECT_EQ(distances.back(), "  d7,8 = 0.5492 m, i.e. L8 @ 6.5955 m");
    EXPECT_EQ(h.text("cbo_d"), distances.front());

    const QStringList report = h.text("Memo1").split(u'\n');
    EXPECT_TRUE(report[0].startsWith("LPDA design "));
    const QStringList expected = {
        "",
        "INPUT",
        "\tLowest frequency f₁ = 14 MHz",
        "\tHighest frequency fn = 30 MHz",
        "\tDiameter of the shortest element ø = 10 mm",
        "\tCharacteristic input impedance Zc_in = 50 Ω",
        "\tTaper τ = 0.8500",
        "\tOptimal relative spacing σₒ = 0.1555",
        "\tChosen relative spacing σ = 0.0680",
        "",
        "RESULTING DESIGN",
        "\tNumber of elements [N] = 8",
        "\tDipole element lengths:",
    };
    EXPECT_EQ(report.mid(1, expected.size()), expected);
    EXPECT_TRUE(report.contains("\tSum of all dipole lengths = 51.9290 m"));
    EXPECT_TRUE(report.contains("\tBoom length L = 6.5955 m"));
    EXPECT_EQ(report.mid(report.size() - 3),
              (QStringList{"Length of the terminating stub ℓ_Zterm = 2.6767 m",
                           "Required characteristic impedance of the feeder",
                           "connecting the elements Zc_feed = 60.8 Ω"}));

    // Making it again gives the same report and lists, not twice over.
    h.step("click:btnMake");
    EXPECT_EQ(h.text("Memo1").split(u'\n').mid(1), report.mid(1));
    EXPECT_EQ(items(h, "cbo_l").size(), 8);
}

// The diameter is the number in the field in the unit chosen beside it,
// whichever was set first. Expected figures: Carrel's Zc,N = 120 (ln(l_N / d)
// - 2.25) and Zc,feed = Zo sqrt((Zo / A)^2 + 1) + Zo^2 / A, A = 8 sigma' Zc,N,
// for the shortest element of the 14-30 MHz design, l_N = 3.4324 m: 0.5 in
// gives 401.929 ohms and a 61.6 ohm feeder, 0.5 mm 790.099 and 55.6.
TEST(LpdaPanel, DiameterIsInTheUnitChosenBesideIt)
{
    struct Row {
        const char* name;
        std::vector<const char*> steps;
        const char* zcn;
        const char* feeder;
        const char* diameterLine;
    };
    const Row rows[] = {
        {"inches, then the number", {"check:rbInches", "set:edDiameter=0.5"}, "401.929 Ω", "61.6 Ω", "0.5 in"},
        {"the number, then inches", {"set:edDiameter=0.5", "check:rbInches"}, "401.929 Ω", "61.6 Ω", "0.5 in"},
        {"inches and back to mm", {"check:rbInches", "set:edDiameter=0.5", "check:rbMM"}, "790.099 Ω", "55.6 Ω",
         "0.5 mm"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("LPDA Design"));
        h.steps({"set:edF1=14", "set:edFN=30"});
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        h.step("click:btnMake");
        EXPECT_TRUE(h.messages().empty()) << row.name;
        EXPECT_EQ(h.text("lbl_zcn"), QString::fromUtf8(row.zcn)) << row.name;
        const QString report = h.text("Memo1");
        EXPECT_TRUE(report.contains(QStringLiteral("\tDiameter of the shortest element ø = ") + row.diameterLine))
            << row.name;
        EXPECT_TRUE(report.contains(QStringLiteral("connecting the elements Zc_feed = ") + QString::fromUtf8(row.feeder)))
            << row.name;
    }
}

TEST(LpdaPanel, TrackBars)
{
    PanelHarness h(QStringLiteral("LPDA Design"));
    h.steps({"slide:tbTaper=980", "slide:tbSpacing=40"});
    EXPECT_EQ(h.text("edTaper"), "0.980");
    EXPECT_EQ(h.text("edSpacing"), "0.040");
    h.steps({"set:edF1=14", "set:edFN=30", "click:btnMake"});
    EXPECT_TRUE(h.text("Memo1").contains("\tTaper τ = 0.9800"));
    EXPECT_TRUE(h.text("Memo1").contains("\tChosen relative spacing σ = 0.0400"));
}

TEST(LpdaPanel, OneElementLeavesTheDistanceListEmpty)
{
    PanelHarness h(QStringLiteral("LPDA Design"));
    h.steps({"set:edF1=14", "set:edFN=10", "click:btnMake"});
    EXPECT_EQ(h.text("lbl_n"), "1");
    EXPECT_TRUE(items(h, "cbo_d").isEmpty());
    EXPECT_EQ(h.text("cbo_d"), "");
    EXPECT_EQ(h.text("lbl_l"), "0.0000 m");
}

// Each refusal names its field and changes nothing; an entry or a result
// beyond what can be shown takes the design away instead, as it no longer
// answers the entries.
TEST(LpdaPanel, Refusals)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
        bool clears = false;
    };
    const Row rows[] = {
        {{"set:edF1=abc", "click:btnMake"}, "Lowest frequency is not a numerical value, try again", "edF1"},
        {{"set:edFN=", "click:btnMake"}, "Highest frequency is not a numerical value, try again", "edFN"},
        {{"set:edZO=fifty", "click:btnMake"}, "Impedance value is not a numerical value, try again", "edZO"},
        {{"set:edDiameter=x", "click:btnMake"}, "Element Diameter is not a numerical value, try again",
         "edDiameter"},
        {{"set:edF1=0", "click:btnMake"}, "Frequency values must be greater than 0, try again", "edF1"},
        {{"set:edFN=3", "click:btnMake"},
         "These frequencies give an array of fewer than 1 element: the highest frequency must lie above the lowest, "
         "try again",
         "edFN"},
        {{"set:edDiameter=0", "click:btnMake"}, "Element Diameter must be greater than 0, try again", "edDiameter"},
        {{"set:edDiameter=2000", "click:btnMake"}, "Element Diameter is too large for the shortest element, try again",
         "edDiameter"},
        {{"set:edZO=0", "click:btnMake"}, "Impedance must be greater than 0, try again", "edZO"},
        {{"set:edF1=1e300", "click:btnMake"}, "Lowest frequency is too large, try again", "edF1", true},
        {{"set:edF1=1e-300", "click:btnMake"}, "Lowest frequency is too small, try again", "edF1", true},
        {{"set:edFN=1e300", "click:btnMake"}, "Highest frequency is too large, try again", "edFN", true},
        {{"set:edZO=1e300", "click:btnMake"}, "Impedance is too large, try again", "edZO", true},
        {{"set:edDiameter=1e-300", "click:btnMake"}, "Element Diameter is too small, try again", "edDiameter", true},
        // From 1E11 MHz the longest dipole is c / 2f = 1.5 nm, and the seven
        // elements up to 2E11 MHz stand on a boom of (1.5 - 0.57) / 2 x cot
        // alpha (1.813) = 0.85 nm, below the 1 nm metres can show.
        {{"set:edF1=1e11", "set:edFN=2e11", "set:edDiameter=1e-9", "click:btnMake"},
         "Boom length would be too small to show, check the values entered", "edF1", true},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("LPDA Design"));
        h.steps({"set:edF1=14", "set:edFN=30", "click:btnMake"});
        const QString report = h.text("Memo1").section(u'\n', 1);
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), row.focus) << row.message;
        EXPECT_EQ(h.control("GridPanel1").value("visible").toBool(), !row.clears) << row.message;
        EXPECT_EQ(h.text("lbl_zcfeed"), row.clears ? "" : "60.798 Ω") << row.message;
        EXPECT_EQ(h.text("Memo1").section(u'\n', 1), row.clears ? QString() : report) << row.message;
        EXPECT_EQ(items(h, "cbo_l").size(), row.clears ? 0 : 8) << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
    }
    // A new panel's "0.0" fields were never left: "Make" asks for frequencies.
    PanelHarness fresh(QStringLiteral("LPDA Design"));
    fresh.step("click:btnMake");
    EXPECT_EQ(fresh.messages(), std::vector<QString>{"Frequency values must be greater than 0, try again"});
    EXPECT_FALSE(fresh.control("GridPanel1").value("visible").toBool());
}

// The defaults are written in the user's number format, so a comma locale
// reads them back, and the whole design works with commas.
TEST(LpdaPanel, CommaLocale)
{
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("LPDA Design"));
    EXPECT_EQ(h.text("edF1"), "0,0");
    EXPECT_EQ(h.text("edFN"), "0,0");
    EXPECT_EQ(h.text("edTaper"), "0,850");
    // The default text, typed back and left, passes the number check and
    // reaches the frequency rule.
    h.steps({"type:edF1=0,0", "type:edFN=0,0", "leave", "click:btnMake"});
    EXPECT_EQ(h.messages(), std::vector<QString>{"Frequency values must be greater than 0, try again"});
    h.steps({"set:edF1=14", "set:edFN=30", "check:rbInches", "set:edDiameter=0,5", "click:btnMake"});
    EXPECT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(h.text("lbl_zcn"), "401,929 Ω");
    EXPECT_EQ(h.text("lbl_l"), "6,5955 m");
}

} // namespace
