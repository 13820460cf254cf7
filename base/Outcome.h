#pragma once
// What a calculation gives back: its values, or the message that tells the
// user why there are none and which input it concerns. Inputs are named by
// the calculator's own enumerator (an enum class), never by a position, so
// a panel maps each enumerator to its control explicitly.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

template <class Field>
struct InputProblem {
    std::string message;
    std::optional<Field> field = std::nullopt; // the input to blame; none when no single one is
    // Set for an entry or a result beyond what can be shown (ShownRange.h):
    // the results on screen no longer answer the entries, so they are cleared.
    bool clearsResults = false;
};

template <class T, class Field>
class Outcome {
public:
    using Problem = InputProblem<Field>;

    Outcome(T value)
        : value_(std::move(value))
    {
    }
    Outcome(Problem problem)
        : problem_(std::move(problem))
    {
    }

    bool ok() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    const Problem& problem() const { return problem_; }

private:
    std::optional<T> value_;
    Problem problem_;
};

// An input that only makes sense above zero: its value, its name in the
// message, and its enumerator.
template <class Field>
struct PositiveInput {
    long double value;
    const char* name;
    Field field;
};

// "<name> must be greater than zero, try again" for the first input, in the
// order given, that is not above zero (a NaN is not either).
template <class Field>
std::optional<InputProblem<Field>> firstNotPositive(std::initializer_list<PositiveInput<Field>> inputs)
{
    for (const PositiveInput<Field>& in : inputs)
        if (!(in.value > 0))
            return InputProblem<Field>{std::string(in.name) + " must be greater than zero, try again", in.field};
    return std::nullopt;
}
