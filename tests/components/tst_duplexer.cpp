// The Duplexer panel: rows and picture by pole count, the worked designs,
// and the messages.
#include "PanelHarness.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

// The label of the seventh inductor is spelled with a capital L, unlike the other eight, and names
// are looked up as text, so the tests go through this function instead of building the name
// themselves.
QString inductorLabel(int k)
{
    return k == 7 ? QStringLiteral("lbl_L7") : QStringLiteral("lbl_l%1").arg(k);
}

QString capacitorLabel(int k)
{
    return QStringLiteral("lbl_c%1").arg(k);
}

// A control that reports no such value reads as hidden, because toBool then gives false.
bool visible(const PanelHarness& h, const QString& name)
{
    return h.control(name).value("visible").toBool();
}

// The pictures are pages of one stacked widget, and the object name of the current page tells
// which is shown; an empty name stands for no picture. Needs Image1 to exist and to have a current
// page, as neither pointer is checked.
QString shownPicture(PanelHarness& h)
{
    auto* image = h.form().findChild<QStackedWidget*>(QStringLiteral("Image1"));
    return image->currentWidget()->objectName();
}

TEST(DuplexerPanel, NothingUntilAPoleCountIsChosen)
{
    PanelHarness h(QStringLiteral("Duplexer"));
    // An index of -1 means that no choice is selected yet.
    EXPECT_EQ(h.control("rgPoles").value("index").toInt(), -1);
    EXPECT_FALSE(h.control("btnCompute").value("enabled").toBool());
    for (int k = 1; k <= 9; ++k) {
        EXPECT_FALSE(visible(h, inductorLabel(k))) << k;
        EXPECT_FALSE(visible(h, capacitorLabel(k))) << k;
        EXPECT_FALSE(visible(h, QStringLiteral("lblCapL%1").arg(k))) << k;
    }
    EXPECT_EQ(shownPicture(h), "");
    // Both entries are valid here, so the missing pole count is the only thing that keeps L1 empty
    // after the click.
    h.steps({"set:edFreq=10", "set:edRo=50", "click:btnCompute"});
    EXPECT_EQ(h.text("lbl_l1"), "");
}

TEST(DuplexerPanel, WorkedDesigns)
{
    struct Row {
        const char* poles; // the count, then the corner frequency when not 10 MHz
        std::vector<std::pair<int, std::pair<const char*, const char*>>> values; // k: L uH, C pF
    };
    // L1 of the 3-pole design is 1.5 x 50 / (2 pi 1e7) H = 1.1937 uH, and C1 is 1 / (2 pi 1e7 x
    // 1.5 x 50) F = 212.2066 pF. Each L and C pair resonates at the corner frequency: at 10 MHz,
    // uH times pF comes to about 253.3 in every row, a quick check for a new entry.
    const Row rows[] = {
        {"3", {{1, {"1.1937", "212.2066"}}, {2, {"0.5983", "423.3521"}}, {3, {"0.3979", "636.6198"}}}},
        // At 1000 MHz L3 = 0.5 x 50 / (2 pi 1e9) H: 3.979 nH, three significant digits.
        {"3 at 1000 MHz", {{3, {"0.00398", "6.3662"}}}},
        {"7",
         {{1, {"1.2414", "204.0448"}},
          {2, {"0.4421", "572.9578"}},
          {6, {"1.2131", "208.8113"}},
          {7, {"0.1767", "1433.8283"}}}},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Duplexer"));
        // "3 at 1000 MHz" splits into four words, the count first and the frequency at index 2. A
        // plain "3" has one word and gets 10 MHz.
        const QStringList words = QString::fromLatin1(row.poles).split(u' ');
        h.step(QStringLiteral("pick:rgPoles=%1").arg(words.front()));
        h.step(QStringLiteral("set:edFreq=%1").arg(words.size() > 2 ? words[2] : QStringLiteral("10")));
        h.steps({"set:edRo=50", "click:btnCompute"});
        for (const auto& [k, lc] : row.values) {
            EXPECT_EQ(h.text(inductorLabel(k)), lc.first) << row.poles << " L" << k;
            EXPECT_EQ(h.text(capacitorLabel(k)), lc.second) << row.poles << " C" << k;
        }
        EXPECT_TRUE(h.messages().empty());
        EXPECT_TRUE(h.errors().empty());
    }
}

TEST(DuplexerPanel, PoleCountSetsRowsPictureAndEmptiesValues)
{
    PanelHarness h(QStringLiteral("Duplexer"));
    // Starts from a computed 9-pole design, so that all nine rows are visible and filled before
    // the count changes.
    h.steps({"pick:rgPoles=9", "set:edFreq=7", "set:edRo=50", "click:btnCompute"});
    EXPECT_EQ(shownPicture(h), "Duplex9");
    EXPECT_NE(h.text("lbl_l9"), "");
    // The count goes down to 5 and 3 and then up to 7, so rows have to come back as well as
    // disappear. Only the change from 9 to 5 finds values to empty, since nothing is computed in
    // between.
    for (const auto& [poles, picture] : {std::pair{5, "Duplex5"}, std::pair{3, "Duplex3"}, std::pair{7, "Duplex7"}}) {
        h.step(QStringLiteral("pick:rgPoles=%1").arg(poles));
        EXPECT_EQ(shownPicture(h), picture);
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(visible(h, inductorLabel(k)), k <= poles) << poles << " " << k;
            EXPECT_EQ(visible(h, capacitorLabel(k)), k <= poles) << poles << " " << k;
            EXPECT_EQ(visible(h, QStringLiteral("lblCapC%1").arg(k)), k <= poles) << poles << " " << k;
            EXPECT_EQ(h.text(inductorLabel(k)), "") << poles << " " << k;
            EXPECT_EQ(h.text(capacitorLabel(k)), "") << poles << " " << k;
        }
        // The entries survive a change of pole count and the button stays enabled, so the user can
        // compute again at once.
        EXPECT_EQ(h.text("edFreq"), "7");
        EXPECT_TRUE(h.control("btnCompute").value("enabled").toBool());
    }
    // Read while 7 poles are chosen, the last pass of the loop. The comparison is exact: the
    // inductor caption ends in a space and the capacitor caption does not.
    EXPECT_EQ(h.text("lblCapL7"), "The L7 inductor in uH is: ");
    EXPECT_EQ(h.text("lblCapC7"), "The C7 capacitor in pF is:");
}

TEST(DuplexerPanel, Messages)
{
    struct Row {
        const char* freq;
        const char* ro;
        const char* message;
        const char* focus;
    };
    // 1e-320 lies below the smallest normal double, about 2.2e-308, and must be called too small,
    // not taken for zero or for text that is no number. When the result is what cannot be shown,
    // as in the last row, the focus goes to the frequency.
    const Row rows[] = {
        {"ten", "50", "Corner frequency is not a numerical value", "edFreq"},
        {"10", "", "Impedance is not a numerical value", "edRo"},
        {"0", "50", "Corner frequency must be greater than zero, try again", "edFreq"},
        {"10", "-50", "Impedance must be greater than zero, try again", "edRo"},
        {"1e300", "50", "Corner frequency is too large, try again", "edFreq"},
        {"1e-300", "50", "Corner frequency is too small, try again", "edFreq"},
        {"1e-320", "50", "Corner frequency is too small, try again", "edFreq"},
        {"10", "1e-300", "Impedance is too small, try again", "edRo"},
        // 1e-9 MHz into 1e11 ohms: L1 = 1.5 x 1e11 / (2 pi 1e-3) H, beyond what is shown.
        {"1e-9", "1e11", "L1 would be too large to show, check the values entered", "edFreq"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Duplexer"));
        // A good design comes first, so the labels hold values that the refused one has to clear.
        h.steps({"pick:rgPoles=3", "set:edFreq=10", "set:edRo=50", "click:btnCompute"});
        h.step(QStringLiteral("set:edFreq=%1").arg(QString::fromLatin1(row.freq)));
        h.step(QStringLiteral("set:edRo=%1").arg(QString::fromLatin1(row.ro)));
        h.step("click:btnCompute");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        // An empty focus would leave the check out; each row here names a field.
        if (*row.focus) {
            EXPECT_EQ(h.focus(), row.focus) << row.message;
        }
        // The values of the earlier entries are cleared.
        EXPECT_EQ(h.text("lbl_l1"), "") << row.message;
        EXPECT_EQ(h.text("lbl_c3"), "") << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
    }
}

} // namespace
