#include "usr_swr.h"

#include "SwrMath.h"

#include "NumberText.h"
#include "RadioGroup.h"
#include "ShownWidth.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct MeasureCaptions {
    const char* item;
    const char* first;
    const char* second;
};

// In the order of swr::Measure.
constexpr MeasureCaptions kMeasures[] = {
    {"Voltage on transmission line (Vmax/Vmin)", "Enter maximum line voltage Vmax", "Enter minimum line voltage Vmin"},
    {"Currents on transmission line (Imax/Imin)", "Enter maximum line current Imax", "Enter minimum line current Imin"},
    {"Forward and reverse power (Pf/Pr)", "Enter forward power in Watts Pf", "Enter reverse power in Watts Pr"},
    {"Line/Antenna (load) impeadences", "Enter the load impedance ZLoad", "Enter the Line Impedance ZLine"},
};

const QString kSwrLead = QStringLiteral("The SWR is ");
const QString kSwrUnit = QStringLiteral(":1");

} // namespace

TUserSWR::TUserSWR(QWidget* owner)
    : TUserPanel(owner)
{
    QStringList items;
    for (const auto& m : kMeasures)
        items << QString::fromUtf8(m.item);
    rgswr_type = new RadioGroup(QStringLiteral("rgswr_type"), QStringLiteral("Computation Type"), items, this);
    rgswr_type->setItemIndex(0);

    auto* input = new QGroupBox(QStringLiteral("User Input"), this);
    lblSWR_Vmax = captionLabel(QString::fromUtf8(kMeasures[0].first), QStringLiteral("lblSWR_Vmax"));
    lblswr_Vmin = captionLabel(QString::fromUtf8(kMeasures[0].second), QStringLiteral("lblswr_Vmin"));
    edswr_Vmax = makeEdit(QStringLiteral("edswr_Vmax"));
    edswr_Vmin = makeEdit(QStringLiteral("edswr_Vmin"));
    bnt_swr_calc = new QPushButton(QStringLiteral("Calculate"), this);
    bnt_swr_calc->setObjectName(QStringLiteral("bnt_swr_calc"));
    QGridLayout* grid = formGrid(input);
    grid->addWidget(lblSWR_Vmax, 0, 0);
    grid->addWidget(edswr_Vmax, 0, 1);
    grid->addWidget(lblswr_Vmin, 1, 0);
    grid->addWidget(edswr_Vmin, 1, 1);
    grid->addWidget(bnt_swr_calc, 2, 1);
    grid->setColumnStretch(2, 1);

    lblSWR = resultLabel(QStringLiteral("lblSWR"), QStringLiteral("SWR"));
    QFont big = lblSWR->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 2);
    lblSWR->setFont(big);
    shownwidth::reserve(lblSWR, kSwrLead + shownwidth::widest(2, kSwrUnit));

    QVBoxLayout* v = panelLayout();
    v->setSpacing(14);
    v->addWidget(addDescription(QStringLiteral(
        "Computes the standing wave ratio (SWR) of a transmission line and load from either: voltage, power, "
        "current or impeadence considerations.")));
    v->addWidget(rgswr_type);
    v->addWidget(input);
    v->addSpacing(12);
    v->addWidget(lblSWR);
    v->addStretch(1);

    onPick(rgswr_type, [this] { rgswr_typeClick(); });
    onClick(bnt_swr_calc, [this] { bnt_swr_calcClick(); });
}

void TUserSWR::rgswr_typeClick()
{
    const int i = rgswr_type->itemIndex();
    if (i < 0)
        return;
    lblSWR_Vmax->setText(QString::fromUtf8(kMeasures[i].first));
    lblswr_Vmin->setText(QString::fromUtf8(kMeasures[i].second));
}

void TUserSWR::bnt_swr_calcClick()
{
    double first = 0;
    double second = 0;
    if (!readNumber(edswr_Vmax, QStringLiteral("The Maximum value is not a numerical value, try again"), first)
        || !readNumber(edswr_Vmin, QStringLiteral("The Minimum value is not a numerical value, try again"), second))
        return;

    const auto field = [this](swr::Field f) {
        switch (f) {
        case swr::Field::First:
            return edswr_Vmax;
        case swr::Field::Second:
            return edswr_Vmin;
        }
        return edswr_Vmax;
    };
    const auto result = calculate([&] { return swr::compute(swr::Measure(rgswr_type->itemIndex()), first, second); },
                                  field, [this] { lblSWR->setText(QStringLiteral("SWR")); });
    if (result)
        lblSWR->setText(kSwrLead + numtext::withUnit(*result, 2, kSwrUnit));
}
