#include "usr_coax.h"

#include "CalculatorTables.h"
#include "CoaxDielectric.h"
#include "UiServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TUserCoax::TUserCoax(QWidget* owner)
    : TUserPanel(owner)
{
    QGroupBox* select = listGroup(QStringLiteral("Select Coax Type"), QStringLiteral("gbCoaxType"), cboCoaxType,
                                  QStringLiteral("cboCoaxType"));

    auto* data = new QGroupBox(QStringLiteral("Cable Data"), this);
    data->setObjectName(QStringLiteral("gbCoaxData"));
    const auto result = [this](const char* name) { return bold(resultLabel(QString::fromLatin1(name))); };
    lblcoax_ohms = result("lblcoax_ohms");
    lblcoax_diel = result("lblcoax_diel");
    lblcoax_vf = result("lblcoax_vf");
    lblcoax_pf = result("lblcoax_pf");
    lblcoax_od = result("lblcoax_od");
    lblcoax_db150 = result("lblcoax_db150");
    lblcoax_db400 = result("lblcoax_db400");
    lblcoax_volts = result("lblcoax_volts");
    lblcoax_shield = result("lblcoax_shield");
    QGridLayout* grid = formGrid(data);
    addCaptionedRows(grid, 0,
                     {{"Impedance (Ohms):", lblcoax_ohms},
                      {"Dielectric:", lblcoax_diel},
                      {"Veocity Factor:", lblcoax_vf},
                      {"Capacictance (pf):", lblcoax_pf},
                      {"Outside Diameter (in):", lblcoax_od},
                      {"Cable Loss 100 FT@150 Mhz (dB):", lblcoax_db150},
                      {"Cable Loss 100 FT@400 Mhz (dB):", lblcoax_db400},
                      {"Maximum Voltage:", lblcoax_volts},
                      {"Sheild Type:", lblcoax_shield}},
                     Qt::AlignRight);
    grid->setColumnStretch(1, 1);

    select->setFixedWidth(420);
    data->setFixedWidth(420);
    QVBoxLayout* v = panelLayout();
    v->addWidget(select);
    v->addSpacing(12);
    v->addWidget(data);
    v->addStretch(1);

    // The database opens here at its first use; one that cannot be read
    // is reported once and leaves the list empty.
    guarded([this] { cboCoaxType->addItems(calculatordb::keys(calculatordb::Table::Coax)); });
    cboCoaxType->setCurrentIndex(-1);
    on(cboCoaxType, &QComboBox::activated, [this] { cboCoaxTypeSelect(); });
}

void TUserCoax::cboCoaxTypeSelect()
{
    // No such cable: every label empty, as an empty record shows.
    const auto cable = calculatordb::coaxCable(cboCoaxType->currentText()).value_or(calculatordb::CoaxCable{});
    lblcoax_ohms->setText(cable.impedance.textWith(" ohms"));
    // A code the table does not know shows nothing, never the previous cable's dielectric.
    const std::string code = cable.dielectric.toStdString();
    const auto dielectric = coax::dielectricOf(code);
    lblcoax_diel->setText(dielectric ? QString::fromUtf8(dielectric->name) : QString());
    const QString& published = cable.velocityFactor.text;
    lblcoax_vf->setText(QString::fromStdString(coax::velocityFactorShown(published.toStdString(), code)));
    lblcoax_vf->setToolTip(published.isEmpty() ? QString() : cable.velocityFactorSource);
    lblcoax_pf->setText(cable.capacitance.textWith(" pF/ft"));
    lblcoax_od->setText(cable.outsideDiameter.textWith(" in"));
    lblcoax_db150->setText(cable.loss150MHz.textWith(" dB"));
    lblcoax_db400->setText(cable.loss400MHz.textWith(" dB"));
    lblcoax_volts->setText(cable.maximumVoltage);
    lblcoax_shield->setText(cable.shield);
}
