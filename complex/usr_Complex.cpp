/*
 * Builds a panel with a polar and a rectangular half and runs its buttons. "Evaluate" reads two
 * entry fields, has complexcalc turn them into a value, shows its other form and stores it in the
 * session. The operation buttons combine the stored values A and B, not the text in the fields, so
 * an edited entry counts only after its "Evaluate". The halves share code but no operands: one
 * works on polarA and polarB, the other on rectA and rectB. Outputs are cleared before any check,
 * so a refusal leaves them blank.
 */
#include "usr_Complex.h"

#include "ComplexCalculatorMath.h"

#include "MyFunc.h"
#include "ShownRange.h"
#include "NumberText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

using complexcalc::Field;
using complexcalc::Operation;

// Five decimals, and three significant digits in any case.
QString shown(double value)
{
    return numtext::significant(value, 5);
}

// CheckNumber, and on a bad entry the field emptied and focused for the next try.
bool checkField(QLineEdit* field, long double& value, const QString& name)
{
    // The caller may use value only after a true return.
    if (CheckNumber(field->text(), value, name))
        return true;
    field->clear();
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

// The parent given here is provisional: a button moves to its group box when the box's layout
// takes it in. The object name follows the member's spelling exactly, so a lookup by name has to
// use that spelling too.
QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// The order matters: the helpers below take widget pointers by value, so the widgets have to exist
// before the groups are put together, and the groups before the outer layout. The constructor
// copies no session operand into the entry fields; after reopening, an operation can therefore
// work on values that the fields do not show.
TUserComplex::TUserComplex(QWidget* owner, ComplexSession& session)
    : TUserPanel(owner)
    , session_(session)
{
    Label9 = addDescription(QStringLiteral("Complex Number Evaluator and Calculator"), QStringLiteral("Label9"));

    // A group of two entries, two outputs and its "Evaluate" button.
    const auto valueGroup = [this](const QString& title, std::pair<const char*, QLineEdit*> first,
                                   std::pair<const char*, QLineEdit*> second, std::pair<const char*, QLabel*> out1,
                                   std::pair<const char*, QLabel*> out2, QPushButton* evaluate) {
        auto* box = new QGroupBox(title, this);
        QGridLayout* grid = formGrid(box);
        // The returned row is the one after the four captioned rows, where the button goes.
        int row = addCaptionedRows(grid, 0, {first, second, out1, out2}, Qt::AlignRight);
        grid->addWidget(evaluate, row, 1, Qt::AlignLeft);
        // Spare width goes to column 2, which keeps captions and fields together at the left.
        grid->setColumnStretch(2, 1);
        return box;
    };
    // The operations in a column beside the fields they fill: five buttons
    // in a row would be wider than either half.
    const auto resultGroup = [this](std::initializer_list<QPushButton*> operations, const ResultFields& fields) {
        auto* box = new QGroupBox(QStringLiteral("Result"), this);
        auto* row = new QHBoxLayout(box);
        row->setSpacing(16);
        auto* buttons = new QVBoxLayout;
        buttons->setSpacing(4);
        for (QPushButton* b : operations)
            buttons->addWidget(b);
        // The stretch keeps the buttons at the top when the fields beside them need more height.
        buttons->addStretch(1);
        row->addLayout(buttons);
        // Made without a parent, unlike the grid of a value group: this box already has the row as
        // its layout, and a widget can have only one. The row adopts the grid below.
        QGridLayout* grid = formGrid();
        addCaptionedRows(grid, 0,
                         {{"Magnitude", fields.magnitude},
                          {"Phase Angle", fields.phaseAngle},
                          {"Real Value", fields.real},
                          {"Imaginary Value", fields.imaginary}},
                         Qt::AlignRight);
        // The captions fill rows 0 to 3, so row 4 takes the spare height and the fields stay close
        // together.
        grid->setRowStretch(4, 1);
        row->addLayout(grid);
        row->addStretch(1);
        return box;
    };
    const auto resultFields = [this](const char* magnitude, const char* phaseAngle, const char* real,
                                     const char* imaginary) {
        // Filled by position: the order has to match the members of ResultFields, or a value would
        // appear under the wrong caption.
        ResultFields f{makeEdit(QString::fromLatin1(magnitude)), makeEdit(QString::fromLatin1(phaseAngle)),
                       makeEdit(QString::fromLatin1(real)), makeEdit(QString::fromLatin1(imaginary))};
        // Wide enough for the longest value shown: twelve digits, five decimals and a sign.
        for (QLineEdit* e : {f.magnitude, f.phaseAngle, f.real, f.imaginary}) {
            // Read-only fields rather than labels still let the user select and copy a result.
            e->setReadOnly(true);
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-999999999999.99999")) + 12);
        }
        return f;
    };
    const auto half = [this](const QString& title, const QString& name, std::initializer_list<QWidget*> groups,
                             QPushButton* clear) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(name);
        auto* v = new QVBoxLayout(box);
        for (QWidget* g : groups)
            v->addWidget(g);
        // "Clear" stands below the groups because it acts on the whole half, not on one value.
        v->addWidget(clear, 0, Qt::AlignLeft);
        v->addStretch(1);
        return box;
    };

    edMagA = makeEdit(QStringLiteral("edMagA"));
    edAngleA = makeEdit(QStringLiteral("edAngleA"));
    lblRealA = resultLabel(QStringLiteral("lblRealA"));
    lblImgA = resultLabel(QStringLiteral("lblImgA"));
    btnPolarA = makeButton(QStringLiteral("Evaluate"), QStringLiteral("btnPolarA"), this);
    edMagB = makeEdit(QStringLiteral("edMagB"));
    edAngleB = makeEdit(QStringLiteral("edAngleB"));
    lblRealB = resultLabel(QStringLiteral("lblRealB"));
    lblImgB = resultLabel(QStringLiteral("lblImgB"));
    btnPolarB = makeButton(QStringLiteral("Evaluate"), QStringLiteral("btnPolarB"), this);
    btnPolarAdd = makeButton(QStringLiteral("+"), QStringLiteral("btnPolarAdd"), this);
    btnPolarSubtract = makeButton(QStringLiteral("-"), QStringLiteral("btnPolarSubtract"), this);
    btnPolarMultiply = makeButton(QStringLiteral("X"), QStringLiteral("btnPolarMultiply"), this);
    btnPolarDivide = makeButton(QStringLiteral("÷"), QStringLiteral("btnPolarDivide"), this);
    btnPolarParalllel = makeButton(QStringLiteral("||"), QStringLiteral("btnPolarParalllel"), this);
    polarResult_ = resultFields("edPolarResultMag", "edPolarResultPhaseAngle", "edPolarResultReal",
                                "edPolarResultImaginary");
    Button1 = makeButton(QStringLiteral("Clear"), QStringLiteral("Button1"), this);

    edRealA = makeEdit(QStringLiteral("edRealA"));
    edImaginaryA = makeEdit(QStringLiteral("edImaginaryA"));
    lbllMagnitudewA = resultLabel(QStringLiteral("lbllMagnitudewA"));
    lblPhaseAngleA = resultLabel(QStringLiteral("lblPhaseAngleA"));
    btnRectA = makeButton(QStringLiteral("Evaluate"), QStringLiteral("btnRectA"), this);
    edRealB = makeEdit(QStringLiteral("edRealB"));
    edImaginaryB = makeEdit(QStringLiteral("edImaginaryB"));
    lblMagnitudeB = resultLabel(QStringLiteral("lblMagnitudeB"));
    lblPhaseAngB = resultLabel(QStringLiteral("lblPhaseAngB"));
    btnRectB = makeButton(QStringLiteral("Evaluate"), QStringLiteral("btnRectB"), this);
    btnRectAdd = makeButton(QStringLiteral("+"), QStringLiteral("btnRectAdd"), this);
    btnRectSubtract = makeButton(QStringLiteral("-"), QStringLiteral("btnRectSubtract"), this);
    btnRectMultipy = makeButton(QStringLiteral("X"), QStringLiteral("btnRectMultipy"), this);
    btnRectDivide = makeButton(QStringLiteral("÷"), QStringLiteral("btnRectDivide"), this);
    btnRectParallel = makeButton(QStringLiteral("||"), QStringLiteral("btnRectParallel"), this);
    rectResult_ = resultFields("edRectResultMag", "edRectResultPhaseAngle", "edRectResultReal",
                               "edRectResultImaginary");
    Button2 = makeButton(QStringLiteral("Clear"), QStringLiteral("Button2"), this);

    QGroupBox* gbPolar = half(
        QStringLiteral("Polar"), QStringLiteral("gbPolar"),
        {valueGroup(QStringLiteral("Value A"), {"Magnitude", edMagA}, {"Phase Angle", edAngleA}, {"Real:", lblRealA},
                    {"Imaginary:", lblImgA}, btnPolarA),
         valueGroup(QStringLiteral("Value B"), {"Magnitude", edMagB}, {"Phase Angle", edAngleB}, {"Real:", lblRealB},
                    {"Imaginary:", lblImgB}, btnPolarB),
         resultGroup({btnPolarAdd, btnPolarSubtract, btnPolarMultiply, btnPolarDivide, btnPolarParalllel},
                     polarResult_)},
        Button1);
    QGroupBox* gbRect = half(
        QStringLiteral("Rectangular"), QStringLiteral("gbRect"),
        {valueGroup(QStringLiteral("Value A"), {"Real", edRealA}, {"Imaginary", edImaginaryA},
                    {"Magnitude:", lbllMagnitudewA}, {"Phase Angle", lblPhaseAngleA}, btnRectA),
         valueGroup(QStringLiteral("Value B"), {"Real", edRealB}, {"Imaginary", edImaginaryB},
                    {"Magnitude:", lblMagnitudeB}, {"Phase Angle", lblPhaseAngB}, btnRectB),
         resultGroup({btnRectAdd, btnRectSubtract, btnRectMultipy, btnRectDivide, btnRectParallel}, rectResult_)},
        Button2);

    auto* halves = new QHBoxLayout;
    halves->setSpacing(16);
    halves->addWidget(gbPolar);
    halves->addWidget(gbRect);
    halves->addStretch(1);

    QVBoxLayout* v = panelLayout();
    v->setSpacing(12);
    v->addWidget(Label9);
    v->addLayout(halves);
    v->addStretch(1);

    // Connected last, when the members that the handlers use have been assigned.
    onClick(btnPolarA, [this] { btnPolarAClick(); });
    onClick(btnPolarB, [this] { btnPolarBClick(); });
    onClick(btnRectA, [this] { btnRectAClick(); });
    onClick(btnRectB, [this] { btnRectBClick(); });
    onClick(btnPolarAdd, [this] { btnPolarAddClick(); });
    onClick(btnPolarSubtract, [this] { btnPolarSubtractClick(); });
    onClick(btnPolarMultiply, [this] { btnPolarMultiplyClick(); });
    onClick(btnPolarDivide, [this] { btnPolarDivideClick(); });
    onClick(btnPolarParalllel, [this] { btnPolarParalllelClick(); });
    onClick(btnRectAdd, [this] { btnRectAddClick(); });
    onClick(btnRectSubtract, [this] { btnRectSubtractClick(); });
    onClick(btnRectMultipy, [this] { btnRectMultipyClick(); });
    onClick(btnRectDivide, [this] { btnRectDivideClick(); });
    onClick(btnRectParallel, [this] { btnRectParallelClick(); });
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
}

// The operand takes the value only when it is sound; a refused entry leaves
// the earlier operand in use, and its outputs, which would no longer answer
// the entries, are cleared as "Clear" does.
void TUserComplex::evaluatePolar(QLineEdit* edMag, QLineEdit* edAngle, TComplex& value, QLabel* lblReal,
                                 QLabel* lblImg)
{
    // Cleared ahead of the checks, so that both early returns below leave the outputs blank.
    lblReal->clear();
    lblImg->clear();
    long double magnitude = 0;
    long double angle = 0;
    // The || stops at the first bad entry: if both are bad, only the magnitude is emptied and
    // focused, and the angle is checked on the next click.
    if (!checkField(edMag, magnitude, QStringLiteral("Magnitude")) || !checkField(edAngle, angle, QStringLiteral("Angle")))
        return;
    // The second function maps a refused Field to the widget it came from: Angle to edAngle,
    // anything else to edMag. A result without a value means the entry was refused.
    const auto v = calculate(
        [&] { return complexcalc::fromPolar(shownrange::narrowed(magnitude), shownrange::narrowed(angle)); },
        [&](Field f) { return f == Field::Angle ? edAngle : edMag; });
    if (!v)
        return;
    // For example, 10 at 30 degrees shows 8.66025 as the real part and 5 as the imaginary part.
    showResults({{lblReal, shown(v->Real)}, {lblImg, shown(v->Imaginary)}});
    // value refers to an operand in the session, so this assignment is what the operation buttons
    // see. It comes last: every refusal has returned by now.
    value = *v;
}

// The counterpart of evaluatePolar, with the same order of clearing, checking, showing and
// storing. Entries 3 and -4 show magnitude 5 and an angle of about -53.13 degrees; -3 and 0 show 3
// and 180, since the angle comes from atan2 and keeps the quadrant.
void TUserComplex::evaluateRect(QLineEdit* edReal, QLineEdit* edImaginary, TComplex& value, QLabel* lblMagnitude,
                                QLabel* lblPhaseAngle)
{
    lblMagnitude->clear();
    lblPhaseAngle->clear();
    long double real = 0;
    long double imaginary = 0;
    if (!checkField(edReal, real, QStringLiteral("Real"))
        || !checkField(edImaginary, imaginary, QStringLiteral("Imanginary")))
        return;
    // A refusal of the imaginary part leads to its own field; any other Field leads to edReal.
    const auto v = calculate(
        [&] { return complexcalc::fromRectangular(shownrange::narrowed(real), shownrange::narrowed(imaginary)); },
        [&](Field f) { return f == Field::Imaginary ? edImaginary : edReal; });
    if (!v)
        return;
    showResults({{lblMagnitude, shown(v->Z())}, {lblPhaseAngle, shown(v->Degree())}});
    value = *v;
}

// The half's result fields are cleared first: a refused operation (a zero
// divisor, a result beyond what can be shown) leaves no earlier result
// beside the operands.
void TUserComplex::operate(const ResultFields& fields, Operation operation, const TComplex& a, const TComplex& b)
{
    clearResult(fields);
    // No entry field is named whatever Field comes back, because the operands come from the
    // session and the entries may have changed since. The result is not stored either, so the next
    // operation starts again from A and B.
    const auto v = calculate([&] { return complexcalc::combine(operation, a, b); },
                             [](Field) -> QWidget* { return nullptr; });
    if (!v)
        return;
    // All four texts are made before the first field is set, so an exception while formatting
    // cannot leave a half-filled result.
    const QString texts[] = {shown(v->Z()), shown(v->Real), shown(v->Imaginary), shown(v->Degree())};
    // With A = 3 + 4i and B = 1 - 2i, Multiply gives 11 - 2i: magnitude about 11.18, angle about
    // -10.30 degrees.
    fields.magnitude->setText(texts[0]);
    fields.real->setText(texts[1]);
    fields.imaginary->setText(texts[2]);
    fields.phaseAngle->setText(texts[3]);
}

// Touches only the texts, never the session, and serves both halves because each keeps its fields
// in a ResultFields.
void TUserComplex::clearResult(const ResultFields& fields)
{
    for (QLineEdit* e : {fields.magnitude, fields.phaseAngle, fields.real, fields.imaginary})
        e->clear();
}

// Passes the session operand itself, by reference, for evaluatePolar to overwrite.
void TUserComplex::btnPolarAClick()
{
    evaluatePolar(edMagA, edAngleA, session_.polarA, lblRealA, lblImgA);
}

void TUserComplex::btnPolarBClick()
{
    evaluatePolar(edMagB, edAngleB, session_.polarB, lblRealB, lblImgB);
}

void TUserComplex::btnRectAClick()
{
    evaluateRect(edRealA, edImaginaryA, session_.rectA, lbllMagnitudewA, lblPhaseAngleA);
}

void TUserComplex::btnRectBClick()
{
    evaluateRect(edRealB, edImaginaryB, session_.rectB, lblMagnitudeB, lblPhaseAngB);
}

// An operand not yet evaluated in this session is 0 + 0i, so adding it returns the other one.
void TUserComplex::btnPolarAddClick()
{
    operate(polarResult_, Operation::Add, session_.polarA, session_.polarB);
}

// The order counts here and in the division: A is passed first, giving A - B.
void TUserComplex::btnPolarSubtractClick()
{
    operate(polarResult_, Operation::Subtract, session_.polarA, session_.polarB);
}

void TUserComplex::btnPolarMultiplyClick()
{
    operate(polarResult_, Operation::Multiply, session_.polarA, session_.polarB);
}

// B is the divisor. In a new session it is zero until evaluated, and the division is then refused.
void TUserComplex::btnPolarDivideClick()
{
    operate(polarResult_, Operation::Divide, session_.polarA, session_.polarB);
}

// The divisor is A + B, so opposite values are refused even though neither is zero: 5 at 0 degrees
// with 5 at 180 degrees. For 6 and 3, both at 0 degrees, the result is 18 / 9 = 2.
void TUserComplex::btnPolarParalllelClick()
{
    operate(polarResult_, Operation::Parallel, session_.polarA, session_.polarB);
}

// Uses the rectangular pair only; a value evaluated in the polar half has no effect here.
void TUserComplex::btnRectAddClick()
{
    operate(rectResult_, Operation::Add, session_.rectA, session_.rectB);
}

void TUserComplex::btnRectSubtractClick()
{
    operate(rectResult_, Operation::Subtract, session_.rectA, session_.rectB);
}

void TUserComplex::btnRectMultipyClick()
{
    operate(rectResult_, Operation::Multiply, session_.rectA, session_.rectB);
}

// For A = 3 + 4i and B = 1 - 2i the quotient is (-5 + 10i) / 5 = -1 + 2i.
void TUserComplex::btnRectDivideClick()
{
    operate(rectResult_, Operation::Divide, session_.rectA, session_.rectB);
}

// For A = 100 and B = 100i the result is 50 + 50i.
void TUserComplex::btnRectParallelClick()
{
    operate(rectResult_, Operation::Parallel, session_.rectA, session_.rectB);
}

// The stored operands survive: after "Clear", an operation button still combines the last accepted
// A and B, although the entry fields are empty.
void TUserComplex::Button1Click()
{
    for (QLineEdit* e : {edMagA, edAngleA, edAngleB, edMagB})
        e->clear();
    for (QLabel* l : {lblImgA, lblRealA, lblImgB, lblRealB})
        l->clear();
    clearResult(polarResult_);
}

// The same for the rectangular half; the polar half keeps its texts.
void TUserComplex::Button2Click()
{
    for (QLineEdit* e : {edImaginaryA, edRealA, edImaginaryB, edRealB})
        e->clear();
    for (QLabel* l : {lbllMagnitudewA, lblPhaseAngleA, lblMagnitudeB, lblPhaseAngB})
        l->clear();
    clearResult(rectResult_);
}
