/*
 * Runs two independent op amp calculators, inverting and non-inverting, through one set of
 * functions. buildStage() creates the controls of a stage and stores them in inv_ or ninv_, and
 * the button handlers pass that struct on to calculateStage() or clearStage(). A calculation takes
 * the empty field as the unknown, reads the other three, converts resistors to ohms, lets
 * opamp::solve find the answer and writes it into the empty field beside the gain. The two stages
 * share no values, so working in one leaves the other as it was.
 */
#include "usr_opamp.h"

#include "NumberText.h"
#include "Picture.h"
#include "ShownRange.h"
#include "UiServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

using opamp::Field;
using opamp::Unknown;

namespace {

struct ResistorUnit {
    const char* item;
    double ohms;
};

// In the order of the unit boxes' items.
constexpr ResistorUnit kUnits[] = {{"Ohms", 1.0}, {"KOhms", 1e3}, {"MOhms", 1e6}};

// Ohms per unit of the box's item; a box whose text was typed over names no
// unit and counts as 0, which makes its resistor 0 ohms (or, computed into
// it, a division by zero).
double multiplier(const QComboBox* box)
{
    // The match is exact and case-sensitive: "KOhms" gives 1000, but "kohms" finds no unit.
    for (const ResistorUnit& u : kUnits)
        if (box->currentText() == QLatin1String(u.item))
            return u.ohms;
    return 0;
}

QComboBox* unitBox(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Text typed into the box is not added to its list, so the items remain those of kUnits.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const ResistorUnit& u : kUnits)
        box->addItem(QString::fromLatin1(u.item));
    box->setCurrentIndex(0);
    box->setMinimumWidth(90);
    return box;
}

} // namespace

TUserOpAMp::TUserOpAMp(QWidget* owner)
    : TUserPanel(owner)
{
    QVBoxLayout* v = panelLayout();
    v->setSpacing(16);
    // The strings fill Names by position, in the order its members are declared. All of them have
    // the same type, so two swapped ones would still compile and would give controls each other's
    // object names or captions.
    v->addWidget(buildStage(inv_,
                            {"GroupBox1", "Inverting Op Amp Gain Calculator", "edRin_inv", "Input Resistor (Rin):",
                             "cboRin_inv", "edRf_inv", "cboRf_inv", "edVin_inv", "edVout_inv", "stGain_inv", "btnInv",
                             "btnClear_inv"},
                            ":/pictures/opampinverting.svg", "Image1"));
    v->addWidget(buildStage(ninv_,
                            {"GroupBox2", "Non-Inverting Op Amp Gain Calculator", "edRin_ninv",
                             "Input Resistor (Rin)", "cboRin_ninv", "edrf_ninv", "cboRf_ninv", "edVin_ninv",
                             "edvout_ninv", "stGain_ninv", "btnNinv", "btn_clear_ninv"},
                            ":/pictures/opampnoninverting.svg", "Image2"));
    v->addStretch(1);

    // The buttons exist only once buildStage() has filled the structs; until then these pointers
    // are null.
    onClick(inv_.btnCalculate, [this] { btnInvClick(); });
    onClick(ninv_.btnCalculate, [this] { btnNinvClick(); });
    onClick(inv_.btnClear, [this] { btnClear_invClick(); });
    onClick(ninv_.btnClear, [this] { btn_clear_ninvClick(); });
}

// Fills s with the new controls and returns the row that holds the picture and the group, which
// the caller has to place in a layout.
QWidget* TUserOpAMp::buildStage(Stage& s, const Names& n, const char* picture, const char* pictureName)
{
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(20);
    auto* image = new Picture(QString::fromLatin1(pictureName), QString::fromLatin1(picture), row);
    image->setMinimumSize(300, 190);
    h->addWidget(image, 1);

    s.group = new QGroupBox(QString::fromLatin1(n.title), row);
    s.group->setObjectName(QString::fromLatin1(n.group));
    s.edRin = makeEdit(QString::fromLatin1(n.rin));
    s.cboRin = unitBox(n.cboRin, this);
    s.edRf = makeEdit(QString::fromLatin1(n.rf));
    s.cboRf = unitBox(n.cboRf, this);
    s.edVin = makeEdit(QString::fromLatin1(n.vin));
    s.edVout = makeEdit(QString::fromLatin1(n.vout));
    s.stGain = resultLabel(QString::fromLatin1(n.gain));
    s.stGain->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    s.stGain->setMinimumWidth(160);
    s.stGain->setMaximumWidth(160);
    // Gives the gain label the height of an entry field, so edVin has to be created before this
    // line.
    s.stGain->setFixedHeight(s.edVin->sizeHint().height());
    s.btnCalculate = new QPushButton(QStringLiteral("Calculate"), this);
    s.btnCalculate->setObjectName(QString::fromLatin1(n.calculate));
    s.btnClear = new QPushButton(QStringLiteral("Clear"), this);
    s.btnClear->setObjectName(QString::fromLatin1(n.clear));

    QGridLayout* grid = formGrid(s.group);
    const int row0 = addCaptionedRows(grid, 0,
                                      {{n.rinCaption, s.edRin},
                                       {"Feedback Resistor (Rf)", s.edRf},
                                       {"Input Voltage:", s.edVin},
                                       {"Output Voltage:", s.edVout},
                                       {"Circuit Gain:", s.stGain}},
                                      Qt::AlignRight);
    // Grid rows 0 and 1 are those of Rin and Rf in the list above; reordering that list means
    // moving the unit boxes as well.
    grid->addWidget(s.cboRin, 0, 2);
    grid->addWidget(s.cboRf, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(s.btnCalculate);
    buttons->addWidget(s.btnClear);
    buttons->addStretch(1);
    grid->addLayout(buttons, row0, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    h->addWidget(s.group, 1);
    return row;
}

void TUserOpAMp::btnInvClick()
{
    calculateStage(inv_, opamp::Stage::Inverting);
}

void TUserOpAMp::btnNinvClick()
{
    calculateStage(ninv_, opamp::Stage::NonInverting);
}

void TUserOpAMp::btnClear_invClick()
{
    clearStage(inv_);
}

void TUserOpAMp::btn_clear_ninvClick()
{
    clearStage(ninv_);
}

// Leaves the unit boxes as they are. With all four fields empty, the next Calculate takes vout as
// the unknown and starts reading at Rin.
void TUserOpAMp::clearStage(const Stage& s)
{
    for (QLineEdit* e : {s.edRin, s.edRf, s.edVin, s.edVout})
        e->clear();
    s.stGain->clear();
}

// Needs at least one empty field, and the other three must hold numbers. Each check that fails
// returns before a field is written, so the entries stay as typed and just the gain is gone.
void TUserOpAMp::calculateStage(const Stage& s, opamp::Stage stage)
{
    // The gain belongs to the last answer: it goes whatever this press gives.
    s.stGain->clear();

    // The empty field (no characters at all; a blank counts as filled) is the
    // unknown, in this order of priority, and the other three are read in the
    // order given.
    struct Case {
        Unknown unknown;
        QLineEdit* target;
        std::array<Field, 3> read;
    };
    // With Rin and Rf both empty, the third case is the first to match: Rf becomes the unknown,
    // vout is read, and the reading then stops at the empty Rin with a message about it.
    const Case cases[] = {
        {Unknown::OutputVoltage, s.edVout, {Field::InputResistor, Field::FeedbackResistor, Field::InputVoltage}},
        {Unknown::InputVoltage, s.edVin, {Field::InputResistor, Field::FeedbackResistor, Field::OutputVoltage}},
        {Unknown::FeedbackResistor, s.edRf, {Field::OutputVoltage, Field::InputResistor, Field::InputVoltage}},
        {Unknown::InputResistor, s.edRin, {Field::FeedbackResistor, Field::OutputVoltage, Field::InputVoltage}},
    };
    const Case* chosen = nullptr;
    // The first match wins, so the order of the table decides when several fields are empty.
    for (const Case& c : cases)
        if (c.target->text().isEmpty()) {
            chosen = &c;
            break;
        }
    if (!chosen) {
        ui().message(QStringLiteral("All four values are filled in: empty the one to calculate (Rin, Rf, vin or vout)"));
        return;
    }

    // Serves twice: to find the edit to read, and to tell calculate which edit a reported problem
    // belongs to.
    const auto control = [&s](Field f) -> QLineEdit* {
        switch (f) {
        case Field::InputResistor: return s.edRin;
        case Field::FeedbackResistor: return s.edRf;
        case Field::InputVoltage: return s.edVin;
        case Field::OutputVoltage: return s.edVout;
        }
        return s.edRin;
    };
    const auto nameOf = [](Field f) {
        switch (f) {
        case Field::InputResistor: return "Rin";
        case Field::FeedbackResistor: return "Rf";
        case Field::InputVoltage: return "vin";
        case Field::OutputVoltage: return "vout";
        }
        return "";
    };
    // As typed, in the unit of its box for a resistor.
    double typed[4] = {};
    // typed is indexed by the numeric value of Field, so the four enumerators have to lie in 0 to
    // 3. The slot of the unknown is not read and stays 0.
    for (Field f : chosen->read)
        if (!readNumber(control(f), QString::fromLatin1(nameOf(f)) + QStringLiteral(" value is not numerical, try again"),
                        typed[int(f)]))
            return;
    // A box whose text was typed over names no unit.
    for (const auto& [box, name] : {std::pair{s.cboRin, "Rin"}, std::pair{s.cboRf, "Rf"}})
        if (multiplier(box) == 0) {
            // Both boxes are checked, even that of a resistor still to be found, because its
            // answer is converted to that unit.
            ui().message(QStringLiteral("Choose the unit of %1 from the list: Ohms, KOhms or MOhms")
                             .arg(QLatin1String(name)));
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    // Neither factor is 0 from here on, so the division by shownIn further down has a usable
    // divisor.
    const double mRin = multiplier(s.cboRin);
    const double mRf = multiplier(s.cboRf);
    // A resistor is shown in the unit of its own box.
    const double shownIn = chosen->unknown == Unknown::FeedbackResistor ? mRf
        : chosen->unknown == Unknown::InputResistor                     ? mRin
                                                                        : 1.0;
    // Restates the unknown as a Field, so that a result out of range is reported by name and tied
    // to the edit it was meant for.
    const Field found = [&] {
        switch (chosen->unknown) {
        case Unknown::OutputVoltage: return Field::OutputVoltage;
        case Unknown::InputVoltage: return Field::InputVoltage;
        case Unknown::FeedbackResistor: return Field::FeedbackResistor;
        case Unknown::InputResistor: return Field::InputResistor;
        }
        return Field::OutputVoltage;
    }();

    const auto v = calculate(
        [&]() -> Outcome<opamp::Values, Field> {
            std::optional<InputProblem<Field>> outside;
            // Keeps the first problem in reading order. The numbers are tested as typed, before
            // the unit factor: 4.7 in a KOhms box is tested as 4.7, not as 4700.
            for (Field f : chosen->read)
                if (!outside)
                    outside = shownrange::firstEntryOutside<Field>({{typed[int(f)], nameOf(f), f}});
            if (outside)
                return *outside;
            // Filled by position in the order Rin, Rf, vin, vout, with resistors in ohms. The
            // unknown goes in as 0, and chosen->unknown tells solve which one that is.
            const opamp::Known known{typed[int(Field::InputResistor)] * mRin, typed[int(Field::FeedbackResistor)] * mRf,
                                     typed[int(Field::InputVoltage)], typed[int(Field::OutputVoltage)]};
            auto r = opamp::solve(stage, chosen->unknown, known);
            if (!r.ok())
                return r;
            opamp::Values shown = r.value();
            // Turns the answer into the unit of its box: an Rf of 4700 ohms beside KOhms becomes
            // 4.7. Voltages are divided by 1, and the gain, a ratio, needs no conversion.
            shown.value /= shownIn;
            // Comes after the conversion because the limit concerns the number displayed; the same
            // resistor may pass in MOhms and fail in Ohms.
            if (auto problem = shownrange::firstResultOutside<Field>(
                    {{shown.value, nameOf(found), found}, {shown.gain, "Circuit Gain", found}}))
                return *problem;
            return shown;
        },
        control);
    if (!v)
        return;
    const QString value = numtext::significant(v->value, 3);
    const QString gain = numtext::significant(v->gain, 3);
    // The answer fills the field that was empty, so all four are now filled, and another press of
    // Calculate just asks for one to be emptied. To recompute, the user first clears the field
    // wanted.
    chosen->target->setText(value);
    s.stGain->setText(gain);
}
