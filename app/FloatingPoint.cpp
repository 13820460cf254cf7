#include "FloatingPoint.h"

#include "Errors.h"

#include <cfenv>

FloatingPointCheck::FloatingPointCheck()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void FloatingPointCheck::raiseIfAny() const
{
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_DIVBYZERO)
        throw RbError("Floating point division by zero");
    if (raised & FE_INVALID)
        throw RbError("Invalid floating point operation");
    if (raised & FE_OVERFLOW)
        throw RbError("Floating point overflow");
}
