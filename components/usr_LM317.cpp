#include "usr_LM317.h"

#include "LM317Math.h"
#include "NumberText.h"
#include "Picture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using lm317::Field;
using lm317::Unknown;

namespace {

// The advice follows the regulator datasheets: the divider itself must draw
// the minimum load current (about 5 mA at 1.25 V, so R1 of 240 ohms at most;
// 470 ohms draws 2.7 mA and the output creeps up at light load), and the
// dropout reaches 2.5 V at full current, so the input needs 3 V of headroom.
const char* const kNote =
    "Fill in 2 of the 3 values to calculate the remaining value.  The nominal value for R1 is 240 Ohms, but can be "
    "any value betwwen 120 - 240 ohms for stable operation, so that R1 draws the regulator's 5 mA minimum load "
    "current.  All resistors values are in ohms.  The voltage limitation is 1.25 - 37 volts for the output.  Input "
    "voltage will be at least 3 volts greater than the output (the dropout is up to 2.5 volts). ";

const char* const kNotANumber[] = {
    "The value of R1 is not a numerical value, try again",
    "The value of R2 is not a numerical value, try again",
    "The value of the output voltage is not a numerical value, try again",
};

} // namespace

TUserLM317::TUserLM317(QWidget* owner)
    : TUserPanel(owner)
{
    edR1 = makeEdit(QStringLiteral("edR1"));
    edR2 = makeEdit(QStringLiteral("edR2"));
    edVolts = makeEdit(QStringLiteral("edVolts"));
    btnCompute = new QPushButton(QStringLiteral("Compute"), this);
    btnCompute->setObjectName(QStringLiteral("btnCompute"));
    btnClear = new QPushButton(QStringLiteral("Clear"), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));

    auto* note = new QLabel(QString::fromLatin1(kNote), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    QGridLayout* grid = formGrid();
    int row = addCaptionedRows(grid, 0,
                               {{"Resistor (R1)   ", edR1}, {"Resistor (R2)   ", edR2}, {"Output Voltage   ", edVolts}});
    grid->addWidget(captionLabel(QStringLiteral("Ohms")), 0, 2);
    grid->addWidget(captionLabel(QStringLiteral("Ohms")), 1, 2);
    grid->addWidget(captionLabel(QStringLiteral("Volts")), 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCompute);
    buttons->addWidget(btnClear);
    buttons->addStretch(1);
    grid->addLayout(buttons, row, 1, 1, 2);
    grid->setColumnStretch(3, 1);

    auto* column = new QVBoxLayout;
    column->setSpacing(16);
    column->addWidget(note);
    column->addLayout(grid);
    column->addStretch(1);

    auto* image = new Picture(QStringLiteral("Image1"), QStringLiteral(":/pictures/lm317.svg"), this);
    image->setMinimumSize(320, 220);
    auto* body = new QHBoxLayout;
    body->setSpacing(24);
    body->addWidget(image, 1);
    body->addLayout(column, 1);

    QVBoxLayout* v = panelLayout();
    v->setSpacing(14);
    v->addWidget(addDescription(QStringLiteral("LM317/338/350 Voltage Regulator Calculator")));
    v->addLayout(body, 1);

    onClick(btnCompute, [this] { btnComputeClick(); });
    onClick(btnClear, [this] { btnClearClick(); });
}

void TUserLM317::btnComputeClick()
{
    const auto control = [this](Field f) -> QLineEdit* {
        switch (f) {
        case Field::R1: return edR1;
        case Field::R2: return edR2;
        case Field::OutputVoltage: return edVolts;
        }
        return edR1;
    };
    struct Case {
        Unknown unknown;
        QLineEdit* target;
        std::array<Field, 2> read;
    };
    const Case cases[] = {
        {Unknown::OutputVoltage, edVolts, {Field::R1, Field::R2}},
        {Unknown::R2, edR2, {Field::R1, Field::OutputVoltage}},
        {Unknown::R1, edR1, {Field::R2, Field::OutputVoltage}},
    };
    // Exactly one empty field has an answer; none, two or three do nothing.
    const Case* chosen = nullptr;
    for (const Case& c : cases)
        if (c.target->text().isEmpty()) {
            if (chosen)
                return;
            chosen = &c;
        }
    if (!chosen)
        return;

    lm317::Known known;
    for (Field f : chosen->read) {
        double value = 0;
        if (!readNumber(control(f), QString::fromLatin1(kNotANumber[int(f)]), value))
            return;
        switch (f) {
        case Field::R1: known.r1 = value; break;
        case Field::R2: known.r2 = value; break;
        case Field::OutputVoltage: known.vout = value; break;
        }
    }
    const auto v = calculate([&] { return lm317::solve(chosen->unknown, known); }, control);
    if (v)
        chosen->target->setText(numtext::fixed(*v, 2));
}

void TUserLM317::btnClearClick()
{
    for (QLineEdit* e : {edR1, edR2, edVolts})
        e->clear();
}
