#pragma once
// The one rule every calculator follows for entries and results at the ends
// of the number range. Results are shown as fixed decimals with at least
// three significant digits, so a value beyond this span would print tens or
// hundreds of digits (1e300 Hz, 1e-300 F): such an entry, or a result that
// would need it, gets a message naming the field instead of a text or a raw
// floating-point error.
#include "Outcome.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

namespace shownrange {

// In the unit the value is shown in (MHz, pF, ohms): twelve integer digits at
// most, and no more than twelve decimals to keep three significant digits.
inline constexpr double kLargest = 1e12;
inline constexpr double kSmallest = 1e-9;

enum class Fit { Shown, TooLarge, TooSmall };

inline Fit fit(double shown)
{
    if (std::isnan(shown) || !(std::fabs(shown) < kLargest))
        return Fit::TooLarge;
    if (shown != 0 && std::fabs(shown) < kSmallest)
        return Fit::TooSmall;
    return Fit::Shown;
}

// An 80-bit value as fit() takes it: one below the double range stays too
// small instead of becoming 0 (one above it becomes infinite, too large).
inline double narrowed(long double value)
{
    const double d = static_cast<double>(value);
    return d == 0 && value != 0 ? std::copysign(std::numeric_limits<double>::denorm_min(), d) : d;
}

// A value in the unit it is shown or typed in, its name in the message and
// the field to blame (for a result: the entry that brought it about).
template <class Field>
struct Named {
    double shown;
    const char* name;
    Field field;
};

// "<name> is too large, try again" / "<name> is too small, try again" for the
// first entry, in the order given, outside the span.
template <class Field>
std::optional<InputProblem<Field>> firstEntryOutside(std::initializer_list<Named<Field>> entries)
{
    for (const Named<Field>& e : entries) {
        switch (fit(e.shown)) {
        case Fit::TooLarge:
            return InputProblem<Field>{std::string(e.name) + " is too large, try again", e.field, true};
        case Fit::TooSmall:
            return InputProblem<Field>{std::string(e.name) + " is too small, try again", e.field, true};
        case Fit::Shown:
            break;
        }
    }
    return std::nullopt;
}

// "<name> would be too large to show, check the values entered" (or too
// small) for the first result, in the order given, outside the span.
template <class Field>
std::optional<InputProblem<Field>> firstResultOutside(std::initializer_list<Named<Field>> results)
{
    for (const Named<Field>& r : results) {
        switch (fit(r.shown)) {
        case Fit::TooLarge:
            return InputProblem<Field>{std::string(r.name) + " would be too large to show, check the values entered",
                                       r.field, true};
        case Fit::TooSmall:
            return InputProblem<Field>{std::string(r.name) + " would be too small to show, check the values entered",
                                       r.field, true};
        case Fit::Shown:
            break;
        }
    }
    return std::nullopt;
}

} // namespace shownrange
