// Every caption, value and button of the matching-network and line panels
// shows its whole text at the window's size, with ordinary entries and with
// entries that give the longest results the panels can show (twelve integer
// digits), and entries too large or small to show are refused by name.
#include "PanelHarness.h"
#include "WholeText.h"

#include "UserPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    const char* entry;
    std::vector<const char*> steps;
    const char* widestControl; // a result that shows one of the longest texts
    int digits;                // the integer digits that result shows
};

// The widest entries give results of twelve integer digits, just inside
// what a result can show (below 1e12 in its unit).
const Case kCases[] = {
    {"L Network, 50 to 200 ohms at 14 MHz", "L Network",
     {"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14", "click:btnln_compute"}, "lblln_c1", 2},
    // Q = sqrt(1e11 - 1): XL = XC1 = 316228 ohms, L = XL / (2 pi 0.1 Hz) = 5.03e11 uH.
    {"L Network, widest", "L Network",
     {"set:edln_r1=1", "set:edln_r2=1e11", "set:edln_freq=1e-7", "click:btnln_compute"}, "lblln_l", 12},
    {"Reverse L Network, widest", "Reverse L Network",
     {"set:edrln_r1=1", "set:edrln_r2=1e11", "set:edrln_freq=1e-7", "click:btnrln_compute"}, "lblrln_l", 12},
    {"Inverted L Network, widest", "Inverted L Network",
     {"set:ediln_r1=1e11", "set:ediln_r2=1", "set:ediln_freq=1e-7", "click:btnils_compute"}, "lbliln_l", 12},
    {"Pi Network, 2000 to 50 ohms, Q 12", "Pi Network",
     {"set:edpi_r1=2000", "set:edpi_r2=50", "set:edpi_q=12", "set:edpi_freq=7.1", "click:btnswr_compute"},
     "lblpi_c2", 3},
    // XC1 = R1 / Q = 3e11 ohms; Q2 = sqrt((1e11 x 10 - 9e11) / 9e11) = 1/3, so XC2 = 3e11
    // ohms too; L = XL / (2 pi 1 MHz) = 4.77e10 uH.
    {"Pi Network, widest", "Pi Network",
     {"set:edpi_r1=9e11", "set:edpi_r2=1e11", "set:edpi_q=3", "set:edpi_freq=1", "click:btnswr_compute"},
     "lblpi_xl", 12},
    {"Split Capicator, 50 to 600 ohms, Q 10", "Split Capicator",
     {"set:edscn_r1=50", "set:edscn_r2=600", "set:edscn_q=10", "set:edscn_freq=3.6", "click:btnscn_compute"},
     "lblscn_c2", 4},
    // XL = R2 / Q = 1e11 / 1e6 = 1e5 ohms; C2 = 1 / (2 pi 1 kHz x 0.3333 ohms) = 4.77e8 pF.
    {"Split Capicator, widest", "Split Capicator",
     {"set:edscn_r1=1", "set:edscn_r2=1e11", "set:edscn_q=1e6", "set:edscn_freq=1e-3", "click:btnscn_compute"},
     "lblscn_c2", 9},
    // XL = R1 R2 / XC2 + XC1 = 316228 + 1e11 ohms.
    {"Three Element Network, widest", "Three Element Network",
     {"set:edR1=1", "set:edR2=1e11", "set:edQ=1e11", "set:EdFreq=1", "click:btnCompute"}, "lblXL", 12},
    // f = 1 / (2 pi sqrt(1e-15 H x 1e-21 F)) = 1.59e11 MHz; Z = sqrt(L / C) = 1000 ohms.
    {"Tuned Circuit, resonance of 1e-9 uH and 1e-9 pF", "Tuned Circuit",
     {"pick:RadioGroup1=#0", "set:ed_c=1e-9", "set:ed_l=1e-9", "click:btnCompute"}, "lblMsg", 12},
    // C = 1 / ((2 pi 1 kHz)^2 x 0.03 uH) = 8.44e11 pF.
    {"Tuned Circuit, capacitance for 1 kHz and 0.03 uH", "Tuned Circuit",
     {"pick:RadioGroup1=#2", "set:ed_f=1e-3", "set:ed_l=0.03", "click:btnCompute"}, "lblMsg", 12},
    {"Tuned Circuit, L and C for 14.2 MHz and 50 ohms", "Tuned Circuit",
     {"pick:RadioGroup1=#5", "set:ed_f=14.2", "set:ed_z=50", "click:btnCompute"}, "lblMsg", 3},
    {"SWR, 150 V and 50 V", "SWR", {"set:edswr_Vmax=150", "set:edswr_Vmin=50", "click:bnt_swr_calc"}, "lblSWR", 1},
    {"SWR, widest", "SWR", {"set:edswr_Vmax=9e11", "set:edswr_Vmin=1", "click:bnt_swr_calc"}, "lblSWR", 12},
    {"Transmission Line Matching, 100 ohms at 14.2 MHz", "Transmission Line Matching",
     {"pick:rgtlm_linetype=#1", "set:edtlm_rl=100", "set:edtlm_zx=0", "set:edtlm_zo=50", "set:edtlm_freq=14.2",
      "set:edtlm_z1=75", "click:tlm_btnCalc"},
     "lblTLM_L2ft", 1},
    // A wavelength of 984 x 0.66 / 1e-9 MHz = 6.5e11 ft; L2 = 58.05 / 360 of it.
    {"Transmission Line Matching, widest", "Transmission Line Matching",
     {"pick:rgtlm_linetype=#4", "set:edtlm_vf=1", "set:edtlm_rl=100", "set:edtlm_zx=0", "set:edtlm_zo=50",
      "set:edtlm_freq=1e-9", "set:edtlm_z1=75", "click:tlm_btnCalc"},
     "lblTLM_L2ft", 12},
    {"Transmission Line Impedance, coax", "Transmission Line Impedance",
     {"pick:gblt_linetype=#0", "set:edTL_coax_id=0.9", "set:edTL_coax_od=2.95", "click:btnTL_coax_compute"},
     "lbltl_zo", 2},
    // Zo = 377 H / (sqrt(2.5) W) / (1 + 1.735 x 2.5^-0.0724 (W / H)^-0.836) with
    // W / H = 1 / 9e20: 401216 ohms, near the most a microstrip can show.
    {"Transmission Line Impedance, widest microstrip", "Transmission Line Impedance",
     {"pick:gblt_linetype=#3", "set:edTL_pc_th=9e11", "set:edTL_PC_w=1e-9", "click:btntl_micro_compute"},
     "lbltl_zo", 6},
    {"Custom Transmission Lines, 300 ohms", "Custom Transmission Lines",
     {"set:edCTL_zo=300", "click:btnCompute"}, "lblCTL_sp", 1},
    // S = 10^(3500 / 276) x 0.25 / 2 = 6.0e11 in.
    {"Custom Transmission Lines, widest", "Custom Transmission Lines",
     {"set:edCTL_zo=3500", "click:btnCompute"}, "lblCTL_sp", 12},
};

// The most integer digits of any number in a text.
int integerDigits(const QString& text)
{
    static const QRegularExpression integerPart(QStringLiteral("(?<![0-9.,])[0-9]+"));
    int most = 0;
    for (const QRegularExpressionMatch& m : integerPart.globalMatch(text))
        most = std::max(most, int(m.capturedLength()));
    return most;
}

TEST(WholeValues, EveryTextFitsItsControl)
{
    for (const Case& c : kCases) {
        PanelHarness h(QString::fromUtf8(c.entry));
        for (const char* s : c.steps)
            h.step(QString::fromUtf8(s));
        EXPECT_TRUE(h.messages().empty()) << c.name << ": " << (h.messages().empty() ? "" : h.messages()[0].toStdString());
        EXPECT_TRUE(h.errors().empty()) << c.name;
        EXPECT_EQ(integerDigits(h.text(QString::fromUtf8(c.widestControl))), c.digits)
            << c.name << ": " << h.text(QString::fromUtf8(c.widestControl)).toStdString();

        TUserPanel* panel = h.form().currentPanel();
        ASSERT_TRUE(panel) << c.name;
        QApplication::processEvents();
        for (const QWidget* w : panel->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(panel))
                continue;
            const std::string s = shortfall(w);
            EXPECT_TRUE(s.empty()) << c.name << ": " << w->metaObject()->className() << " "
                                   << w->objectName().toStdString() << " " << s;
        }
    }
}

struct Entry {
    const char* control;
    const char* typical; // a value the calculation takes
    const char* name;    // the entry's name in the message
};

struct Form {
    const char* entry;
    std::vector<const char*> before; // choices made before typing
    std::vector<Entry> entries;
    const char* compute;
};

const Form kForms[] = {
    {"L Network", {}, {{"edln_r1", "50", "Impedance R1"}, {"edln_r2", "200", "Impedance R2"},
                       {"edln_freq", "14", "Frequency"}}, "btnln_compute"},
    {"Pi Network", {}, {{"edpi_r1", "2000", "Impedance R1"}, {"edpi_r2", "50", "Impedance R2"},
                        {"edpi_freq", "7.1", "Frequency"}, {"edpi_q", "12", "Q"}}, "btnswr_compute"},
    {"Three Element Network", {}, {{"edR1", "50", "Impedance R1"}, {"edR2", "500", "Impedance R2"},
                                   {"EdFreq", "7", "Frequency"}, {"edQ", "3", "Q"}}, "btnCompute"},
    {"Tuned Circuit", {"pick:RadioGroup1=#0"}, {{"ed_c", "100", "Capacitance"}, {"ed_l", "1", "Inductance"}},
     "btnCompute"},
    {"Tuned Circuit", {"pick:RadioGroup1=#5"}, {{"ed_f", "14.2", "Frequency"}, {"ed_z", "50", "Impedance"}},
     "btnCompute"},
    {"SWR", {}, {{"edswr_Vmax", "150", "Vmax"}, {"edswr_Vmin", "50", "Vmin"}}, "bnt_swr_calc"},
    {"Transmission Line Matching", {"pick:rgtlm_linetype=#1"},
     {{"edtlm_rl", "100", "RL"}, {"edtlm_zx", "0", "ZX"}, {"edtlm_zo", "50", "ZO"},
      {"edtlm_freq", "14.2", "Frequency"}, {"edtlm_z1", "75", "Z1"}}, "tlm_btnCalc"},
    {"Transmission Line Impedance", {"pick:gblt_linetype=#0"},
     {{"edTL_coax_id", "0.9", "Inner Diameter"}, {"edTL_coax_od", "2.95", "Outer Diameter"}}, "btnTL_coax_compute"},
    {"Transmission Line Impedance", {"pick:gblt_linetype=#1"},
     {{"edTL_par_dia", "0.25", "Diameter"}, {"edTL_par_space", "1.53", "Spacing"}}, "btntl_parallel_compute"},
    {"Transmission Line Impedance", {"pick:gblt_linetype=#2"},
     {{"edTL_sh_id", "1", "Inner diameter"}, {"edTL_sh_od", "10", "Outer diameter"}, {"edTL_sh_sp", "4", "Spacing"}},
     "btnTL_Shield_Compute"},
    {"Transmission Line Impedance", {"pick:gblt_linetype=#3"},
     {{"edTL_pc_th", "1.6", "Thickness"}, {"edTL_PC_w", "3", "Width"}}, "btntl_micro_compute"},
    {"Custom Transmission Lines", {}, {{"edCTL_zo", "300", "Impedance"}}, "btnCompute"},
    // The diameter is taken as it is typed, when the field is left.
    {"Custom Transmission Lines", {"pick:rgctl_user=Other"}, {{"edCTL_di", "0.25", "User diameter"}},
     "edCTL_zo"},
};

TEST(WholeValues, EntriesBeyondWhatCanBeShownAreRefusedByName)
{
    for (const Form& form : kForms)
        for (const Entry& bad : form.entries)
            for (const char* value : {"1e300", "1e-300"}) {
                const std::string what = std::string(form.entry) + " " + bad.control + "=" + value;
                PanelHarness h(QString::fromUtf8(form.entry));
                for (const char* s : form.before)
                    h.step(QString::fromUtf8(s));
                for (const Entry& e : form.entries)
                    h.step(QStringLiteral("set:%1=%2")
                               .arg(QString::fromUtf8(e.control),
                                    QString::fromUtf8(&e == &bad ? value : e.typical)));
                // A compute button is clicked; a field is left for the one the
                // panel reads on leaving.
                const QString compute = QString::fromUtf8(form.compute);
                h.step(compute.startsWith(QLatin1String("ed")) ? QStringLiteral("set:") + compute + "=300"
                                                                : QStringLiteral("click:") + compute);
                const std::string size = value[2] == '3' ? "large" : "small";
                EXPECT_EQ(h.messages(), std::vector<QString>{QString::fromStdString(std::string(bad.name) + " is too "
                                                                                    + size + ", try again")})
                    << what;
                EXPECT_TRUE(h.errors().empty()) << what;
                EXPECT_EQ(h.focus(), QString::fromUtf8(bad.control)) << what;
            }
}

} // namespace
