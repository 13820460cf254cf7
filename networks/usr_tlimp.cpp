#include "usr_tlimp.h"

#include "NumberText.h"
#include "RadioGroup.h"
#include "ShownWidth.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A coax line with no dielectric chosen yet.
constexpr double kCoaxLineVelocityFactor = 0.80;
// Velocity factors of the "Coax Type" dielectrics.
constexpr double kCoaxVelocityFactors[] = {0.80, 0.66, 0.70, 0.86, 1.0};
constexpr double kGlassEpoxyEr = 4.8;
constexpr double kTeflonGlassEr = 2.5;

} // namespace

QGridLayout* TUserTLImp::entryGrid(std::initializer_list<std::pair<const char*, QWidget*>> rows, bool unitsNote,
                                   QPushButton* button)
{
    QGridLayout* grid = formGrid();
    int row = addCaptionedRows(grid, 0, rows);
    if (unitsNote)
        grid->addWidget(captionLabel(QStringLiteral("Dimensions must be same units")), row++, 0, 1, 2);
    grid->addWidget(button, row++, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    return grid;
}

QGroupBox* TUserTLImp::inputGroup(const char* name, const char* caption)
{
    auto* g = new QGroupBox(QString::fromLatin1(caption), this);
    g->setObjectName(QString::fromLatin1(name));
    g->hide();
    return g;
}

QPushButton* TUserTLImp::computeButton(const char* name)
{
    auto* b = new QPushButton(QStringLiteral("Compute"), this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

TUserTLImp::TUserTLImp(QWidget* owner)
    : TUserPanel(owner)
{
    gblt_linetype = new RadioGroup(QStringLiteral("gblt_linetype"), QStringLiteral("Transmission Line Type"),
                                   {QStringLiteral("Two-conductor coax cable"),
                                    QStringLiteral("Parallel feeders (open wire)"),
                                    QStringLiteral("Shielded parallel conductor"),
                                    QStringLiteral("Microstrip (PC) Parallel Line")},
                                   this);

    lbltl_zo = resultLabel(QStringLiteral("lbltl_zo"), QStringLiteral("00"));
    lbltl_vf = resultLabel(QStringLiteral("lbltl_vf"), QStringLiteral("00"));
    lbltl_e = resultLabel(QStringLiteral("lbltl_e"), QStringLiteral("00"));
    QGridLayout* resultGrid = formGrid();
    resultGrid->setVerticalSpacing(10);
    addCaptionedRows(resultGrid, 0,
                     {{"Impedance (Zo):", lbltl_zo},
                      {"Velocity Factor (Vf):", lbltl_vf},
                      {"Dielectric Constant (E):", lbltl_e}});
    QFont bold = lbltl_zo->font();
    bold.setBold(true);
    for (QLabel* l : {lbltl_zo, lbltl_vf, lbltl_e})
        l->setFont(bold);
    shownwidth::reserve(lbltl_zo, shownwidth::widest(2, QStringLiteral(" ohms")));

    // Coax.
    gbcoax = inputGroup("gbcoax", "User Input -- Coax");
    RadioGroup3 = new RadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("Coax Type"),
                                 {QStringLiteral("Foam Polyethylene"), QStringLiteral("Regular Polyethylene"),
                                  QStringLiteral("Teflon"), QStringLiteral("Air-Spaced Polyethylene"),
                                  QStringLiteral("Air Insulated")},
                                 this);
    edTL_coax_id = makeEdit(QStringLiteral("edTL_coax_id"));
    edTL_coax_od = makeEdit(QStringLiteral("edTL_coax_od"));
    btnTL_coax_compute = computeButton("btnTL_coax_compute");
    auto* coax = new QHBoxLayout(gbcoax);
    coax->addWidget(RadioGroup3);
    coax->addSpacing(16);
    coax->addLayout(entryGrid({{"Inside Diameter", edTL_coax_id}, {"Ouside Diameter", edTL_coax_od}}, true,
                              btnTL_coax_compute),
                    1);

    // Parallel feeders.
    gbparallel = inputGroup("gbparallel", "User Input -- Parallel Feeders");
    edTL_par_dia = makeEdit(QStringLiteral("edTL_par_dia"));
    edTL_par_space = makeEdit(QStringLiteral("edTL_par_space"));
    btntl_parallel_compute = computeButton("btntl_parallel_compute");
    gbparallel->setLayout(entryGrid({{"Conductor Diameter", edTL_par_dia}, {"Conductor Spacing", edTL_par_space}},
                                    true, btntl_parallel_compute));

    // Shielded pair.
    gbSheild = inputGroup("gbSheild", "User Input -- Shielded");
    edTL_sh_id = makeEdit(QStringLiteral("edTL_sh_id"));
    edTL_sh_od = makeEdit(QStringLiteral("edTL_sh_od"));
    edTL_sh_sp = makeEdit(QStringLiteral("edTL_sh_sp"));
    btnTL_Shield_Compute = computeButton("btnTL_Shield_Compute");
    gbSheild->setLayout(entryGrid({{"Inner Conductor Diameter", edTL_sh_id},
                                   {"Outer Shield Diameter", edTL_sh_od},
                                   {"Conductor Spacing", edTL_sh_sp}},
                                  true, btnTL_Shield_Compute));

    // Microstrip: the board's material above its dimensions.
    gbmicro = inputGroup("gbmicro", "User Input -- Microstrip (PC)");
    RadioButton1 = new QRadioButton(QStringLiteral("Glass Epoxy"), gbmicro);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Teflon-loaded Glass"), gbmicro);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    edTL_pc_th = makeEdit(QStringLiteral("edTL_pc_th"));
    edTL_PC_w = makeEdit(QStringLiteral("edTL_PC_w"));
    btntl_micro_compute = computeButton("btntl_micro_compute");
    auto* boards = new QHBoxLayout;
    boards->addWidget(RadioButton1);
    boards->addSpacing(16);
    boards->addWidget(RadioButton2);
    boards->addStretch(1);
    auto* micro = new QVBoxLayout(gbmicro);
    micro->addLayout(boards);
    micro->addSpacing(6);
    micro->addLayout(entryGrid({{"Board Thickness", edTL_pc_th}, {"Conductor Width", edTL_PC_w}}, false,
                               btntl_micro_compute),
                     1);

    // The four input groups take turns in one place.
    auto* place = new QGridLayout;
    for (QGroupBox* g : {gbcoax, gbparallel, gbSheild, gbmicro})
        place->addWidget(g, 0, 0);

    auto* top = new QHBoxLayout;
    top->addWidget(gblt_linetype);
    top->addSpacing(32);
    top->addLayout(resultGrid);
    top->addStretch(1);

    QVBoxLayout* v = panelLayout();
    v->setSpacing(16);
    v->addLayout(top);
    v->addLayout(place);
    v->addStretch(1);

    onPick(gblt_linetype, [this] { gblt_linetypeClick(); });
    onClick(btnTL_coax_compute, [this] { btnTL_coax_computeClick(); });
    onClick(btntl_parallel_compute, [this] { btntl_parallel_computeClick(); });
    onClick(btnTL_Shield_Compute, [this] { btnTL_Shield_ComputeClick(); });
    onClick(btntl_micro_compute, [this] { btntl_micro_computeClick(); });
}

void TUserTLImp::gblt_linetypeClick()
{
    const int i = gblt_linetype->itemIndex();
    if (i < 0)
        return;
    QGroupBox* const groups[] = {gbcoax, gbparallel, gbSheild, gbmicro};
    for (int k = 0; k < 4; ++k)
        groups[k]->setVisible(k == i);
}

double TUserTLImp::coaxVelocityFactor() const
{
    // Taken from what the panel shows when the button is pressed, so a type
    // chosen earlier and still checked is the one computed with.
    const int i = RadioGroup3->itemIndex();
    return i >= 0 ? kCoaxVelocityFactors[i] : kCoaxLineVelocityFactor;
}

double TUserTLImp::boardEr() const
{
    return RadioButton1->isChecked() ? kGlassEpoxyEr : kTeflonGlassEr;
}

void TUserTLImp::showLine(const lineimp::Values& v)
{
    showResults({{lbltl_zo, numtext::withUnit(v.zo, 2, QStringLiteral(" ohms"))},
                 {lbltl_vf, numtext::fixed(v.vf, 2)},
                 {lbltl_e, numtext::fixed(v.e, 2)}});
}

void TUserTLImp::clearLine()
{
    for (QLabel* l : {lbltl_zo, lbltl_vf, lbltl_e})
        l->setText(QStringLiteral("00"));
}

void TUserTLImp::btnTL_coax_computeClick()
{
    double id = 0;
    double od = 0;
    if (!readNumber(edTL_coax_id, QStringLiteral("Inner Diameter is not a numerical value, try again"), id)
        || !readNumber(edTL_coax_od, QStringLiteral("Outer Diameter is not a numerical value, try again"), od))
        return;
    const auto field = [this](lineimp::CoaxField f) {
        switch (f) {
        case lineimp::CoaxField::Inner:
            return edTL_coax_id;
        case lineimp::CoaxField::Outer:
            return edTL_coax_od;
        }
        return edTL_coax_id;
    };
    if (const auto v = calculate([&] { return lineimp::coax(id, od, coaxVelocityFactor()); }, field, [this] { clearLine(); }))
        showLine(*v);
}

void TUserTLImp::btntl_parallel_computeClick()
{
    double dia = 0;
    double space = 0;
    if (!readNumber(edTL_par_dia, QStringLiteral("Diameter is not a numerical value, try again"), dia)
        || !readNumber(edTL_par_space, QStringLiteral("Spacing is not a numerical value, try again"), space))
        return;
    const auto field = [this](lineimp::ParallelField f) {
        switch (f) {
        case lineimp::ParallelField::Diameter:
            return edTL_par_dia;
        case lineimp::ParallelField::Spacing:
            return edTL_par_space;
        }
        return edTL_par_dia;
    };
    if (const auto v = calculate([&] { return lineimp::parallel(dia, space); }, field, [this] { clearLine(); }))
        showLine(*v);
}

void TUserTLImp::btnTL_Shield_ComputeClick()
{
    double id = 0;
    double od = 0;
    double space = 0;
    if (!readNumber(edTL_sh_id, QStringLiteral("Inner diameter is not a numerical value, try again"), id)
        || !readNumber(edTL_sh_od, QStringLiteral("Outer diameter is not a numerical value, try again"), od)
        || !readNumber(edTL_sh_sp, QStringLiteral("Spacing is not a numerical value, try again"), space))
        return;
    const auto field = [this](lineimp::ShieldedField f) {
        switch (f) {
        case lineimp::ShieldedField::Inner:
            return edTL_sh_id;
        case lineimp::ShieldedField::Outer:
            return edTL_sh_od;
        case lineimp::ShieldedField::Spacing:
            return edTL_sh_sp;
        }
        return edTL_sh_id;
    };
    if (const auto v = calculate([&] { return lineimp::shielded(id, od, space); }, field, [this] { clearLine(); }))
        showLine(*v);
}

void TUserTLImp::btntl_micro_computeClick()
{
    double thickness = 0;
    double width = 0;
    if (!readNumber(edTL_pc_th, QStringLiteral("Thickness is not a numerical value, try again"), thickness)
        || !readNumber(edTL_PC_w, QStringLiteral("Width is not a numerical value, try again"), width))
        return;
    const auto field = [this](lineimp::MicrostripField f) {
        switch (f) {
        case lineimp::MicrostripField::Thickness:
            return edTL_pc_th;
        case lineimp::MicrostripField::Width:
            return edTL_PC_w;
        }
        return edTL_pc_th;
    };
    if (const auto v = calculate([&] { return lineimp::microstrip(thickness, width, boardEr()); }, field, [this] { clearLine(); }))
        showLine(*v);
}
