#include "usr_ClassE.h"

#include "NumberText.h"
#include "Picture.h"
#include "UiServices.h"
#include "Units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using classe::Field;

namespace {

QString three(double value)
{
    return numtext::fixed(value, 3);
}

// A whole number as typed: blanks around, an optional sign, digits; a
// fraction or decimal point ("2.0") is not a count of devices.
bool toWholeNumber(const QString& text, long long& value)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!whole.match(text).hasMatch())
        return false;
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

TUserClassE::TUserClassE(QWidget* owner)
    : TUserPanel(owner)
{
    struct In {
        QLineEdit*& edit;
        const char* name;
        const char* caption;
        const char* unit;
    };
    const In inputs[] = {
        {txtPower, "txtPower", "Power Output", "Watts"},
        {txtSupplyVoltage, "txtSupplyVoltage", "Supplyt Voltage", "Volts"},
        {txtQ, "txtQ", "Loaded Q", ""},
        {txtSatVolt, "txtSatVolt", "Saturation Voltage", "Volts"},
        {txtRDS, "txtRDS", "Device Rds", "Ohms"},
        {txtFreq, "txtFreq", "Frequency", "MHz"},
        {txtCoss, "txtCoss", "Device Coss", "pF"},
        {txtNumDev, "txtNumDev", "Number of Devices", ""},
    };
    auto* inputBox = new QGroupBox(QStringLiteral("Design"), this);
    QGridLayout* inGrid = formGrid(inputBox);
    int row = 0;
    for (const In& in : inputs) {
        in.edit = makeEdit(QString::fromLatin1(in.name));
        inGrid->addWidget(captionLabel(QString::fromLatin1(in.caption)), row, 0, Qt::AlignRight);
        inGrid->addWidget(in.edit, row, 1);
        inGrid->addWidget(captionLabel(QString::fromLatin1(in.unit)), row++, 2);
    }
    btnCalc = new QPushButton(QStringLiteral("Calculate"), this);
    btnCalc->setObjectName(QStringLiteral("btnCalc"));
    inGrid->addWidget(btnCalc, row++, 1, Qt::AlignLeft);
    inGrid->setRowStretch(row, 1);

    struct Out {
        QLabel*& label;
        const char* name;
        const char* caption;
        const char* unit;
        const char* initial;
    };
    const Out results[] = {
        {RL, "RL", "Load Resistance", "Ohms", "0.0"},
        {TotalC, "TotalC", "Total C Required", "pF", "0.0"},
        {C1, "C1", "C1", "pF", "0.0"},
        {C2, "C2", "C2", "pF", "0.0"},
        {L2, "L2", "L2", "uH", "0.0"},
        {C3, "C3", "C3", "pF", "0.0"},
        {C4, "C4", "C4", "pF", "0.0"},
        {C5, "C5", "C5", "pF", "0.0"},
        {L3, "L3", "L3", "uH", "0.0"},
        {L1, "L1", "L1", "uH", "L1"},
    };
    auto* resultBox = new QGroupBox(QStringLiteral("Output network"), this);
    QGridLayout* outGrid = formGrid(resultBox);
    row = 0;
    for (const Out& out : results) {
        out.label = resultLabel(QString::fromLatin1(out.name), QString::fromLatin1(out.initial));
        outGrid->addWidget(captionLabel(QString::fromLatin1(out.caption)), row, 0, Qt::AlignRight);
        outGrid->addWidget(out.label, row, 1);
        outGrid->addWidget(captionLabel(QString::fromLatin1(out.unit)), row++, 2);
    }
    outGrid->setColumnStretch(3, 1);

    auto* image = new Picture(QStringLiteral("Image1"), QStringLiteral(":/pictures/classe.svg"), this);
    image->setMinimumHeight(220);

    auto* grids = new QHBoxLayout;
    grids->setSpacing(20);
    grids->addWidget(inputBox, 1);
    grids->addWidget(resultBox, 1);

    QVBoxLayout* v = panelLayout();
    v->setSpacing(12);
    v->addWidget(image, 2);
    v->addLayout(grids, 3);

    onClick(btnCalc, [this] { btnCalcClick(); });
}

QLineEdit* TUserClassE::entry(Field field) const
{
    switch (field) {
    case Field::SupplyVoltage: return txtSupplyVoltage;
    case Field::Power: return txtPower;
    case Field::SaturationVoltage: return txtSatVolt;
    case Field::Frequency: return txtFreq;
    case Field::LoadedQ: return txtQ;
    case Field::Devices: return txtNumDev;
    case Field::Coss: return txtCoss;
    case Field::Rds: return txtRDS;
    }
    return txtPower;
}

void TUserClassE::btnCalcClick()
{
    // Read in this order; the first entry that is not a number is named and
    // the focus stays where it is.
    const auto number = [](QLineEdit* edit, const char* message, double& value) {
        if (numtext::tryToDouble(edit->text(), value))
            return true;
        ui().message(QString::fromLatin1(message));
        return false;
    };
    classe::Inputs in;
    double mhz = 0;
    double pf = 0;
    if (!number(txtSupplyVoltage, "Supply Voltage is not a numerical value", in.vcc)
        || !number(txtPower, "Power is not a numerical value", in.power)
        || !number(txtSatVolt, "Saturation Voltage is not a numerical value", in.vsat)
        || !number(txtFreq, "Frequency is not a numerical value", mhz)
        || !number(txtQ, "Loaded Q is not a numerical value", in.q))
        return;
    if (!toWholeNumber(txtNumDev->text(), in.devices)) {
        ui().message(QStringLiteral("Number of devices is not a numerical value"));
        return;
    }
    if (!number(txtCoss, "Device Coss is not a numerical value", pf)
        || !number(txtRDS, "Device Rds is not a numerical value", in.rds))
        return;
    in.frequency = mhz * units::kMHz;
    in.coss = pf * units::kPicofarad;

    const auto v = calculate([&] { return classe::design(in); }, [this](Field f) { return entry(f); });
    if (!v)
        return;
    constexpr double pico = units::kPicofarad;
    constexpr double micro = units::kMicrohenry;
    showResults({{RL, three(v->r) + QStringLiteral(" Ω")},
                 {C1, three(v->c1 / pico)},
                 {C2, three(v->c2 / pico)},
                 {L2, three(v->l2 / micro)},
                 {L1, three(v->l1 / micro)},
                 {L3, three(v->l3 / micro)},
                 {C3, three(v->c3 / pico)},
                 {C4, three(v->c4 / pico)},
                 {C5, three(v->c5 / pico)},
                 {TotalC, three(v->totalC / pico)}});
}
