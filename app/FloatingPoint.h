#pragma once
// Floating-point errors as errors: the hardware flags are cleared when the
// check is made and tested by raiseIfAny(), which throws RbError with
// "Floating point division by zero", "Invalid floating point operation" or
// "Floating point overflow" before any result is written.
class FloatingPointCheck {
public:
    FloatingPointCheck();
    void raiseIfAny() const;
};
