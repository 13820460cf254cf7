#include "MobileAntennaMath.h"

#include "ShownRange.h"
#include "Units.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace mobile {

namespace {

// The whip's quarter wave, in feet by the MHz: the free-space 246 shortened by
// the usual end effect of a whip.
constexpr double kQuarterWaveFeetMHz = 234;
// Short-whip capacitance, pF a foot of height before the thickness term.
constexpr double kPicofaradsPerFoot = 17;
// 395 (h / lambda)^2 with h in inches and lambda from MHz: 395 (0.0254 / 299.79)^2,
// rounded as the loading-coil tables have it.
constexpr double kRadiationOhmsPerInchMHz2 = 2.73e-06;
constexpr double kInchesPerFoot = 12;
// A whip within rounding of the quarter wave counts as one: closer, the
// capacitance term is rounding noise.
constexpr double kQuarterWaveMargin = 1e-9;

// Two decimals as the results show them, more where a small value needs
// them to keep three significant digits (a limit of 0.0000883 in, not 0.00).
std::string shown(double value, char separator)
{
    int decimals = 2;
    if (value != 0 && std::isfinite(value))
        decimals = std::max(2, 2 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string text(buf, res.ptr);
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text[dot] = separator;
    return text;
}

// The electrical quarter wave of a whip, in feet, at f MHz.
double quarterWaveFeet(double frequencyMHz)
{
    return kQuarterWaveFeetMHz / frequencyMHz;
}

} // namespace

Outcome<Values, Field> compute(const Input& in)
{
    // In the units the formulas were fitted in, which are also the units
    // the entries are typed and quoted in.
    const double f = in.frequencyHz / units::kMHz;
    const double h = in.heightMetres / units::kFoot;
    const double dr = in.radiatorDiameterMetres / units::kInch;
    const double dc = in.coilDiameterMetres / units::kInch;
    const double lc = in.coilLengthMetres / units::kInch;
    const char sep = in.decimalSeparator;

    if (auto bad = firstNotPositive<Field>({{f, "Frequency", Field::Frequency},
                                            {h, "Height", Field::Height},
                                            {dr, "Radiator diameter", Field::RadiatorDiameter},
                                            {dc, "Coil diameter", Field::CoilDiameter},
                                            {lc, "Coil length", Field::CoilLength}}))
        return *bad;
    if (auto outside = shownrange::firstEntryOutside<Field>({{f, "Frequency", Field::Frequency},
                                                             {h, "Height", Field::Height},
                                                             {dr, "Radiator diameter", Field::RadiatorDiameter},
                                                             {dc, "Coil diameter", Field::CoilDiameter},
                                                             {lc, "Coil length", Field::CoilLength}}))
        return *outside;

    if (in.frequencyHz > kHighestHz)
        return InputProblem<Field>{"This program is for HF antennas with a frequency less than 55 Mhz. Try again"};
    const double q4 = quarterWaveFeet(f);
    // A whip typed at the quarter wave may come back from metres a rounding
    // above it: that one is the resonant whip below, not a longer one.
    if (h > q4 * (1 + kQuarterWaveMargin))
        return InputProblem<Field>{"The length of the antenna must be less than 1/4 wavelength\nAt " + shown(f, sep)
                                   + " MHz, 1/4 wavelength = " + shown(q4, sep) + " feet\nPlease try again"};
    // At a quarter wave the whip is resonant by itself: its capacitance term
    // has no finite value and there is no coil to size.
    const double nearQuarter = 1 - std::pow(f * h / kQuarterWaveFeetMHz, 2);
    if (!(nearQuarter > kQuarterWaveMargin))
        return InputProblem<Field>{"A whip of 1/4 wavelength (" + shown(q4, sep)
                                       + " feet) is resonant and needs no loading coil\nMake it shorter and try again",
                                   Field::Height};
    // Below ln = 1 the thickness term turns the capacitance negative: the
    // radiator is too thick for a whip of that height.
    const double thickness = std::log(kInchesPerFoot * 2 * h / dr) - 1;
    if (!(thickness > 0))
        return InputProblem<Field>{"Radiator diameter must be less than "
                                       + shown(kInchesPerFoot * 2 * h / std::numbers::e, sep)
                                       + " in for this height, try again",
                                   Field::RadiatorDiameter};

    const double cPf = kPicofaradsPerFoot * h / (thickness * nearQuarter);
    const double xc = 1 / (units::kTwoPi * f * cPf) * 1e6;
    const double lUh = xc / (units::kTwoPi * f);
    const double r = dc / 2;
    const double turns = std::sqrt((9 * r + 10 * lc) * lUh) / r;
    const double rr = std::pow(kInchesPerFoot * h * f, 2) * kRadiationOhmsPerInchMHz2;

    // In the units the results are shown in: pF, ohms, uH.
    if (auto outside = shownrange::firstResultOutside<Field>(
            {{cPf, "Capacitance", Field::Height},
             {xc, "Reactance XC", Field::Height},
             {lUh, "Inductance of loading coil", Field::Frequency},
             {turns, "No. turns", Field::CoilDiameter},
             {rr, "Radiation Resistance", Field::Height}}))
        return *outside;
    return Values{cPf * units::kPicofarad, xc, lUh * units::kMicrohenry, turns, rr};
}

} // namespace mobile
