#pragma once
// What a calculation gives back: its values, or the message that tells the
// user why there are none and which input field it concerns.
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
