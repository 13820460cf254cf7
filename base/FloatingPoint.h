#pragma once
// Floating-point errors as errors. The hardware flags are cleared when the
// check is made; raised() tells whether the work since then divided by zero,
// overflowed or did something invalid, and raiseIfAny() turns that into the
// error "Floating point division by zero", "Floating point overflow" or
// "Invalid floating point operation" before any result is written.
// Header-only and free of Qt, so that the calculators' arithmetic can watch
// its own work too.
#include "Errors.h"

#include <cfenv>

class FloatingPointCheck {
public:
    FloatingPointCheck() { std::feclearexcept(FE_ALL_EXCEPT); }

    // The results named are complete before the flags are read: the compiler
    // knows nothing of the flags and would otherwise be free to finish the
    // arithmetic after the test.
    template <class... Results>
    bool raised(const Results&... results) const
    {
        (settle(results), ...);
        return std::fetestexcept(kWatched) != 0;
    }

    template <class... Results>
    void raiseIfAny(const Results&... results) const
    {
        (settle(results), ...);
        const int flags = std::fetestexcept(kWatched);
        std::feclearexcept(FE_ALL_EXCEPT);
        if (flags & FE_DIVBYZERO)
            throw RbError("Floating point division by zero");
        if (flags & FE_INVALID)
            throw RbError("Invalid floating point operation");
        if (flags & FE_OVERFLOW)
            throw RbError("Floating point overflow");
    }

private:
    template <class T>
    static void settle(const T& result)
    {
        asm volatile("" : : "r"(&result) : "memory");
    }

    static constexpr int kWatched = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
};
