#pragma once
// What the complex-number calculator keeps while a window lives: the operands
// of both halves belong to the window, not to the panel. They are still there
// when the calculator is opened again, and "Clear" keeps them.
#include "AppContext.h"
#include "ComplexMath.h"

struct ComplexSession : SubsystemSession {
    TComplex polarA;
    TComplex polarB;
    TComplex rectA;
    TComplex rectB;
};
