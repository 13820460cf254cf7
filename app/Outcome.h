#pragma once
// What a calculation gives back: its values, or the message that tells the
// user why there are none and which input field it concerns.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

struct InputProblem {
    std::string message;
    int field = -1; // the calculator's own field index; -1 when no field is to blame
};

template <class T>
class Outcome {
public:
    Outcome(T value) : value_(std::move(value)) {}
    Outcome(InputProblem problem) : problem_(std::move(problem)) {}

    bool ok() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    const InputProblem& problem() const { return problem_; }

private:
    std::optional<T> value_;
    InputProblem problem_;
};

// An input that only makes sense above zero: its value, its name in the
// message, and the calculator's field index.
struct PositiveInput {
    long double value;
    const char* name;
    int field;
};

// "<name> must be greater than zero, try again" for the first input, in the
// order given, that is not above zero (a NaN is not either).
inline std::optional<InputProblem> firstNotPositive(std::initializer_list<PositiveInput> inputs)
{
    for (const PositiveInput& in : inputs)
        if (!(in.value > 0))
            return InputProblem{std::string(in.name) + " must be greater than zero, try again", in.field};
    return std::nullopt;
}
