/*
 * Declares a panel that owns no operands: it writes them through a reference into a
 * ComplexSession, which can outlast it. The click handlers are thin, choosing the widgets and
 * operands of one half and passing them to evaluatePolar, evaluateRect, operate or clearResult. An
 * operation therefore depends on what an earlier evaluation stored, not on the entry fields.
 */
#pragma once
// "Complex Numbers": two values entered in polar or rectangular form, each
// shown in the other form, and their sum, difference, product, quotient and
// parallel combination.
#include "ComplexCalculatorMath.h"
#include "ComplexSession.h"
#include "UserPanel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TUserComplex : public TUserPanel {
    Q_OBJECT
public:
    using Session = ComplexSession;
    TUserComplex(QWidget* owner, ComplexSession& session);

private:
    // Held by reference, so the session has to live at least as long as the panel.
    ComplexSession& session_;
    void btnPolarAClick();
    void btnPolarBClick();
    void btnRectAClick();
    void btnRectBClick();
    void btnPolarAddClick();
    void btnPolarSubtractClick();
    void btnPolarMultiplyClick();
    void btnPolarDivideClick();
    void btnPolarParalllelClick();
    void btnRectAddClick();
    void btnRectSubtractClick();
    void btnRectMultipyClick();
    void btnRectDivideClick();
    void btnRectParallelClick();
    void Button1Click();
    void Button2Click();

    // The four result fields of one half.
    struct ResultFields {
        // The constructor fills these four by position; reordering them means changing that code
        // too.
        QLineEdit* magnitude;
        QLineEdit* phaseAngle;
        QLineEdit* real;
        QLineEdit* imaginary;
    };
    // value is both the target and the fallback: it is overwritten only when both entries are
    // accepted.
    void evaluatePolar(QLineEdit* edMag, QLineEdit* edAngle, TComplex& value, QLabel* lblReal, QLabel* lblImg);
    void evaluateRect(QLineEdit* edReal, QLineEdit* edImaginary, TComplex& value, QLabel* lblMagnitude,
                      QLabel* lblPhaseAngle);
    // For Subtract and Divide, b is the subtrahend or divisor.
    void operate(const ResultFields& fields, complexcalc::Operation operation, const TComplex& a, const TComplex& b);
    static void clearResult(const ResultFields& fields);

    QLabel* Label9;

    QLineEdit* edMagA;
    QLineEdit* edAngleA;
    QLabel* lblRealA;
    QLabel* lblImgA;
    QPushButton* btnPolarA;
    QLineEdit* edMagB;
    QLineEdit* edAngleB;
    QLabel* lblRealB;
    QLabel* lblImgB;
    QPushButton* btnPolarB;
    QPushButton* btnPolarAdd;
    QPushButton* btnPolarSubtract;
    QPushButton* btnPolarMultiply;
    QPushButton* btnPolarDivide;
    QPushButton* btnPolarParalllel;
    ResultFields polarResult_;
    // Clears the polar half; Button2 does so for the rectangular half.
    QPushButton* Button1;

    QLineEdit* edRealA;
    QLineEdit* edImaginaryA;
    QLabel* lbllMagnitudewA;
    QLabel* lblPhaseAngleA;
    QPushButton* btnRectA;
    QLineEdit* edRealB;
    QLineEdit* edImaginaryB;
    QLabel* lblMagnitudeB;
    QLabel* lblPhaseAngB;
    QPushButton* btnRectB;
    QPushButton* btnRectAdd;
    QPushButton* btnRectSubtract;
    QPushButton* btnRectMultipy;
    QPushButton* btnRectDivide;
    QPushButton* btnRectParallel;
    ResultFields rectResult_;
    QPushButton* Button2;
};
