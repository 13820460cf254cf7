// The line impedance and open-wire spacing panels: the line type's groups,
// the dielectric shown, messages, focus moves and formats.
#include "UserPanel.h"
#include "PanelHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

bool visible(const PanelHarness& h, const char* name)
{
    return h.control(QString::fromLatin1(name)).value("visible").toBool();
}

TEST(LineImpedancePanel, TheLineTypeShowsExactlyItsGroup)
{
    PanelHarness h(QStringLiteral("Transmission Line Impedance"));
    const char* groups[] = {"gbcoax", "gbparallel", "gbSheild", "gbmicro"};
    for (const char* g : groups)
        EXPECT_FALSE(visible(h, g)) << g;
    EXPECT_EQ(h.text("lbltl_zo"), "00");
    for (int i : {2, 0, 3, 1}) {
        h.step(QStringLiteral("pick:gblt_linetype=#%1").arg(i));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(visible(h, groups[k]), k == i) << groups[k] << " with item " << i;
    }
    // One place on the panel for all four.
    h.step("pick:gblt_linetype=#0");
    const QPoint coax = h.form().currentPanel()->findChild<QWidget*>("gbcoax")->pos();
    h.step("pick:gblt_linetype=#3");
    EXPECT_EQ(h.form().currentPanel()->findChild<QWidget*>("gbmicro")->pos(), coax);
}

TEST(LineImpedancePanel, CoaxTakesTheDielectricsVelocityFactor)
{
    PanelHarness h(QStringLiteral("Transmission Line Impedance"));
    h.steps({"pick:gblt_linetype=#0", "set:edTL_coax_id=0.9", "set:edTL_coax_od=2.95", "click:btnTL_coax_compute"});
    // No coax type chosen: the line type's 0.80.
    EXPECT_EQ(h.text("lbltl_zo"), "56.92 ohms");
    EXPECT_EQ(h.text("lbltl_vf"), "0.80");
    EXPECT_EQ(h.text("lbltl_e"), "1.56");
    h.steps({"pick:RadioGroup3=Regular Polyethylene", "click:btnTL_coax_compute"});
    EXPECT_EQ(h.text("lbltl_zo"), "46.96 ohms");
    EXPECT_EQ(h.text("lbltl_vf"), "0.66");
    EXPECT_EQ(h.text("lbltl_e"), "2.30");
    h.steps({"pick:RadioGroup3=Air Insulated", "click:btnTL_coax_compute"});
    EXPECT_EQ(h.text("lbltl_zo"), "71.15 ohms");
    EXPECT_EQ(h.text("lbltl_e"), "1.00");
    // The result follows the dielectric shown, however the line type was chosen in between.
    h.steps({"pick:gblt_linetype=#0", "click:btnTL_coax_compute"});
    EXPECT_EQ(h.control("RadioGroup3").value("current").toString(), "Air Insulated");
    EXPECT_EQ(h.text("lbltl_zo"), "71.15 ohms");
    EXPECT_EQ(h.text("lbltl_vf"), "1.00");
    h.steps({"pick:RadioGroup3=Teflon", "pick:gblt_linetype=#1", "pick:gblt_linetype=#0", "click:btnTL_coax_compute"});
    EXPECT_EQ(h.text("lbltl_zo"), "49.80 ohms");
    EXPECT_EQ(h.text("lbltl_vf"), "0.70");
    h.steps({"pick:gblt_linetype=#2", "set:edTL_sh_id=1", "set:edTL_sh_od=10", "set:edTL_sh_sp=4",
             "click:btnTL_Shield_Compute", "pick:gblt_linetype=#0", "click:btnTL_coax_compute"});
    EXPECT_EQ(h.text("lbltl_vf"), "0.70");
    EXPECT_TRUE(h.messages().empty());
}

TEST(LineImpedancePanel, ParallelShieldedAndMicrostrip)
{
    PanelHarness h(QStringLiteral("Transmission Line Impedance"));
    h.steps({"pick:gblt_linetype=#1", "set:edTL_par_dia=0.25", "set:edTL_par_space=1.53",
             "click:btntl_parallel_compute"});
    EXPECT_EQ(h.text("lbltl_zo"), "300.23 ohms");
    EXPECT_EQ(h.text("lbltl_vf"), "1.00");
    EXPECT_EQ(h.text("lbltl_e"), "1.00");

    h.steps({"pick:gblt_linetype=#2", "set:edTL_sh_id=1", "set:edTL_sh_od=10", "set:edTL_sh_sp=4",
             "click:btnTL_Shield_Compute"});
    EXPECT_EQ(h.text("lbltl_zo"), "168.45 ohms");
    EXPECT_EQ(h.text("lbltl_vf"), "0.80");
    EXPECT_EQ(h.text("lbltl_e"), "1.56");

    h.steps({"pick:gblt_linetype=#3", "set:edTL_pc_th=1.6", "set:edTL_PC_w=3", "click:btntl_micro_compute"});
    EXPECT_EQ(h.text("lbltl_zo"), "64.88 ohms") << "no board chosen: Er 2.5";
    EXPECT_EQ(h.text("lbltl_vf"), "0.70");
    EXPECT_EQ(h.text("lbltl_e"), "2.50");
    h.steps({"check:RadioButton1", "click:btntl_micro_compute"});
    EXPECT_EQ(h.text("lbltl_zo"), "47.91 ohms");
    EXPECT_EQ(h.text("lbltl_vf"), "0.53");
    EXPECT_EQ(h.text("lbltl_e"), "4.80");
    h.steps({"check:RadioButton2", "click:btntl_micro_compute"});
    EXPECT_EQ(h.text("lbltl_zo"), "64.88 ohms");
    EXPECT_TRUE(h.messages().empty());
}

TEST(LineImpedancePanel, ANewPanelForgetsTheBoard)
{
    {
        PanelHarness h(QStringLiteral("Transmission Line Impedance"));
        h.steps({"pick:gblt_linetype=#3", "check:RadioButton1"});
    }
    PanelHarness h(QStringLiteral("Transmission Line Impedance"));
    h.steps({"pick:gblt_linetype=#3", "set:edTL_pc_th=1.6", "set:edTL_PC_w=3", "click:btntl_micro_compute"});
    EXPECT_FALSE(h.control("RadioButton1").value("checked").toBool());
    EXPECT_EQ(h.text("lbltl_zo"), "64.88 ohms");
}

TEST(LineImpedancePanel, BadEntriesAreReportedInOrderAndLeaveTheResults)
{
    struct Row {
        int type;
        std::vector<const char*> steps;
        const char* button;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {0, {"set:edTL_coax_id=a", "set:edTL_coax_od=b"}, "btnTL_coax_compute",
         "Inner Diameter is not a numerical value, try again", "edTL_coax_id"},
        {0, {"set:edTL_coax_id=1", "set:edTL_coax_od="}, "btnTL_coax_compute",
         "Outer Diameter is not a numerical value, try again", "edTL_coax_od"},
        {0, {"set:edTL_coax_id=3", "set:edTL_coax_od=1"}, "btnTL_coax_compute",
         "Outer Diameter must be larger than the Inner Diameter, try again", "edTL_coax_od"},
        {1, {"set:edTL_par_dia=", "set:edTL_par_space=x"}, "btntl_parallel_compute",
         "Diameter is not a numerical value, try again", "edTL_par_dia"},
        {1, {"set:edTL_par_dia=1", "set:edTL_par_space=x"}, "btntl_parallel_compute",
         "Spacing is not a numerical value, try again", "edTL_par_space"},
        {1, {"set:edTL_par_dia=1", "set:edTL_par_space=0.5"}, "btntl_parallel_compute",
         "Spacing must be greater than the conductor diameter, try again", "edTL_par_space"},
        {2, {"set:edTL_sh_id=x", "set:edTL_sh_od=x", "set:edTL_sh_sp=x"}, "btnTL_Shield_Compute",
         "Inner diameter is not a numerical value, try again", "edTL_sh_id"},
        {2, {"set:edTL_sh_id=1", "set:edTL_sh_od=x", "set:edTL_sh_sp=x"}, "btnTL_Shield_Compute",
         "Outer diameter is not a numerical value, try again", "edTL_sh_od"},
        {2, {"set:edTL_sh_id=1", "set:edTL_sh_od=10", "set:edTL_sh_sp=x"}, "btnTL_Shield_Compute",
         "Spacing is not a numerical value, try again", "edTL_sh_sp"},
        {2, {"set:edTL_sh_id=0", "set:edTL_sh_od=10", "set:edTL_sh_sp=4"}, "btnTL_Shield_Compute",
         "Inner diameter must be greater than zero, try again", "edTL_sh_id"},
        {3, {"set:edTL_pc_th=x", "set:edTL_PC_w=x"}, "btntl_micro_compute",
         "Thickness is not a numerical value, try again", "edTL_pc_th"},
        {3, {"set:edTL_pc_th=1.6", "set:edTL_PC_w=1e999"}, "btntl_micro_compute",
         "Width is not a numerical value, try again", "edTL_PC_w"},
        {3, {"set:edTL_pc_th=1.6", "set:edTL_PC_w=0"}, "btntl_micro_compute",
         "Width must be greater than zero, try again", "edTL_PC_w"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Transmission Line Impedance"));
        h.step(QStringLiteral("pick:gblt_linetype=#%1").arg(row.type));
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        h.step(QStringLiteral("click:%1").arg(QString::fromLatin1(row.button)));
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), row.focus) << row.message;
        EXPECT_EQ(h.text("lbltl_zo"), "00") << row.message;
        EXPECT_EQ(h.text("lbltl_vf"), "00") << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
    }
}

TEST(LineImpedancePanel, ExtremeDimensionsNeverShowNonFiniteValues)
{
    const char* values[] = {"4.9e-324", "1e-300", "1", "1e300", "1.7e308"};
    for (const char* a : values)
        for (const char* b : values) {
            PanelHarness h(QStringLiteral("Transmission Line Impedance"));
            h.steps({"pick:gblt_linetype=#3"});
            h.step(QStringLiteral("set:edTL_pc_th=%1").arg(a));
            h.step(QStringLiteral("set:edTL_PC_w=%1").arg(b));
            h.step("click:btntl_micro_compute");
            h.steps({"pick:gblt_linetype=#0"});
            h.step(QStringLiteral("set:edTL_coax_id=%1").arg(a));
            h.step(QStringLiteral("set:edTL_coax_od=%1").arg(b));
            h.step("click:btnTL_coax_compute");
            const QString t = h.text("lbltl_zo").toLower();
            EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << a << " " << b << ": " << t.toStdString();
            EXPECT_TRUE(h.errors().empty()) << a << " " << b << ": " << h.errors().front().toStdString();
        }
}

TEST(CustomLinePanel, SpacingForTheDefaultTubing)
{
    PanelHarness h(QStringLiteral("Custom Transmission Lines"));
    EXPECT_EQ(h.control("rgctl_user").value("index").toInt(), 0);
    EXPECT_EQ(h.text("lblCTL_sp"), "000");
    EXPECT_FALSE(visible(h, "edCTL_di"));
    EXPECT_FALSE(visible(h, "lblctl_dia"));
    h.steps({"set:edCTL_zo=300", "click:btnCompute"});
    EXPECT_EQ(h.text("lblCTL_zo"), "300.00 ohms");
    EXPECT_EQ(h.text("lblCTL_di"), "0.2500 in");
    EXPECT_EQ(h.text("lblCTL_sp"), "1.53 in");
    h.steps({"pick:rgctl_user=No. 12 wire", "click:btnCompute"});
    EXPECT_EQ(h.text("lblCTL_di"), "0.0800 in");
    EXPECT_EQ(h.text("lblCTL_sp"), "0.49 in");
    EXPECT_TRUE(h.messages().empty());
}

TEST(CustomLinePanel, OtherTakesTheTypedDiameterWhenTheFieldIsLeft)
{
    PanelHarness h(QStringLiteral("Custom Transmission Lines"));
    h.steps({"set:edCTL_zo=300", "pick:rgctl_user=#1", "pick:rgctl_user=Other"});
    EXPECT_TRUE(visible(h, "edCTL_di"));
    EXPECT_TRUE(visible(h, "lblctl_dia"));
    EXPECT_EQ(h.focus(), "edCTL_di");
    h.steps({"set:edCTL_di=0.102", "click:btnCompute"});
    EXPECT_EQ(h.text("lblCTL_di"), "0.1020 in");
    EXPECT_TRUE(h.messages().empty());

    // Another conductor type hides the field and, hidden, it says nothing.
    h.steps({"set:edCTL_di=", "pick:rgctl_user=#0"});
    EXPECT_EQ(h.messages(), std::vector<QString>{"User diameter is not a numerical value, try again"});
    EXPECT_FALSE(visible(h, "edCTL_di"));
}

TEST(CustomLinePanel, AnEmptyDiameterIsRefusedAndThePreviousOneUsed)
{
    PanelHarness h(QStringLiteral("Custom Transmission Lines"));
    h.steps({"set:edCTL_zo=300", "pick:rgctl_user=#1", "pick:rgctl_user=Other", "leave"});
    EXPECT_EQ(h.messages(), std::vector<QString>{"User diameter is not a numerical value, try again"});
    EXPECT_EQ(h.focus(), "edCTL_di");
    h.step("click:btnCompute");
    EXPECT_EQ(h.text("lblCTL_di"), "0.5000 in");
    EXPECT_EQ(h.text("lblCTL_sp"), "3.05 in");
}

TEST(CustomLinePanel, RefusalsKeepTheResults)
{
    struct Row {
        std::vector<const char*> steps;
        const char* message;
        const char* focus;
    };
    const Row rows[] = {
        {{"set:edCTL_zo=300 ohms"}, "Impedance is not a numerical value, try again", "edCTL_zo"},
        {{"set:edCTL_zo=50"},
         "Impedance is too low for an open-wire line: the spacing would not exceed the conductor diameter, try again",
         "edCTL_zo"},
        {{"set:edCTL_zo=100000"}, "Impedance is too high to compute a spacing, try again", "edCTL_zo"},
        {{"pick:rgctl_user=Other", "set:edCTL_di=0"}, "User diameter must be greater than zero, try again",
         "edCTL_di"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Custom Transmission Lines"));
        h.steps({"set:edCTL_zo=300", "click:btnCompute"});
        for (const char* s : row.steps)
            h.step(QString::fromUtf8(s));
        h.step("click:btnCompute");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), row.focus) << row.message;
        EXPECT_EQ(h.text("lblCTL_sp"), "1.53 in") << row.message;
        EXPECT_EQ(h.text("lblCTL_zo"), "300.00 ohms") << row.message;
    }
}

TEST(CustomLinePanel, ANewPanelStartsWithQuarterInchTubing)
{
    {
        PanelHarness h(QStringLiteral("Custom Transmission Lines"));
        h.steps({"pick:rgctl_user=#2"});
    }
    PanelHarness h(QStringLiteral("Custom Transmission Lines"));
    h.steps({"set:edCTL_zo=300", "click:btnCompute"});
    EXPECT_EQ(h.text("lblCTL_di"), "0.2500 in");
}

} // namespace
