#include "MatchingNetworkPanel.h"

#include "app/NumberText.h"
#include "app/Picture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString TMatchingNetworkPanel::describe(const QString& where)
{
    return QStringLiteral("Computes the reactance, capaitance, and inductance needed to match the input impedance (R1) "
                          "to the output impedance (R2), where ")
        + where;
}

TMatchingNetworkPanel::TMatchingNetworkPanel(QWidget* owner, matching::Topology topology,
                                             const MatchingNetworkNames& names, const MatchingNetworkLook& look)
    : TUserPanel(owner)
    , topology_(topology)
{
    const auto n = [](const char* s) { return QString::fromLatin1(s); };
    edR1 = makeEdit(n(names.r1));
    edR2 = makeEdit(n(names.r2));
    edQ = makeEdit(n(names.q));
    edFreq = makeEdit(n(names.freq));
    btnCompute = new QPushButton(QStringLiteral("Compute"), this);
    btnCompute->setObjectName(n(names.compute));
    lblXL = resultLabel(n(names.xl), look.initial);
    lblXC1 = resultLabel(n(names.xc1), look.initial);
    lblXC2 = resultLabel(n(names.xc2), look.initial);
    lblL = resultLabel(n(names.l), look.initial);
    lblC1 = resultLabel(n(names.c1), look.initial);
    lblC2 = resultLabel(n(names.c2), look.initial);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    int row = addCaptionedRows(grid, 0,
                               {{"R1, input Z in ohms", edR1}, {"R2, output Z in ohms", edR2}, {"Value of Q", edQ},
                                {"Frequency (Mhz)", edFreq}},
                               Qt::AlignRight);
    grid->addWidget(btnCompute, row++, 1, Qt::AlignLeft);
    grid->setRowMinimumHeight(row++, 12);
    row = addCaptionedRows(grid, row,
                           {{"Inductive Reactance (XL):", lblXL}, {"Capacitive reactance (XC1):", lblXC1},
                            {"Capacitive reactance (XC2):", lblXC2}, {"L:", lblL}, {"C1:", lblC1}, {"C2:", lblC2}},
                           Qt::AlignRight);
    grid->setRowStretch(row, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(grid);
    body->addSpacing(24);
    body->addWidget(new Picture(QStringLiteral("imgSchematic"), look.picture, this), 1);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 16, 20, 16);
    v->addWidget(addDescription(look.description));
    v->addSpacing(12);
    v->addLayout(body, 1);

    onClick(btnCompute, [this] { computeClick(); });
}

bool TMatchingNetworkPanel::readValue(QLineEdit* field, const QString& message, long double& value)
{
    // The pi network keeps its entries in 80-bit precision and range.
    if (topology_ == matching::Topology::Pi)
        return readNumber(field, message, value);
    double d = 0;
    if (!readNumber(field, message, d))
        return false;
    value = d;
    return true;
}

void TMatchingNetworkPanel::computeClick()
{
    matching::Input in;
    if (!readValue(edR1, QStringLiteral("Impednace R1 is not a numerical value, try again"), in.r1)
        || !readValue(edR2, QStringLiteral("Impednace R2 is not a numerical value, try again"), in.r2)
        || !readValue(edFreq, QStringLiteral("Frequency is not a numerical value, try again"), in.freqMHz)
        || !readValue(edQ, QStringLiteral("Q is not a numerical value, try again"), in.q))
        return;

    const auto result = calculate([&] { return matching::compute(topology_, in); }, {edR1, edR2, edFreq, edQ});
    if (!result)
        return;
    const matching::Values& v = *result;
    // Every text is made before any label changes, so an error leaves all six as they were.
    const auto pf = [](double value) { return numtext::fixed(value, 2) + QStringLiteral(" pf"); };
    const auto ohms = [](double value) { return numtext::fixed(value, 2) + QStringLiteral(" ohms"); };
    const QString c1 = pf(v.c1PF);
    const QString c2 = pf(v.c2PF);
    const QString l = numtext::fixed(v.inductanceUH, 2) + QStringLiteral(" uh");
    const QString xc1 = ohms(v.xc1);
    const QString xc2 = ohms(v.xc2);
    const QString xl = ohms(v.xl);
    lblC1->setText(c1);
    lblC2->setText(c2);
    lblL->setText(l);
    lblXC1->setText(xc1);
    lblXC2->setText(xc2);
    lblXL->setText(xl);
}
