#include "WireAntennaMath.h"

#include "FrequencyCheck.h"
#include "ShownRange.h"
#include "Units.h"

#include <cmath>

namespace wireantenna {

const std::array<AntennaType, 3> kVerticals = {{
    {"1/4 Wave", 234, "1/4 Wave Vertical Antenna"},
    {"1/2 Wave", 468, "1/2 Wave Vertical Antenna"},
    {"5/8 Wave", 585, "5/8 Wave Vertical Antenna"},
}};

const std::array<AntennaType, 8> kAntennas = {{
    {"1/2 Wave in free space", 492, "1/2 Wavelength in free space"},
    {"1/4 wave in free space", 246, "1/4 Wavelength in free space"},
    {"1/2 Wave Dipole", 468, "1/2 Wavelength Dipole"},
    {"Full Wave Loop", 1005, "Full Wavelenght Loop"},
    {"1/4 Wave Vertival", 234, "1/4 Wavelength Vertical"},
    {"5/8 Wave Vertical", 585, "5/8 Wavelength Vertical"},
    {"1/2 Wave Inverted Vee", 496, "1/2 Wavelength Inverted Vee"},
    {"3/4 Wave Vertical", 702, "3/4 Wavelength Vertical"},
}};

const std::array<Unit, 5> kUnits = {{
    {"Meters", 0.3048, "M"},
    {"Centimeters", 30.48, "cm"},
    {"Millimeters", 304.8, "mm"},
    {"Feet", 1.0, "ft"},
    {"Inches", 12.0, "in"},
}};

const std::array<Band, 22> kBands = {{
    {"160m", 1.85}, {"160M", 1.9}, {"80M", 3.5},  {"60M", 5.5},  {"41M", 6.0},  {"40M", 7.0},
    {"31M", 9.5},   {"30M", 10.1}, {"25M", 11.5}, {"20M", 14.0}, {"19M", 15.5}, {"18M", 16.5},
    {"17M", 18.0},  {"16M", 18.5}, {"15M", 21.0}, {"12M", 24.5}, {"12M", 25.5}, {"11M", 26.5},
    {"10M", 28.0},  {"10M", 28.5}, {"10M", 29.0}, {"10M", 29.5},
}};

double bandStep(double baseMHz)
{
    return baseMHz < 3 ? 0.01 : 0.1;
}

std::array<double, kBandSteps> bandFrequencies(double baseMHz)
{
    const double step = bandStep(baseMHz);
    std::array<double, kBandSteps> f{};
    for (int j = 0; j < kBandSteps; ++j)
        f[j] = baseMHz + j * step;
    return f;
}

double lengthMetres(double k, double hertz)
{
    return k / (hertz / units::kMHz) * units::kFoot;
}

Outcome<std::vector<SweepRow>, Field> sweep(long double lower, long double upper, long double increment, double k,
                                            double fromFeet)
{
    using Problem = InputProblem<Field>;
    // Zero or a negative step would never reach the upper edge; a lower
    // edge of zero has no length.
    if (!(lower > 0))
        return Problem{"Lower Frequency must be greater than zero, try again", Field::Lower};
    if (!(increment > 0))
        return Problem{"Frequency Increment must be greater than zero, try again", Field::Increment};
    if (auto outside = shownrange::firstEntryOutside<Field>(
            {{shownrange::narrowed(lower / units::kMHz), "Lower Frequency", Field::Lower},
             {shownrange::narrowed(upper / units::kMHz), "Upper Frequency", Field::Upper},
             {shownrange::narrowed(increment / units::kMHz), "Frequency Increment", Field::Increment}}))
        return *outside;
    if (lower > upper)
        return Problem{"Lower Frequency must not be above the Upper Frequency, try again", Field::Lower};
    // Whole steps from the lower edge to the upper one, a step that falls
    // short of a whole one only by rounding counted whole.
    constexpr long double kRounding = 1e-9L;
    const long double steps = std::floor((upper - lower) / increment + kRounding);
    const long double rows = steps + 2;
    if (rows > kMaxSweepRows)
        return Problem{"That would make more than 100000 rows; choose a larger Frequency Increment, try again",
                       Field::Increment};
    // A step lost in the rounding of a large frequency would repeat a row.
    if (lower + increment == lower)
        return Problem{"Frequency Increment is too small for these frequencies, try again", Field::Increment};

    std::vector<SweepRow> table;
    const int count = static_cast<int>(rows);
    table.reserve(count);
    for (int i = 0; i < count; ++i) {
        const long double f = lower + i * increment;
        table.push_back({f, lengthMetres(k, static_cast<double>(f))});
    }
    // The first length is the longest and the last the shortest, checked in
    // the unit they are shown in.
    const double shownPerMetre = fromFeet / units::kFoot;
    if (auto outside = shownrange::firstResultOutside<Field>(
            {{table.front().metres * shownPerMetre, "Length", Field::Lower},
             {table.back().metres * shownPerMetre, "Length", Field::Upper}}))
        return *outside;
    return table;
}

} // namespace wireantenna
