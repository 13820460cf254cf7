#include "usr_wireawg.h"

#include "CalculatorTables.h"
#include "NumberText.h"
#include "RadioGroup.h"
#include "WireGaugeMath.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using wiregauge::Field;
using wiregauge::LengthUnit;

TUserWireAWG::TUserWireAWG(QWidget* owner)
    : TUserPanel(owner)
{
    QGroupBox* select = listGroup(QStringLiteral("Select Wire Size"), QStringLiteral("rgWireAWG"), cboWireAWG,
                                  QStringLiteral("cboWireAWG"));

    auto* specs = new QGroupBox(QStringLiteral("Wire Specifications"), this);
    specs->setObjectName(QStringLiteral("gbWireSpecs"));
    const auto result = [this](const char* name) {
        return bold(resultLabel(QString::fromLatin1(name), QStringLiteral(" ")));
    };
    lblawg_dia_in = result("lblawg_dia_in");
    lblawg_dia_mm = result("lblawg_dia_mm");
    lblawg_mm2 = result("lblawg_mm2");
    lblawg_ohmsft = result("lblawg_ohmsft");
    lblawg_ohmsmt = result("lblawg_ohmsmt");
    lblawg_ampsW = result("lblawg_ampsW");
    lblawg_ampsT = result("lblawg_ampsT");
    lblawg_freq = result("lblawg_freq");
    lblawg_force = result("lblawg_force");
    QGridLayout* specGrid = formGrid(specs);
    addCaptionedRows(specGrid, 0,
                     {{"Diameter (in):", lblawg_dia_in},
                      {"Diameter (mm):", lblawg_dia_mm},
                      {"Cross Section (mm2):", lblawg_mm2},
                      {"Resistance/1000 FT:", lblawg_ohmsft},
                      {"Resistance/1000 M:", lblawg_ohmsmt},
                      {"Max Current/Wiring (AMPS):", lblawg_ampsW},
                      {"Max Current/Transmission (AMPS):", lblawg_ampsT},
                      {"Maximum Frequency:", lblawg_freq},
                      {"Breaking Force:", lblawg_force}},
                     Qt::AlignRight);
    specGrid->setColumnStretch(1, 1);

    gbCalc = new QGroupBox(QStringLiteral("Voltage Drop Calculator"), this);
    gbCalc->setObjectName(QStringLiteral("gbCalc"));
    const auto edit = [this](const char* name) {
        QLineEdit* e = makeEdit(QString::fromLatin1(name));
        e->setParent(gbCalc);
        return e;
    };
    edawg_V = edit("edawg_V");
    edawg_I = edit("edawg_I");
    edawg_L = edit("edawg_L");
    rgawg_uom = new RadioGroup(QStringLiteral("rgawg_uom"), QStringLiteral("Units"),
                               {QStringLiteral("Meters"), QStringLiteral("CM"), QStringLiteral("MM"),
                                QStringLiteral("Inches"), QStringLiteral("Feet")},
                               gbCalc);
    rgawg_uom->setItemIndex(int(LengthUnit::Feet));
    btnawg_compute = new QPushButton(QStringLiteral("Compute"), gbCalc);
    btnawg_compute->setObjectName(QStringLiteral("btnawg_compute"));
    lblAWG_drop = bold(resultLabel(QStringLiteral("lblAWG_drop"), QStringLiteral("0")));
    lblawg_vload = bold(resultLabel(QStringLiteral("lblawg_vload"), QStringLiteral("0")));

    QGridLayout* entries = formGrid();
    int row = addCaptionedRows(entries, 0,
                               {{"Source Voltage", edawg_V}, {"Load Current (Amps)", edawg_I}, {"Wire Length", edawg_L}},
                               Qt::AlignRight);
    entries->addWidget(btnawg_compute, row++, 1);
    row = addCaptionedRows(entries, row, {{"Voltage Drop:", lblAWG_drop}, {"Voltage at Load:", lblawg_vload}},
                           Qt::AlignRight);
    auto* calc = new QHBoxLayout(gbCalc);
    calc->addLayout(entries, 1);
    calc->addWidget(rgawg_uom, 0, Qt::AlignTop);
    gbCalc->setEnabled(false);

    auto* left = new QVBoxLayout;
    left->addWidget(select);
    left->addWidget(specs);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(gbCalc);
    right->addStretch(1);
    select->setFixedWidth(380);
    specs->setFixedWidth(380);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    columns->addLayout(left);
    columns->addLayout(right, 1);
    QVBoxLayout* v = panelLayout();
    v->addLayout(columns, 1);

    cboWireAWG->addItems(calculatordb::keys(calculatordb::Table::Wire));
    cboWireAWG->setCurrentIndex(-1);
    on(cboWireAWG, &QComboBox::activated, [this] { cboWireAWGSelect(); });
    onClick(btnawg_compute, [this] { btnawg_computeClick(); });
}

void TUserWireAWG::cboWireAWGSelect()
{
    const calculatordb::Row row = calculatordb::row(calculatordb::Table::Wire, cboWireAWG->currentText());
    const std::pair<QLabel*, const char*> shown[] = {
        {lblawg_dia_in, "Diameter_Inches"}, {lblawg_dia_mm, "Diameter_mm"}, {lblawg_mm2, "mm2"},
        {lblawg_ohmsft, "ohms_1000"},       {lblawg_ohmsmt, "ohms_km"},     {lblawg_ampsW, "amps_wiring"},
        {lblawg_ampsT, "amps_power"},       {lblawg_freq, "max_freq"},      {lblawg_force, "break_force"},
    };
    for (const auto& [label, column] : shown)
        label->setText(row.text(column));
    gbCalc->setEnabled(cboWireAWG->currentIndex() >= 0);
}

void TUserWireAWG::btnawg_computeClick()
{
    double volts = 0, amps = 0, length = 0;
    if (!readNumber(edawg_V, QStringLiteral("Source voltage is not a numerical value, try again"), volts)
        || !readNumber(edawg_I, QStringLiteral("Load current is not a numerical value, try again"), amps)
        || !readNumber(edawg_L, QStringLiteral("Wire length is not a numerical value, try again"), length))
        return;
    // The table ships its numbers with a decimal point; a comma locale reads them too.
    long double stored = 0;
    const double ohms = numtext::tryToExtendedPoint(lblawg_ohmsft->text(), stored)
        ? double(stored)
        : numtext::toDouble(lblawg_ohmsft->text());
    const auto unit = LengthUnit(rgawg_uom->itemIndex());
    const auto drop = calculate([&] { return wiregauge::voltageDrop(volts, amps, length, unit, ohms); },
                                [this](Field f) -> QLineEdit* {
                                    switch (f) {
                                    case Field::Voltage:
                                        return edawg_V;
                                    case Field::Current:
                                        return edawg_I;
                                    case Field::Length:
                                        return edawg_L;
                                    }
                                    return nullptr;
                                });
    if (drop)
        showResults({{lblAWG_drop, numtext::withUnit(drop->drop, 2, QStringLiteral(" Volts"))},
                     {lblawg_vload, numtext::withUnit(drop->atLoad, 2, QStringLiteral(" Volts"))}});
}
