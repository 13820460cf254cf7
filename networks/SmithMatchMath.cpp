#include "SmithMatchMath.h"

#include "Reflection.h"
#include "ShownRange.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace smithmatch {

using Problem = InputProblem<Field>;

Outcome<Values, Field> design(const Input& in)
{
    // In the order the fields are read; the load first, as a whole.
    if (in.loadR < 0)
        return Problem{"Load R must not be negative, try again", Field::LoadR};
    const auto beyond = [](double ohms) { return shownrange::fit(ohms) == shownrange::Fit::TooLarge; };
    // Beyond twelve digits of ohms the load is on the chart's open point for
    // any source resistance that can be entered.
    if (beyond(in.loadR) || beyond(in.loadX))
        return Problem{"The load is an open circuit: no network can match it",
                       beyond(in.loadR) ? Field::LoadR : Field::LoadX, true};
    if (in.loadR == 0 && in.loadX == 0)
        return Problem{"The load is a short circuit: no network can match it", Field::LoadR, true};
    if (auto problem = shownrange::firstEntryOutside<Field>(
            {{in.loadR, "Load R", Field::LoadR}, {in.loadX, "Load X", Field::LoadX}}))
        return *problem;
    // On the chart's rim: a lossless network in front of a lossless load
    // takes no power, so nothing brings it to the centre.
    if (in.loadR == 0)
        return Problem{"The load has no resistance (R = 0): a pure reactance takes no power and no network can "
                       "match it",
                       Field::LoadR, true};
    if (auto problem = firstNotPositive<Field>(
            {{in.sourceR, "Source R", Field::SourceR}, {in.frequency, "Frequency", Field::Frequency}}))
        return *problem;
    if (auto problem = shownrange::firstEntryOutside<Field>(
            {{in.sourceR, "Source R", Field::SourceR}, {in.frequency / units::kMHz, "Frequency", Field::Frequency}}))
        return *problem;

    Values v;
    v.load = rf::Load{in.loadR, in.loadX, in.frequency};
    v.sourceR = in.sourceR;
    v.frequency = in.frequency;
    for (rf::LSolution& s : rf::lSolutions(v.load, in.sourceR)) {
        // Each part as the list shows it: inductors in uH, capacitors in pF.
        for (const rf::Component& e : rf::componentsOf(s.network)) {
            const bool coil = e.part == rf::Part::Inductor;
            const double shown = coil ? e.value / units::kMicrohenry : e.value / units::kPicofarad;
            const std::string name = (coil ? "Inductance " : "Capacitance ") + e.name;
            if (auto problem = shownrange::firstResultOutside<Field>({{shown, name.c_str(), Field::Frequency}}))
                return *problem;
        }
        std::optional<rf::SwrBand> band = rf::swrBandwidth(s.network, in.frequency);
        v.matches.push_back({std::move(s), band});
    }
    return v;
}

rf::FrequencyGrid band(const Values& design)
{
    return rf::bandAround(design.frequency);
}

std::optional<rf::Complex> loadOf(rf::Complex s11, double z0)
{
    const rf::Complex denominator = 1.0 - s11;
    if (denominator == rf::Complex(0))
        return std::nullopt;
    return z0 * (1.0 + s11) / denominator;
}

namespace {

// value to `places` decimals (tens, hundreds, ... when negative); never "-0".
double roundedTo(double value, int places)
{
    const double scale = std::pow(10.0, std::abs(places));
    const double r = places >= 0 ? std::round(value * scale) / scale : std::round(value / scale) * scale;
    return r + 0.0;
}

} // namespace

std::optional<rf::Complex> loadOf(const rf::OnePortFile& file, std::size_t index)
{
    const std::optional<rf::Complex>& z = file.points.at(index).z;
    if (!z)
        return std::nullopt;
    const rf::Complex ohms = *z * file.impedance;
    const double larger = std::max(std::fabs(ohms.real()), std::fabs(ohms.imag()));
    // Loads this far out are refused by name before their digits matter.
    if (!(larger > 1e-200 && larger < 1e200))
        return ohms;
    const int digits = std::clamp(file.digits, kLeastFileDigits, kMostFileDigits);
    const int places = digits - 1 - int(std::floor(std::log10(larger)));
    return rf::Complex(roundedTo(ohms.real(), places), roundedTo(ohms.imag(), places));
}

} // namespace smithmatch
