#include "DecibelMath.h"

#include "ShownRange.h"

#include <cmath>

namespace decibel {

Outcome<Values, Field> apply(long double input, long double alpha, Change change, bool level)
{
    if (auto outside = shownrange::firstEntryOutside<Field>(
            {{shownrange::narrowed(input), "Input power/energy", Field::Input},
             {shownrange::narrowed(alpha), "Gain or loss", Field::Gain}}))
        return *outside;
    // A power of 0 has no ratio to any other, a negative one is no power at
    // all, and a loss of 100 % or more leaves no power whose level could be
    // given in decibels. A level in dBm is a logarithm and may be anything.
    if (!level && input < 0)
        return InputProblem<Field>{"A power or energy cannot be negative: enter a value above 0", Field::Input};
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
    // Results keep three significant digits: beyond the span that takes
    // more digits than a field shows, they are named instead.
    if (auto outside = shownrange::firstResultOutside<Field>({{shownrange::narrowed(v.output), "Output power/energy", Field::Gain},
                                                              {shownrange::narrowed(v.change), "Loss", Field::Gain},
                                                              {shownrange::narrowed(v.k), "k factor", Field::Gain}}))
        return *outside;
    return v;
}

} // namespace decibel
