#include "LpdaMath.h"

#include "FrequencyCheck.h"
#include "ShownRange.h"
#include "Units.h"

#include <cmath>
#include <numeric>

namespace lpda {

double Design::boom() const
{
    return std::accumulate(elements.begin(), elements.end(), 0.0,
                           [](double sum, const Element& e) { return sum + e.spacing; });
}

double Design::totalLength() const
{
    return std::accumulate(elements.begin(), elements.end(), 0.0,
                           [](double sum, const Element& e) { return sum + e.length; });
}

double optimalSpacing(double taper)
{
    return 0.243 * taper - 0.051;
}

Outcome<Design, Field> design(const Input& in)
{
    using Problem = InputProblem<Field>;
    if (!(in.f1 > 0))
        return Problem{"Frequency values must be greater than 0, try again", Field::LowestFrequency};
    if (!(in.fn > 0))
        return Problem{"Frequency values must be greater than 0, try again", Field::HighestFrequency};
    if (!(in.zo > 0))
        return Problem{"Impedance must be greater than 0, try again", Field::Impedance};
    if (!(in.diameter > 0))
        return Problem{"Element Diameter must be greater than 0, try again", Field::Diameter};
    if (auto outside = shownrange::firstEntryOutside<Field>(
            {{shownrange::narrowed(static_cast<long double>(in.f1) / units::kMHz), "Lowest frequency",
              Field::LowestFrequency},
             {shownrange::narrowed(static_cast<long double>(in.fn) / units::kMHz), "Highest frequency",
              Field::HighestFrequency},
             {in.zo, "Impedance", Field::Impedance},
             {shownrange::narrowed(static_cast<long double>(in.diameter) / in.diameterUnit), "Element Diameter",
              Field::Diameter}}))
        return *outside;

    Design d;
    const double tau = in.taper;
    const double sigma = in.spacing;
    d.bandwidth = in.fn / in.f1;
    d.optimalSpacing = optimalSpacing(tau);
    d.cotAlpha = 4 * sigma / (1 - tau);
    d.activeBandwidth = (1 - tau) * (1 - tau) * 7.7 * d.cotAlpha + 1.1;
    d.structureBandwidth = d.bandwidth * d.activeBandwidth;
    // Halves round to the even integer.
    const double n = std::nearbyint(std::log(d.structureBandwidth) / std::log(1 / tau) + 1);
    if (!(n >= 1))
        return Problem{"These frequencies give an array of fewer than 1 element: the highest frequency must lie "
                       "above the lowest, try again",
                       Field::HighestFrequency};
    if (n > kMaxElements)
        return Problem{"These frequencies give an array of more than 1000 elements, try again",
                       Field::HighestFrequency};
    d.n = static_cast<int>(n);

    d.elements.resize(d.n);
    d.elements[0].length = units::kC0 / (2 * in.f1);
    for (int i = 1; i < d.n; ++i) {
        d.elements[i].length = tau * d.elements[i - 1].length;
        d.elements[i].spacing = (d.elements[i - 1].length - d.elements[i].length) / 2 * d.cotAlpha;
    }
    d.stub = 2 * d.elements[0].length / 8;

    // The thin-dipole impedance 120 (ln(l/d) - 2.25) is only positive for an
    // element many times longer than thick.
    d.zcn = (std::log(d.elements.back().length / in.diameter) - 2.25) * 120;
    if (!(d.zcn > 0))
        return Problem{"Element Diameter is too large for the shortest element, try again", Field::Diameter};
    const double sigmaPrime = sigma / std::sqrt(tau);
    const double a = 8 * sigmaPrime * d.zcn;
    d.feederImpedance = in.zo * std::sqrt((in.zo / a) * (in.zo / a) + 1) + in.zo * in.zo / a;
    // Lengths are shown in metres, impedances in ohms; the longest element
    // and the widest spacing come first, the shortest of each last.
    if (auto outside = shownrange::firstResultOutside<Field>(
            {{d.elements.front().length, "Dipole L1", Field::LowestFrequency},
             {d.boom(), "Boom length", Field::LowestFrequency},
             {d.stub, "Terminating stub", Field::LowestFrequency},
             {d.elements.back().length, "The shortest dipole", Field::HighestFrequency},
             {d.elements.back().spacing, "The shortest spacing", Field::HighestFrequency},
             {d.zcn, "Zc,N", Field::Diameter},
             {d.feederImpedance, "Zc,feed", Field::Impedance}}))
        return *outside;
    return d;
}

} // namespace lpda
