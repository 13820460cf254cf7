#include "usr_Cores.h"

#include "CalculatorTables.h"
#include "NumberText.h"
#include "Picture.h"
#include "UiServices.h"
#include "Units.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using toroid::Field;
using toroid::MatchField;

namespace {

constexpr long double kNanohenry = 1e-9L;

// Two decimals, and at least three significant digits for small values.
QString twoDecimals(long double value)
{
    return numtext::significant(double(value), 2);
}

// Wide enough for the longest value shown: twelve integer digits and two
// decimals, or thirteen decimals for three significant digits of 1e-9.
void fitLongestValue(QLineEdit* edit)
{
    const int text = edit->fontMetrics().horizontalAdvance(QStringLiteral("888888888888.88"));
    edit->setFixedWidth(text + 14);
}

} // namespace

TUserCores::TUserCores(QWidget* owner)
    : TUserPanel(owner)
{
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(buildCore());
    top->addWidget(buildCalculator1(), 1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->addWidget(buildNetwork(true), 1);
    bottom->addWidget(buildNetwork(false), 1);

    QVBoxLayout* v = panelLayout();
    v->setContentsMargins(12, 10, 12, 10);
    v->addLayout(top);
    v->addSpacing(6);
    v->addLayout(bottom, 1);

    for (Field f : {Field::Frequency, Field::Inductance, Field::Capacitance, Field::Reactance, Field::Turns})
        setQuantity(f, 0);
    const struct {
        Field field;
        const char* message;
    } exits[] = {
        {Field::Frequency, "Frequency is not a numerical value"},
        {Field::Inductance, "Inductor is not a numerical value"},
        {Field::Capacitance, "Capicator is not a numerical value"},
        {Field::Reactance, "Impedance is not a numerical value"},
        {Field::Turns, "Turns is not a numerical value"},
    };
    for (const auto& e : exits)
        onExit(quantity(e.field).edit, [this, e] { readQuantity(e.field, QString::fromLatin1(e.message)); });

    LoadCoreList();
    on(cboCores, &QComboBox::activated, [this] { ShowCore(cboCores->currentText()); });
    onClick(btnCalculate, [this] { btnCalculateClick(); });
    onClick(btnClear1, [this] { btnClear1Click(); });
    onClick(btnCalc_LC, [this] { btnCalc_LCClick(); });
    onClick(btnClear_LC, [this] { btnClear_LCClick(); });
}

QWidget* TUserCores::buildCore()
{
    auto* column = new QWidget(this);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);

    QGroupBox* select = listGroup(QStringLiteral("Select Core Type"), QStringLiteral("gbSelectCore"), cboCores,
                                  QStringLiteral("cboCores"));

    auto* specs = new QGroupBox(QStringLiteral("Core Specifications"), column);
    specs->setObjectName(QStringLiteral("gbCoreSpecs"));
    const auto text = [this](const char* name) {
        QLabel* l = bold(resultLabel(QString::fromLatin1(name)));
        l->setMinimumWidth(100);
        return l;
    };
    txtPN = text("txtPN");
    txtAL = text("txtAL");
    txtOD = text("txtOD");
    txtID = text("txtID");
    txtHT = text("txtHT");
    txtApp = text("txtApp");
    txtApp->setWordWrap(true);
    txtApp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtApp->setMinimumHeight(3 * txtApp->fontMetrics().lineSpacing());
    QGridLayout* grid = formGrid(specs);
    grid->setVerticalSpacing(4);
    const int row = addCaptionedRows(grid, 0,
                                     {{"Part Number:", txtPN},
                                      {"Permibility (AL):", txtAL},
                                      {"Outer Diameter (in/mm):", txtOD},
                                      {"Inner Diameter (in/mm):", txtID},
                                      {"Height (in/mm):", txtHT}},
                                     Qt::AlignRight);
    grid->addWidget(captionLabel(QStringLiteral("Typical Applicaitions")), row, 0, 1, 2);
    grid->addWidget(txtApp, row + 1, 0, 1, 2);

    v->addWidget(select);
    v->addWidget(specs);
    column->setFixedWidth(330);
    return column;
}

QWidget* TUserCores::buildCalculator1()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("gbCalculator1"));
    auto* v = new QVBoxLayout(group);
    lblType1 = bold(resultLabel(QStringLiteral("lblType1")));
    auto* heading = new QHBoxLayout;
    heading->setSpacing(0);
    heading->addWidget(bold(captionLabel(QStringLiteral("Freq/L/C/Z/Turns Calculator for   "))));
    heading->addWidget(lblType1, 1);
    v->addLayout(heading);

    const auto quantityEdit = [this, group](const char* name) {
        QLineEdit* e = makeEdit(QString::fromLatin1(name));
        e->setParent(group);
        fitLongestValue(e);
        return Quantity{e, 0};
    };
    F1 = quantityEdit("edF1");
    L1 = quantityEdit("edL1");
    C1 = quantityEdit("edC1");
    Z1 = quantityEdit("edZ1");
    T1 = quantityEdit("edT1");
    QGridLayout* grid = formGrid();
    const std::pair<const char*, Quantity*> columns[] = {
        {"Freq (Mhz)", &F1}, {"L (uh)", &L1}, {"C (pF)", &C1}, {"Z (Ω)", &Z1}, {"Turns", &T1}};
    // Three to a row, so each shows its longest value whole.
    int cell = 0;
    for (const auto& [caption, q] : columns) {
        grid->addWidget(captionLabel(QString::fromUtf8(caption)), (cell / 3) * 2, cell % 3);
        grid->addWidget(q->edit, (cell / 3) * 2 + 1, cell % 3);
        ++cell;
    }
    grid->setColumnStretch(3, 1);
    v->addLayout(grid);

    btnCalculate = new QPushButton(QStringLiteral("Calculate"), group);
    btnCalculate->setObjectName(QStringLiteral("btnCalculate"));
    btnClear1 = new QPushButton(QStringLiteral("Clear"), group);
    btnClear1->setObjectName(QStringLiteral("btnClear1"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCalculate);
    buttons->addWidget(btnClear1);
    buttons->addStretch(1);
    v->addLayout(buttons);

    QLabel* hint = captionLabel(QStringLiteral(
        "enter uH to Calc number of turns, or enter number of turns to Calc uH, or enter two (2) items: MHz, uH, "
        "pF, ohms or turns to Calc all values."));
    hint->setWordWrap(true);
    v->addWidget(hint);
    v->addStretch(1);
    return group;
}

QWidget* TUserCores::buildNetwork(bool editable)
{
    auto* group = new QGroupBox(this);
    group->setObjectName(editable ? QStringLiteral("gbNetworkLC") : QStringLiteral("gbNetworkCL"));
    auto* v = new QVBoxLayout(group);
    v->setSpacing(6);

    QLabel* type = bold(resultLabel(editable ? QStringLiteral("lblType2") : QStringLiteral("lblType3")));
    (editable ? lblType2 : lblType3) = type;
    QLabel* heading = bold(captionLabel(QStringLiteral("Impedance Matching Network Calculator where Z2 > Z1 using a ")));
    heading->setWordWrap(true);
    auto* head = new QHBoxLayout;
    head->addWidget(heading, 1);
    head->addWidget(type);
    v->addLayout(head);

    auto* picture = new Picture(editable ? QStringLiteral("imgNetworkLC") : QStringLiteral("imgNetworkCL"),
                                editable ? QStringLiteral(":/pictures/toroidlowpass.svg")
                                         : QStringLiteral(":/pictures/toroidhighpass.svg"),
                                group);
    picture->setMinimumHeight(100);
    v->addWidget(picture, 1);
    v->addWidget(captionLabel(QStringLiteral("Enter F(MHz), Z1(Ω) and Z2(Ω) below, then click the Calc button")));

    const auto edit = [this, group, editable](const char* name) {
        QLineEdit* e = makeEdit(QString::fromLatin1(name));
        e->setParent(group);
        fitLongestValue(e);
        e->setReadOnly(!editable);
        return e;
    };
    QLineEdit *f, *z1, *z2, *l, *turns, *c;
    if (editable) {
        f = edf1_lc = edit("edf1_lc");
        z1 = edz1_lc = edit("edz1_lc");
        z2 = edz2_lc = edit("edz2_lc");
        l = edl1_lc = edit("edl1_lc");
        turns = edT1_LC = edit("edT1_LC");
        c = edC1_LC = edit("edC1_LC");
    } else {
        f = edf1_cl = edit("edf1_cl");
        z1 = edz1_cl = edit("edz1_cl");
        z2 = edz2_cl = edit("edz2_cl");
        l = edL1_cl = edit("edL1_cl");
        turns = edt1_cl = edit("edt1_cl");
        c = edc1_cl = edit("edc1_cl");
    }
    QGridLayout* grid = formGrid();
    grid->setVerticalSpacing(2);
    const std::pair<const char*, QLineEdit*> cells[] = {{"F(MHz)", f},   {"Z1(Ω)", z1},      {"Z2(Ω)", z2},
                                                        {"L(uH)", l},    {"L(turns)", turns}, {"C(pF)", c}};
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(captionLabel(QString::fromUtf8(cells[i].first)), (i / 3) * 2, i % 3);
        grid->addWidget(cells[i].second, (i / 3) * 2 + 1, i % 3);
    }
    v->addLayout(grid);

    QLabel* xl = bold(resultLabel(editable ? QStringLiteral("lblxl1") : QStringLiteral("lblxl_cl")));
    QLabel* xc = bold(resultLabel(editable ? QStringLiteral("lblxc1") : QStringLiteral("lblxc_cl")));
    (editable ? lblxl1 : lblxl_cl) = xl;
    (editable ? lblxc1 : lblxc_cl) = xc;
    QGridLayout* reactances = formGrid();
    reactances->setVerticalSpacing(2);
    reactances->addWidget(captionLabel(QStringLiteral("XL = sqrt ( Z1*Z2 - Z1^2 )  = ")), 0, 0);
    reactances->addWidget(xl, 0, 1);
    reactances->addWidget(captionLabel(QStringLiteral("XC = Z1*Z2 / XL =")), 1, 0);
    reactances->addWidget(xc, 1, 1);
    reactances->setColumnStretch(1, 1);
    v->addLayout(reactances);

    auto* buttons = new QHBoxLayout;
    if (editable) {
        btnCalc_LC = new QPushButton(QStringLiteral("Calc"), group);
        btnCalc_LC->setObjectName(QStringLiteral("btnCalc_LC"));
        btnClear_LC = new QPushButton(QStringLiteral("Clear"), group);
        btnClear_LC->setObjectName(QStringLiteral("btnClear_LC"));
        buttons->addWidget(btnCalc_LC);
        buttons->addWidget(btnClear_LC);
    }
    buttons->addStretch(1);
    v->addLayout(buttons);
    return group;
}

TUserCores::Quantity& TUserCores::quantity(Field field)
{
    switch (field) {
    case Field::Frequency:
        return F1;
    case Field::Inductance:
        return L1;
    case Field::Capacitance:
        return C1;
    case Field::Reactance:
        return Z1;
    case Field::Turns:
        return T1;
    }
    return F1;
}

void TUserCores::setQuantity(Field field, long double value)
{
    Quantity& q = quantity(field);
    const QString shown = twoDecimals(value);
    q.value = value;
    q.edit->setText(shown);
}

void TUserCores::readQuantity(Field field, const QString& notNumber)
{
    // Read in double range: the edit must be able to show what it holds.
    double value = 0;
    if (!readNumber(quantity(field).edit, notNumber, value))
        return;
    if (const auto outside = toroid::entryOutside(field, value)) {
        complain(*outside, [this](Field f) { return quantity(f).edit; });
        return;
    }
    setQuantity(field, value);
}

void TUserCores::LoadCoreList()
{
    cboCores->clear();
    // The database opens here at its first use; one that cannot be read is
    // reported once and leaves the list empty.
    guarded([this] { cboCores->addItems(calculatordb::keys(calculatordb::Table::Cores)); });
    cboCores->setCurrentIndex(-1);
}

void TUserCores::ShowCore(const QString& partNumber)
{
    const std::optional<calculatordb::ToroidCore> found = calculatordb::toroidCore(partNumber);
    // No such core: every label empty, as an empty record shows.
    const calculatordb::ToroidCore core = found.value_or(calculatordb::ToroidCore{});
    const long double al = core.al.value.value_or(0);
    coreAL_ = al > 0 ? al : 0;
    const auto pair = [&found](const calculatordb::Figure& inches, const calculatordb::Figure& mm) {
        return found ? inches.textWith(" in") + QStringLiteral(" / ") + mm.textWith(" mm") : QString();
    };
    txtPN->setText(found ? partNumber : QString());
    txtAL->setText(core.al.textWith(" nH/turn²"));
    txtOD->setText(pair(core.outsideInches, core.outsideMm));
    txtID->setText(pair(core.insideInches, core.insideMm));
    txtHT->setText(pair(core.heightInches, core.heightMm));
    txtApp->setText(core.frequencyRange);
    for (QLabel* l : {lblType1, lblType2, lblType3})
        l->setText(found ? partNumber : QString());
}

void TUserCores::btnCalculateClick()
{
    const toroid::Coil given{F1.value * units::kMHz, L1.value * units::kMicrohenry, C1.value * units::kPicofarad,
                             Z1.value, T1.value};
    const auto coil = calculate([&] { return toroid::solve(given, coreAL_ * kNanohenry); },
                                [this](Field f) { return quantity(f).edit; });
    if (!coil)
        return;
    // Each value in the order the calculation settles them, through its property.
    const long double values[] = {coil->frequency / units::kMHz, coil->inductance / units::kMicrohenry,
                                  coil->capacitance / units::kPicofarad, coil->reactance, coil->turns};
    const Field fields[] = {Field::Frequency, Field::Inductance, Field::Capacitance, Field::Reactance, Field::Turns};
    for (int i = 0; i < 5; ++i)
        setQuantity(fields[i], values[i]);
}

void TUserCores::btnClear1Click()
{
    for (Field f : {Field::Frequency, Field::Inductance, Field::Capacitance, Field::Reactance, Field::Turns})
        setQuantity(f, 0);
}

void TUserCores::btnCalc_LCClick()
{
    if (!(coreAL_ > 0)) {
        ui().message(QString::fromLatin1(toroid::kNoCore));
        return;
    }
    long double f = 0, z1 = 0, z2 = 0;
    if (!readNumber(edf1_lc, QStringLiteral("Frequency is not a numerical value, try again"), f)
        || !readNumber(edz1_lc, QStringLiteral("Impedance Z1 is not a numerical value, try again"), z1)
        || !readNumber(edz2_lc, QStringLiteral("Impedance Z2 is not a numerical value, try again"), z2))
        return;
    const auto m = calculate([&] { return toroid::match(f * units::kMHz, z1, z2, coreAL_ * kNanohenry); },
                             [this](MatchField field) -> QLineEdit* {
                                 switch (field) {
                                 case MatchField::Frequency:
                                     return edf1_lc;
                                 case MatchField::Z1:
                                     return edz1_lc;
                                 case MatchField::Z2:
                                     return edz2_lc;
                                 }
                                 return nullptr;
                             },
                             [this] { clearNetworks(); });
    if (!m)
        return;
    const auto ohms = [](long double x) { return twoDecimals(x) + QStringLiteral("Ω"); };
    const auto uh = [](long double h) { return twoDecimals(h / units::kMicrohenry); };
    const auto pf = [](long double farads) { return twoDecimals(farads / units::kPicofarad); };
    // Every text is made before the first is shown.
    const std::pair<QWidget*, QString> shown[] = {
        {edl1_lc, uh(m->first.inductance)},
        {edC1_LC, pf(m->first.capacitance)},
        {edT1_LC, twoDecimals(m->first.turns)},
        {lblxl1, ohms(m->first.xl)},
        {lblxc1, ohms(m->first.xc)},
        {edf1_cl, edf1_lc->text()},
        {edz1_cl, edz1_lc->text()},
        {edz2_cl, edz2_lc->text()},
        {edL1_cl, uh(m->second.inductance)},
        {edc1_cl, pf(m->second.capacitance)},
        {edt1_cl, twoDecimals(m->second.turns)},
        {lblxl_cl, ohms(m->second.xl)},
        {lblxc_cl, ohms(m->second.xc)},
    };
    for (const auto& [widget, text] : shown) {
        if (auto* e = qobject_cast<QLineEdit*>(widget))
            e->setText(text);
        else
            static_cast<QLabel*>(widget)->setText(text);
    }
}

void TUserCores::btnClear_LCClick()
{
    for (QLineEdit* e : {edf1_lc, edz1_lc, edz2_lc, edl1_lc, edC1_LC, edT1_LC})
        e->clear();
}

// The results of both networks, when they no longer answer the entries.
void TUserCores::clearNetworks()
{
    for (QLineEdit* e : {edl1_lc, edC1_LC, edT1_LC, edf1_cl, edz1_cl, edz2_cl, edL1_cl, edc1_cl, edt1_cl})
        e->clear();
    for (QLabel* l : {lblxl1, lblxc1, lblxl_cl, lblxc_cl})
        l->clear();
}
