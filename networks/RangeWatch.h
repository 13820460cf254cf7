#pragma once
// Inputs of absurd magnitude overflow on the way even where a formula's limit
// is finite (a wire 1E300 times its board's thickness). The arithmetic
// watches the floating-point flags over its own work and reports such input
// as out of range, rather than leave it to the panel's floating-point error.
#include <cfenv>

class RangeWatch {
public:
    RangeWatch() { std::feclearexcept(kTrouble); }
    bool exceeded() const { return std::fetestexcept(kTrouble) != 0; }

private:
    static constexpr int kTrouble = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
};
