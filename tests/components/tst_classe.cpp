// The Class E Amplifier panel: the worked designs as shown, the messages in
// their order, and the entries that have no design.
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

const char* const kResults[] = {"RL", "TotalC", "C1", "C2", "L2", "C3", "C4", "C5", "L3", "L1"};

struct Entries {
    const char* power;
    const char* vcc;
    const char* q;
    const char* vsat;
    const char* rds;
    const char* mhz;
    const char* coss;
    const char* devices;
};

void enter(PanelHarness& h, const Entries& e)
{
    const std::pair<const char*, const char*> fields[] = {
        {"txtPower", e.power}, {"txtSupplyVoltage", e.vcc}, {"txtQ", e.q},       {"txtSatVolt", e.vsat},
        {"txtRDS", e.rds},     {"txtFreq", e.mhz},          {"txtCoss", e.coss}, {"txtNumDev", e.devices}};
    for (const auto& [name, text] : fields)
        h.step(QStringLiteral("set:%1=%2").arg(QString::fromLatin1(name), QString::fromUtf8(text)));
}

constexpr Entries kSevenMHz{"5", "12", "5", "0.5", "0.2", "7", "50", "1"};

TEST(ClassEPanel, WorkedDesigns)
{
    struct Row {
        const char* what;
        Entries entries;
        std::vector<std::pair<const char*, const char*>> shown;
    };
    const Row rows[] = {
        {"5 W at 7 MHz",
         kSevenMHz,
         {{"RL", "13.665"}, {"TotalC", "354.268"}, {"C1", "304.268"}, {"C2", "445.703"}, {"L2", "1.553"},
          {"L1", "52.233"}, {"C3", "869.832"}, {"C4", "289.944"}, {"C5", "869.832"}, {"L3", "0.446"}}},
        {"25 W at 14 MHz, two devices",
         {"25", "24", "7", "1", "0.1", "14", "100", "2"},
         {{"RL", "11.346"}, {"TotalC", "206.418"}, {"C1", "6.418"}, {"C2", "172.924"}, {"L2", "0.903"},
          {"L1", "30.359"}, {"C3", "477.290"}, {"L3", "0.203"}}},
        // A count of devices that is a whole number, however typed.
        {"2.0 devices", {"25", "24", "7", "1", "0.1", "14", "100", "2.0"}, {{"C1", "6.418"}, {"TotalC", "206.418"}}},
        {"1e0 devices", {"5", "12", "5", "0.5", "0.2", "7", "50", "1e0"}, {{"C1", "304.268"}}},
        // At 1000 MHz the inductors are a few nanohenries: three significant
        // digits, from sqrt(50 R) = 26.139 ohms and w = 2 pi 1e9.
        {"1000 MHz, no device capacitance",
         {"5", "12", "5", "0.5", "0.2", "1000", "0", "1"},
         {{"RL", "13.665"}, {"L3", "0.00312"}, {"L2", "0.0109"}, {"C3", "6.089"}, {"TotalC", "2.480"}}},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Class E Amplifier"));
        enter(h, row.entries);
        h.step("click:btnCalc");
        for (const auto& [label, text] : row.shown)
            EXPECT_EQ(h.text(label), QString::fromUtf8(text)) << row.what << " " << label;
        EXPECT_TRUE(h.messages().empty()) << row.what;
        EXPECT_TRUE(h.errors().empty()) << row.what;
    }
}

TEST(ClassEPanel, StartValues)
{
    PanelHarness h(QStringLiteral("Class E Amplifier"));
    for (const char* label : kResults)
        EXPECT_EQ(h.text(label), QString::fromLatin1(label) == u"L1" ? "L1" : "0.0") << label;
    EXPECT_EQ(h.text("btnCalc"), "Calculate");
}

struct Refusal {
    const char* field;
    const char* text;
    const char* message;
};

// After a design, one entry changed to the text and Calculate again: the
// message alone, no error, and the results of the earlier entries cleared.
void expectRefused(const Refusal& row)
{
    PanelHarness h(QStringLiteral("Class E Amplifier"));
    enter(h, kSevenMHz);
    h.step("click:btnCalc");
    h.step(QStringLiteral("set:%1=%2").arg(QString::fromLatin1(row.field), QString::fromUtf8(row.text)));
    h.step("click:btnCalc");
    EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
    EXPECT_TRUE(h.errors().empty()) << row.field << " " << row.text;
    for (const char* label : kResults)
        EXPECT_EQ(h.text(label), "") << row.field << " " << row.text << " " << label;
}

// Read in this order: Vcc, P, Vsat, F, Q, N, Coss, Rds; the first entry that
// is not a number is named.
TEST(ClassEPanel, EntriesThatAreNotNumbers)
{
    const Refusal rows[] = {
        {"txtSupplyVoltage", "12V", "Supply Voltage is not a numerical value"},
        {"txtPower", "", "Power is not a numerical value"},
        {"txtSatVolt", "x", "Saturation Voltage is not a numerical value"},
        {"txtFreq", "7 MHz", "Frequency is not a numerical value"},
        {"txtQ", "high", "Loaded Q is not a numerical value"},
        {"txtNumDev", "two", "Number of devices is not a numerical value"},
        {"txtCoss", "50p", "Device Coss is not a numerical value"},
        {"txtRDS", "low", "Device Rds is not a numerical value"},
    };
    for (const Refusal& row : rows)
        expectRefused(row);
    PanelHarness h(QStringLiteral("Class E Amplifier"));
    h.step("click:btnCalc");
    EXPECT_EQ(h.messages(), std::vector<QString>{"Supply Voltage is not a numerical value"});
}

// Entries that are numbers but give no design are named, and nothing
// non-finite or negative ever reaches C2.
TEST(ClassEPanel, EntriesWithoutADesign)
{
    const char* const lowQ =
        "Loaded Q must be greater than 1.7879, where the series capacitor C2 would turn negative, try again";
    const Refusal rows[] = {
        {"txtQ", "1.5", lowQ},
        {"txtQ", "1.7879", lowQ},
        {"txtQ", "0.104823", lowQ},
        {"txtPower", "0", "Power must be greater than zero, try again"},
        {"txtFreq", "-7", "Frequency must be greater than zero, try again"},
        {"txtSatVolt", "12", "Supply Voltage must be greater than the Saturation Voltage, try again"},
        {"txtNumDev", "0", "Number of devices must be 1 or more, try again"},
        {"txtCoss", "-5", "Device Coss must not be negative, try again"},
        {"txtNumDev", "2.5", "Number of devices must be a whole number, try again"},
        // Eight devices of 50 pF hold 400 pF, more than the 354.268 pF needed.
        {"txtNumDev", "8",
         "The devices' own output capacitance (Number of Devices x Device Coss) is more than the Total C Required: the "
         "design is not feasible with these devices, choose fewer devices or ones with a smaller Coss, try again"},
        {"txtFreq", "1e305", "Frequency is too large, try again"},
        {"txtPower", "1e300", "Power is too large, try again"},
        {"txtSupplyVoltage", "1e-300", "Supply Voltage is too small, try again"},
        {"txtRDS", "1e300", "Device Rds is too large, try again"},
        {"txtNumDev", "1e15", "Number of devices is too large, try again"},
        // At 1e-9 MHz the shunt capacitance is some 2.4 F, 2.4e12 pF: beyond what is shown.
        {"txtFreq", "1e-9", "Total C would be too large to show, check the values entered"},
    };
    for (const Refusal& row : rows)
        expectRefused(row);
}

TEST(ClassEPanel, CommaLocale)
{
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    PanelHarness h(QStringLiteral("Class E Amplifier"));
    enter(h, {"5", "12", "5", "0,5", "0,2", "7", "50", "1"});
    h.step("click:btnCalc");
    EXPECT_EQ(h.text("RL"), QString::fromUtf8("13,665"));
}

} // namespace
