#include "SwrMath.h"

#include "Reflection.h"
#include "ShownRange.h"

#include <cmath>
#include <string>

namespace swr {

namespace {

struct Names {
    const char* first;
    const char* second;
};

Names namesOf(Measure measure)
{
    switch (measure) {
    case Measure::Voltage: return {"Vmax", "Vmin"};
    case Measure::Current: return {"Imax", "Imin"};
    case Measure::Power: return {"Forward power", "Reverse power"};
    case Measure::Impedance: return {"Load impedance", "Line impedance"};
    }
    return {"", ""};
}

InputProblem<Field> problem(const char* name, const char* what, Field field)
{
    return InputProblem<Field>{std::string(name) + what + ", try again", field};
}

} // namespace

Outcome<double, Field> compute(Measure measure, double first, double second)
{
    const Names names = namesOf(measure);
    if (auto problem = shownrange::firstEntryOutside<Field>({{first, names.first, Field::First},
                                                             {second, names.second, Field::Second}}))
        return *problem;
    double result = 0;
    if (measure == Measure::Power) {
        if (!(first > 0))
            return problem(names.first, " must be greater than zero", Field::First);
        if (second < 0)
            return problem(names.second, " must not be negative", Field::Second);
        // All power reflected would be an infinite SWR.
        if (second >= first)
            return problem(names.second, " must be less than forward power", Field::Second);
        const double rho = std::sqrt(second / first);
        result = rf::swr(rho);
    } else {
        if (first < 0)
            return problem(names.first, " must not be negative", Field::First);
        if (!(second > 0))
            return problem(names.second, " must be greater than zero", Field::Second);
        if (measure == Measure::Impedance) {
            // A shorted load reflects everything: no finite SWR.
            if (first == 0)
                return InputProblem<Field>{"The SWR is too large to show, check the values entered", Field::First};
            // A load below the line's impedance mismatches as much as one above it.
            result = first > second ? first / second : second / first;
        } else {
            // A maximum below the minimum is a slip of the keyboard, not an SWR below one.
            if (first < second)
                return InputProblem<Field>{std::string(names.first) + " must not be less than " + names.second
                                        + ", try again",
                                    Field::First};
            result = first / second;
        }
    }
    // A reverse power a hair below the forward power, or a tiny divisor.
    if (shownrange::fit(result) != shownrange::Fit::Shown)
        return InputProblem<Field>{"The SWR is too large to show, check the values entered", Field::Second, true};
    return result;
}

} // namespace swr
