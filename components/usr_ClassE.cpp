#include "usr_ClassE.h"

#include "NumberText.h"
#include "Picture.h"
#include "ShownRange.h"
#include "UiServices.h"
#include "Units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using classe::Field;

namespace {

// Three decimals, and three significant digits in any case.
QString three(double value)
{
    return numtext::significant(value, 3);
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
    // Results of earlier entries never stand beside new ones.
    for (QLabel* l : {RL, TotalC, C1, C2, L2, C3, C4, C5, L3, L1})
        l->clear();

    // Read in this order; the first entry that is not a number is named and
    // the focus stays where it is.
    struct Entry {
        Field field;
        const char* name;
        double typed = 0; // in the unit beside the entry
    };
    Entry entries[] = {
        {Field::SupplyVoltage, "Supply Voltage"}, {Field::Power, "Power"}, {Field::SaturationVoltage, "Saturation Voltage"},
        {Field::Frequency, "Frequency"},          {Field::LoadedQ, "Loaded Q"}, {Field::Devices, "Number of devices"},
        {Field::Coss, "Device Coss"},             {Field::Rds, "Device Rds"},
    };
    for (Entry& e : entries)
        if (!numtext::tryToDouble(entry(e.field)->text(), e.typed)) {
            ui().message(QString::fromLatin1(e.name) + QStringLiteral(" is not a numerical value"));
            return;
        }
    const auto typed = [&entries](Field f) {
        for (const Entry& e : entries)
            if (e.field == f)
                return e.typed;
        return 0.0;
    };
    constexpr double pico = units::kPicofarad;
    constexpr double micro = units::kMicrohenry;
    const classe::Inputs in{.vcc = typed(Field::SupplyVoltage),
                            .power = typed(Field::Power),
                            .vsat = typed(Field::SaturationVoltage),
                            .frequency = typed(Field::Frequency) * units::kMHz,
                            .q = typed(Field::LoadedQ),
                            .devices = typed(Field::Devices),
                            .coss = typed(Field::Coss) * pico,
                            .rds = typed(Field::Rds)};

    const auto v = calculate(
        [&]() -> Outcome<classe::Values, Field> {
            for (const Entry& e : entries)
                if (auto outside = shownrange::firstEntryOutside<Field>({{e.typed, e.name, e.field}}))
                    return *outside;
            auto r = classe::design(in);
            if (!r.ok())
                return r;
            const classe::Values& d = r.value();
            // The load follows from the power, the rest from the frequency.
            if (auto outside = shownrange::firstResultOutside<Field>({{d.r, "Load Resistance", Field::Power},
                                                                      {d.totalC / pico, "Total C", Field::Frequency},
                                                                      {d.c1 / pico, "C1", Field::Frequency},
                                                                      {d.c2 / pico, "C2", Field::Frequency},
                                                                      {d.l2 / micro, "L2", Field::Frequency},
                                                                      {d.c3 / pico, "C3", Field::Frequency},
                                                                      {d.c4 / pico, "C4", Field::Frequency},
                                                                      {d.l3 / micro, "L3", Field::Frequency},
                                                                      {d.l1 / micro, "L1", Field::Frequency}}))
                return *outside;
            return r;
        },
        [this](Field f) { return entry(f); });
    if (!v)
        return;
    // The unit stands beside each value.
    showResults({{RL, three(v->r)},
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
