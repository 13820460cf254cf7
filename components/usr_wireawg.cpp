/*
 * Builds a panel that shows the stored data of one wire gauge and works out the voltage drop along
 * a length of it. The gauge list is filled from the calculator database while the panel is built.
 * Choosing a gauge looks up its record, fills the data labels and keeps its resistance and current
 * ratings in ohmsPer1000ft_ and ampacity_. Compute combines those kept numbers with the typed
 * voltage, current and length, so its group stays disabled until a gauge has been found.
 */
#include "usr_wireawg.h"

#include "CalculatorTables.h"
#include "NumberText.h"
#include "RadioGroup.h"
#include "UiServices.h"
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

// Creates the widgets, lays them out, then fills the list and connects the handlers last, so
// neither handler can run before the widgets it touches exist.
TUserWireAWG::TUserWireAWG(QWidget* owner)
    : TUserPanel(owner)
{
    // Sets cboWireAWG, which the list filling and the connection at the end rely on.
    QGroupBox* select = listGroup(QStringLiteral("Select Wire Size"), QStringLiteral("rgWireAWG"), cboWireAWG,
                                  QStringLiteral("cboWireAWG"));

    auto* specs = new QGroupBox(QStringLiteral("Wire Specifications"), this);
    specs->setObjectName(QStringLiteral("gbWireSpecs"));
    // Each value starts as a single space and gets its text from cboWireAWGSelect.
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
    // With gbCalc as parent, the entries follow the group when it is enabled or disabled.
    const auto edit = [this](const char* name) {
        QLineEdit* e = makeEdit(QString::fromLatin1(name));
        e->setParent(gbCalc);
        return e;
    };
    edawg_V = edit("edawg_V");
    edawg_I = edit("edawg_I");
    edawg_L = edit("edawg_L");
    // The captions must keep the order of LengthUnit, because the button index is converted to and
    // from that enum by a plain cast.
    rgawg_uom = new RadioGroup(QStringLiteral("rgawg_uom"), QStringLiteral("Units"),
                               {QStringLiteral("Meters"), QStringLiteral("CM"), QStringLiteral("MM"),
                                QStringLiteral("Inches"), QStringLiteral("Feet")},
                               gbCalc);
    rgawg_uom->setItemIndex(int(LengthUnit::Feet));
    btnawg_compute = new QPushButton(QStringLiteral("Compute"), gbCalc);
    btnawg_compute->setObjectName(QStringLiteral("btnawg_compute"));
    lblAWG_drop = bold(resultLabel(QStringLiteral("lblAWG_drop"), QStringLiteral("0")));
    lblawg_vload = bold(resultLabel(QStringLiteral("lblawg_vload"), QStringLiteral("0")));
    lblawg_warning = resultLabel(QStringLiteral("lblawg_warning"));
    // Lifts whatever width limit the label came with, so that a long warning can use the full
    // width before it wraps.
    lblawg_warning->setMaximumWidth(QWIDGETSIZE_MAX);
    lblawg_warning->setWordWrap(true);
    lblawg_warning->setStyleSheet(QStringLiteral("color: #b00000;"));
    QLabel* note = captionLabel(QStringLiteral("The drop is along one conductor of the length entered: for a two-wire "
                                               "run, enter the length there and back."),
                                QStringLiteral("lblawg_note"));
    note->setWordWrap(true);
    // Room for the wrapped lines up front: the group does not grow when a
    // warning appears, so the entries above keep their height.
    note->setMinimumHeight(2 * note->fontMetrics().lineSpacing());
    // Four lines, because two warnings can appear at once and each may wrap.
    lblawg_warning->setMinimumHeight(4 * lblawg_warning->fontMetrics().lineSpacing());
    lblawg_warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QGridLayout* entries = formGrid();
    // The returned row is where the next widget goes: the three entries take rows 0 to 2, the
    // button row 3, and the results start at row 4.
    int row = addCaptionedRows(entries, 0,
                               {{"Source Voltage", edawg_V}, {"Load Current (Amps)", edawg_I}, {"Wire Length", edawg_L}},
                               Qt::AlignRight);
    entries->addWidget(btnawg_compute, row++, 1);
    row = addCaptionedRows(entries, row, {{"Voltage Drop:", lblAWG_drop}, {"Voltage at Load:", lblawg_vload}},
                           Qt::AlignRight);
    auto* top = new QHBoxLayout;
    top->addLayout(entries, 1);
    top->addWidget(rgawg_uom, 0, Qt::AlignTop);
    auto* calc = new QVBoxLayout(gbCalc);
    calc->addLayout(top);
    calc->addWidget(lblawg_warning);
    calc->addWidget(note);
    // ohmsPer1000ft_ is still 0 here, so there is nothing to compute with until cboWireAWGSelect
    // enables the group.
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

    // The database opens here at its first use; one that cannot be read
    // is reported once and leaves the list empty.
    guarded([this] { cboWireAWG->addItems(calculatordb::keys(calculatordb::Table::Wire)); });
    // Adding items to an empty combo box selects the first one. Clearing that keeps the list from
    // showing a gauge while the data labels are still blank.
    cboWireAWG->setCurrentIndex(-1);
    // This signal comes only from a user's choice, so setting the index in code does not run the
    // handler.
    on(cboWireAWG, &QComboBox::activated, [this] { cboWireAWGSelect(); });
    onClick(btnawg_compute, [this] { btnawg_computeClick(); });
}

// Replaces the labels and the kept numbers together, also when no record is found, so that Compute
// cannot use the resistance of an earlier gauge.
void TUserWireAWG::cboWireAWGSelect()
{
    const std::optional<calculatordb::WireGauge> found = calculatordb::wireGauge(cboWireAWG->currentText());
    // No such gauge: every label empty, as an empty record shows.
    const calculatordb::WireGauge gauge = found.value_or(calculatordb::WireGauge{});
    // textWith adds the unit only to a stored text: "0.05" becomes "0.05 in", while an empty one
    // stays empty. The last two columns are plain text that already carries its unit.
    const std::pair<QLabel*, QString> shown[] = {
        {lblawg_dia_in, gauge.diameterInches.textWith(" in")},
        {lblawg_dia_mm, gauge.diameterMm.textWith(" mm")},
        {lblawg_mm2, gauge.crossSectionMm2.textWith(" mm²")},
        {lblawg_ohmsft, gauge.ohmsPer1000ft.textWith(" ohms")},
        {lblawg_ohmsmt, gauge.ohmsPerKm.textWith(" ohms")},
        {lblawg_ampsW, gauge.ampsChassisWiring.textWith(" A")},
        {lblawg_ampsT, gauge.ampsPowerTransmission.textWith(" A")},
        {lblawg_freq, gauge.skinDepthFrequency},
        {lblawg_force, gauge.breakingForce},
    };
    for (const auto& [label, text] : shown)
        label->setText(text);
    // A figure that is empty or not a number counts as 0 here, while its label still shows the
    // stored text.
    ohmsPer1000ft_ = double(gauge.ohmsPer1000ft.value.value_or(0));
    ampacity_ = {double(gauge.ampsChassisWiring.value.value_or(0)),
                 double(gauge.ampsPowerTransmission.value.value_or(0))};
    gbCalc->setEnabled(cboWireAWG->currentIndex() >= 0 && found);
}

// Reads the entries, computes the drop with the kept resistance, gathers the warnings and shows
// everything in one call at the end.
void TUserWireAWG::btnawg_computeClick()
{
    double volts = 0, amps = 0, length = 0;
    // The tests stop at the first entry that cannot be read, so the later ones are not tried and
    // the labels are not reached.
    if (!readNumber(edawg_V, QStringLiteral("Source voltage is not a numerical value, try again"), volts)
        || !readNumber(edawg_I, QStringLiteral("Load current is not a numerical value, try again"), amps)
        || !readNumber(edawg_L, QStringLiteral("Wire length is not a numerical value, try again"), length))
        return;
    const auto unit = LengthUnit(rgawg_uom->itemIndex());
    // Takes the calculation, a lookup from a Field to its entry box, and a step that puts the
    // results back to "0" and clears the warning. An empty result ends the handler below.
    const auto drop = calculate(
        [&] { return wiregauge::voltageDrop(volts, amps, length, unit, ohmsPer1000ft_); },
        [this](Field f) -> QLineEdit* {
            switch (f) {
            case Field::Voltage:
                return edawg_V;
            case Field::Current:
                return edawg_I;
            case Field::Length:
                return edawg_L;
            }
            // Reached only by a value that matches no case above. The lambda spells out its return
            // type because nullptr and QLineEdit* would otherwise deduce different types.
            return nullptr;
        },
        [this] {
            showResults({{lblAWG_drop, QStringLiteral("0")}, {lblawg_vload, QStringLiteral("0")},
                         {lblawg_warning, QString()}});
        });
    if (!drop)
        return;
    const QString current = numtext::general(amps) + QStringLiteral(" A");
    QStringList warnings;
    // Independent of the rating check that follows, so both warnings can appear for one
    // computation.
    if (drop->exceedsSupply)
        warnings << QStringLiteral("The drop exceeds the source voltage: %1 cannot flow through this length of "
                                   "this gauge.")
                        .arg(current);
    // The ratings were stored with chassis wiring first and power transmission second. The
    // warnings quote the label texts, which already end in " A".
    switch (wiregauge::loadOf(amps, ampacity_)) {
    case wiregauge::Load::AboveWiringRating:
        warnings << QStringLiteral("Warning: %1 is more than this gauge carries even as chassis wiring (%2).")
                        .arg(current, lblawg_ampsW->text());
        break;
    case wiregauge::Load::AbovePowerRating:
        warnings << QStringLiteral("Warning: %1 is more than this gauge's power transmission rating (%2); only "
                                   "short chassis wiring takes it.")
                        .arg(current, lblawg_ampsT->text());
        break;
    case wiregauge::Load::Within:
        break;
    }
    // The drop is shown even when it exceeds the source voltage; only the voltage at the load then
    // reads "none". With no warnings the joined text is empty, which clears an earlier warning.
    showResults({{lblAWG_drop, numtext::withUnit(drop->drop, 2, QStringLiteral(" Volts"))},
                 {lblawg_vload, drop->exceedsSupply ? QStringLiteral("none")
                                                    : numtext::withUnit(drop->atLoad, 2, QStringLiteral(" Volts"))},
                 {lblawg_warning, warnings.join(u'\n')}});
}
