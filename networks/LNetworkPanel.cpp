#include "LNetworkPanel.h"

#include "app/NumberText.h"
#include "app/Picture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString description(lnetwork::Topology topology)
{
    return QStringLiteral("Computes the reactance, capaitance, and inductance needed to match the input impedance (R1) "
                          "to the output impedance (R2), where %1")
        .arg(topology == lnetwork::Topology::Inverted ? QStringLiteral("R1 > R2.") : QStringLiteral("R1 < R2."));
}

} // namespace

TLNetworkPanel::TLNetworkPanel(QWidget* owner, lnetwork::Topology topology, const LNetworkNames& names,
                               const QString& picture)
    : TUserPanel(owner)
    , topology_(topology)
{
    const auto n = [](const char* s) { return QString::fromLatin1(s); };
    edR1 = makeEdit(n(names.r1));
    edR2 = makeEdit(n(names.r2));
    edFreq = makeEdit(n(names.freq));
    btnCompute = new QPushButton(QStringLiteral("Compute"), this);
    btnCompute->setObjectName(n(names.compute));
    lblXL = resultLabel(n(names.xl));
    lblXC1 = resultLabel(n(names.xc1));
    lblL = resultLabel(n(names.l));
    lblC1 = resultLabel(n(names.c1));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    int row = addCaptionedRows(
        grid, 0, {{"R1, input Z in ohms", edR1}, {"R2, output Z in ohms", edR2}, {"Frequency (Mhz)", edFreq}},
        Qt::AlignRight);
    grid->addWidget(btnCompute, row++, 1);
    grid->setRowMinimumHeight(row++, 12);
    row = addCaptionedRows(grid, row,
                           {{"Inductive Reactance (XL):", lblXL}, {"Capacitive reactance (XC1):", lblXC1},
                            {"L:", lblL}, {"C1:", lblC1}},
                           Qt::AlignRight);
    grid->setRowStretch(row, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(grid);
    body->addSpacing(24);
    body->addWidget(new Picture(QStringLiteral("imgSchematic"), picture, this), 1);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 16, 20, 16);
    v->addWidget(addDescription(description(topology)));
    v->addSpacing(12);
    v->addLayout(body, 1);

    onClick(btnCompute, [this] { computeClick(); });
}

void TLNetworkPanel::computeClick()
{
    lnetwork::Input in;
    if (!readNumber(edR1, QStringLiteral("Impednace R1 is not a numerical value, try again"), in.r1)
        || !readNumber(edR2, QStringLiteral("Impednace R2 is not a numerical value, try again"), in.r2)
        || !readNumber(edFreq, QStringLiteral("Frequency is not a numerical value, try again"), in.freqMHz))
        return;

    const auto result = calculate([&] { return lnetwork::compute(topology_, in); }, {edR1, edR2, edFreq});
    if (!result)
        return;
    const lnetwork::Values& v = *result;
    // Every text is made before any label changes, so an error leaves all four as they were.
    const QString c1 = numtext::fixed(v.capacitancePF, 2) + QStringLiteral(" pf");
    const QString l = numtext::fixed(v.inductanceUH, 2) + QStringLiteral(" uh");
    const QString xc1 = numtext::fixed(v.xc1, 2) + QStringLiteral(" ohms");
    const QString xl = numtext::fixed(v.xl, 2) + QStringLiteral(" ohms");
    lblC1->setText(c1);
    lblL->setText(l);
    lblXC1->setText(xc1);
    lblXL->setText(xl);
}
