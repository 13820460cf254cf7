#include "DecibelMath.h"

#include <cfloat>
#include <cmath>

namespace decibel {

namespace {

// Results are shown in double precision; anything beyond its range is no
// result to show.
bool showable(long double v)
{
    return std::fabs(v) <= DBL_MAX;
}

} // namespace

Outcome<Values, Field> apply(long double input, long double alpha, Change change, bool level)
{
    // A power of 0 has no ratio to any other, and a loss of 100 % or more
    // leaves no power whose level could be given in decibels.
    if (!level && input == 0)
        return InputProblem<Field>{"An input of 0 has no gain or loss: enter a power or energy other than 0",
                                   Field::Input};
    Values v;
    if (change == Change::Decibels) {
        v.k = std::pow(10.0L, alpha / 10);
        if (level) {
            v.output = input + alpha;
            v.change = (v.k - 1) * 100;
        } else {
            v.output = input * v.k;
            v.change = (v.output - input) / input * 100;
        }
    } else {
        v.k = alpha / 100;
        if (!(1 + v.k > 0))
            return InputProblem<Field>{"A loss of 100 % or more leaves no output to give in dB", Field::Gain};
        if (level) {
            v.change = 10 * std::log10(1 + v.k);
            v.output = input + v.change;
        } else {
            v.output = input * v.k + input;
            v.change = 10 * std::log10(v.output / input);
        }
    }
    if (!showable(v.output) || !showable(v.change) || !showable(v.k))
        return InputProblem<Field>{"The result is too large to show", Field::Gain};
    return v;
}

} // namespace decibel
