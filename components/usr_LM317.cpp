#include "usr_LM317.h"

#include "LM317Math.h"
#include "NumberText.h"
#include "Picture.h"
#include "ShownRange.h"
#include "UiServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using lm317::Device;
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
    "current.  All resistors values are in ohms.  The voltage limitation is 1.25 - 37 volts for the output of the "
    "LM317, 1.25 - 32 volts for the LM338 and 1.25 - 33 volts for the LM350.  Input "
    "voltage will be at least 3 volts greater than the output (the dropout is up to 2.5 volts). ";

const char* const kNotANumber[] = {
    "The value of R1 is not a numerical value, try again",
    "The value of R2 is not a numerical value, try again",
    "The value of the output voltage is not a numerical value, try again",
};

// In the order of the device box's items.
constexpr Device kDevices[] = {Device::LM317, Device::LM338, Device::LM350};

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

    cboDevice = new QComboBox(this);
    cboDevice->setObjectName(QStringLiteral("cboDevice"));
    for (Device d : kDevices)
        cboDevice->addItem(QString::fromLatin1(lm317::name(d)));
    cboDevice->setCurrentIndex(0);
    // An output beyond the chosen device's range; the values still stand.
    lblWarning = captionLabel(QString(), QStringLiteral("lblWarning"));
    lblWarning->setWordWrap(true);
    lblWarning->setStyleSheet(QStringLiteral("color: #a01010;"));

    auto* note = new QLabel(QString::fromLatin1(kNote), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    QGridLayout* grid = formGrid();
    int row = addCaptionedRows(grid, 0,
                               {{"Regulator   ", cboDevice},
                                {"Resistor (R1)   ", edR1},
                                {"Resistor (R2)   ", edR2},
                                {"Output Voltage   ", edVolts}});
    grid->addWidget(captionLabel(QStringLiteral("Ohms")), 1, 2);
    grid->addWidget(captionLabel(QStringLiteral("Ohms")), 2, 2);
    grid->addWidget(captionLabel(QStringLiteral("Volts")), 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCompute);
    buttons->addWidget(btnClear);
    buttons->addStretch(1);
    grid->addLayout(buttons, row++, 1, 1, 2);
    grid->addWidget(lblWarning, row, 0, 1, 4);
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
    on(cboDevice, &QComboBox::activated, [this] { cboDeviceSelect(); });
}

void TUserLM317::btnComputeClick()
{
    lblWarning->clear();
    const auto control = [this](Field f) -> QLineEdit* {
        switch (f) {
        case Field::R1: return edR1;
        case Field::R2: return edR2;
        case Field::OutputVoltage: return edVolts;
        }
        return edR1;
    };
    const auto nameOf = [](Field f) {
        switch (f) {
        case Field::R1: return "R1";
        case Field::R2: return "R2";
        case Field::OutputVoltage: return "Output Voltage";
        }
        return "";
    };
    struct Case {
        Unknown unknown;
        Field field;
        QLineEdit* target;
        std::array<Field, 2> read;
    };
    const Case cases[] = {
        {Unknown::OutputVoltage, Field::OutputVoltage, edVolts, {Field::R1, Field::R2}},
        {Unknown::R2, Field::R2, edR2, {Field::R1, Field::OutputVoltage}},
        {Unknown::R1, Field::R1, edR1, {Field::R2, Field::OutputVoltage}},
    };
    // Exactly one empty field has an answer; two or three empty do nothing,
    // and all three filled leave the user to say which one to find.
    const Case* chosen = nullptr;
    for (const Case& c : cases)
        if (c.target->text().isEmpty()) {
            if (chosen)
                return;
            chosen = &c;
        }
    if (!chosen) {
        ui().message(QStringLiteral(
            "All three values are filled in: empty the one to calculate (R1, R2 or the output voltage)"));
        return;
    }

    double typed[3] = {};
    for (Field f : chosen->read)
        if (!readNumber(control(f), QString::fromLatin1(kNotANumber[int(f)]), typed[int(f)]))
            return;
    const auto v = calculate(
        [&]() -> Outcome<double, Field> {
            for (Field f : chosen->read)
                if (auto outside = shownrange::firstEntryOutside<Field>({{typed[int(f)], nameOf(f), f}}))
                    return *outside;
            auto r = lm317::solve(chosen->unknown, {typed[int(Field::R1)], typed[int(Field::R2)],
                                                    typed[int(Field::OutputVoltage)]});
            if (!r.ok())
                return r;
            if (auto outside = shownrange::firstResultOutside<Field>({{r.value(), nameOf(chosen->field), chosen->field}}))
                return *outside;
            return r;
        },
        control);
    if (!v)
        return;
    chosen->target->setText(numtext::significant(*v, 2));
    showWarning();
}

void TUserLM317::cboDeviceSelect()
{
    lblWarning->clear();
    showWarning();
}

// The output, entered or found, against the chosen device's range.
void TUserLM317::showWarning()
{
    double vout = 0;
    if (!numtext::tryToDouble(edVolts->text(), vout))
        return;
    const Device device = kDevices[std::max(0, cboDevice->currentIndex())];
    lblWarning->setText(QString::fromStdString(lm317::outputWarning(device, vout)));
}

void TUserLM317::btnClearClick()
{
    for (QLineEdit* e : {edR1, edR2, edVolts})
        e->clear();
    lblWarning->clear();
}
