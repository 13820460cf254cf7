#include "ActiveFilterDesign.h"

#include "PreferredValues.h"
#include "ShownRange.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>
#include <numbers>

namespace activefilter {

namespace {

using Problem = InputProblem<Field>;

constexpr double kLargestInGrid = 1e4;
constexpr double kSmallestInGrid = 1e-3;

// Unity-gain Sallen-Key low pass: 1 / (1 + s·C2(R1 + R2) + s²·R1R2C1C2).
// With the capacitors fixed, R1 + R2 = 1/(Q·ω0·C2) and R1·R2 = 1/(ω0²·C1C2):
// the two resistors are the roots of a quadratic, real when C1/C2 >= 4Q².
// C2 is the standard value nearest C1/(4Q²) that keeps them real.
StageParts lowPassStage(const StageTarget& t, double c1, std::span<const double> capacitors)
{
    const double w = units::kTwoPi * t.frequency;
    const double limit = c1 / (4 * t.quality * t.quality);
    double c2 = rf::nearestInDecade(limit, capacitors);
    if (c2 > limit)
        c2 = rf::atMostInDecade(limit, capacitors);
    const double sum = 1 / (t.quality * w * c2);
    const double product = 1 / (w * w * c1 * c2);
    const double spread = std::sqrt(std::max(0.0, sum * sum - 4 * product));
    // Equal halves would lose the exact product to rounding; the smaller
    // root is taken from the product instead.
    const double r1 = (sum + spread) / 2;
    return {c1, c2, r1, product / r1, 0};
}

// Unity-gain Sallen-Key high pass with equal capacitors:
// s²R1R2C² / (1 + s·2R1C + s²·R1R2C²), so R1 = 1/(2Q·ω0·C), R2 = 2Q/(ω0·C).
StageParts highPassStage(const StageTarget& t, double c)
{
    const double w = units::kTwoPi * t.frequency;
    return {c, c, 1 / (2 * t.quality * w * c), 2 * t.quality / (w * c), 0};
}

// Multiple-feedback band pass with equal capacitors:
// -(s/(R1C)) / (s² + s·2/(R3C) + (1/R1 + 1/R2)/(R3C²)), so R3 = 2Q/(ω0C),
// the gain at ω0 is R3/(2R1), and 1/R2 = (4Q² - 2·gain)/R3.
StageParts bandPassStage(const StageTarget& t, double c)
{
    const double r3 = 2 * t.quality / (units::kTwoPi * t.frequency * c);
    const double r1 = r3 / (2 * t.gain);
    return {c, c, r1, t.gain * r1 / (2 * t.quality * t.quality - t.gain), r3};
}

Values designLowOrHighPass(const Input& in, double c, std::span<const double> capacitors)
{
    Values v;
    v.type = in.type;
    const auto factors = lowPassFactors(in.polynomial, 4);
    for (std::size_t i = 0; i < 2; ++i) {
        // A high pass is the low pass with s replaced by 1/s: pole
        // frequencies mirror about the corner, qualities stay.
        const double scale = in.type == Type::LowPass ? factors[i].frequency() : 1 / factors[i].frequency();
        v.targets[i] = {in.frequency * scale, factors[i].quality(), 1};
        v.stages[i] = in.type == Type::LowPass ? lowPassStage(v.targets[i], c, capacitors)
                                               : highPassStage(v.targets[i], c);
    }
    return v;
}

Outcome<Values, Field> designBandPass(const Input& in, double c)
{
    if (in.polynomial != Polynomial::Bessel && in.polynomial != Polynomial::Butterworth)
        return Problem{"Band pass is designed from the Bessel or the Butterworth polynomial, try again",
                       Field::Polynomial};
    const Factor prototype = lowPassFactors(in.polynomial, 2).front();
    const double q = in.frequency / in.bandwidth;
    const double alpha = staggerFactor(prototype, q);
    const double stageQ = q * (1 + alpha * alpha) * prototype.b / (alpha * prototype.a);
    // Gains chosen so that the pair passes the centre at unity.
    const double gain = stageQ / (q * std::sqrt(prototype.b));
    if (!(2 * stageQ * stageQ > gain))
        return Problem{"Bandwidth is too wide for a fourth-order band pass at this centre, try again",
                       Field::Bandwidth};
    Values v;
    v.type = Type::BandPass;
    v.targets = {StageTarget{in.frequency / alpha, stageQ, gain}, StageTarget{in.frequency * alpha, stageQ, gain}};
    for (std::size_t i = 0; i < 2; ++i)
        v.stages[i] = bandPassStage(v.targets[i], c);
    return v;
}

} // namespace

double startingCapacitor(double frequency) { return 10 / frequency * units::kMicrofarad; }

double staggerFactor(const Factor& prototype, double q)
{
    // Low pass to band pass: s -> Q(p + 1/p). Each low-pass pole s gives
    // p + 1/p = s/Q, i.e. p² - (s/Q)p + 1 = 0, two poles with product 1:
    // one at centre/α, one at centre·α.
    using Complex = std::complex<double>;
    const Complex s = Complex(-prototype.a, std::sqrt(std::max(0.0, 4 * prototype.b - prototype.a * prototype.a)))
                      / (2 * prototype.b);
    const Complex u = s / q;
    const Complex root = std::sqrt(u * u - 4.0);
    return std::max(std::abs((u + root) / 2.0), std::abs((u - root) / 2.0));
}

Outcome<Values, Field> design(const Input& in, const Snapping& snapping)
{
    const auto finite = [](double x) { return std::isfinite(x) ? x : 0.0; };
    if (auto problem = firstNotPositive<Field>({{finite(in.frequency), "Corner frequency", Field::Frequency}}))
        return *problem;
    if (in.type == Type::BandPass)
        if (auto problem = firstNotPositive<Field>({{finite(in.bandwidth), "Bandwidth", Field::Bandwidth}}))
            return *problem;
    if (auto problem = firstNotPositive<Field>({{finite(in.capacitor), "Capacitor value", Field::Capacitor}}))
        return *problem;
    const double c = rf::nearestInDecade(in.capacitor, snapping.capacitors);
    auto designed = in.type == Type::BandPass ? designBandPass(in, c)
                                              : Outcome<Values, Field>(designLowOrHighPass(in, c, snapping.capacitors));
    if (!designed.ok())
        return designed;
    Values v = designed.value();
    // R13 and R23 are 0 outside band pass; snapping leaves 0 as it is.
    for (StageParts& s : v.stages)
        for (double* r : {&s.r1, &s.r2, &s.r3})
            *r = rf::nearestInDecade(*r, snapping.resistors);
    return v;
}

std::string curveDescription(Type type)
{
    switch (type) {
    case Type::LowPass:
        return "4th Order Sallen-Key Low Pass Filter";
    case Type::HighPass:
        return "4th Order Sallen-Key High Pass Filter";
    default:
        return "4th Order Sallen-Key Band Pass Filter";
    }
}

ShownUnit shownCapacitorUnit(double farads)
{
    // The boundaries (written as the literals the values are typed as)
    // belong to the smaller unit: 100 pF stays "100.00 pF".
    if (farads <= 1e-10)
        return {units::kPicofarad, "pF"};
    if (farads <= 1e-7)
        return {units::kNanofarad, "nF"};
    if (farads < 1e-2)
        return {units::kMicrofarad, "uF"};
    return {1e-3, "mF"};
}

ShownUnit shownResistorUnit(double ohms)
{
    static const ShownUnit kUnits[] = {{1e-9, "n\u03A9"}, {1e-6, "\u00B5\u03A9"}, {1, "\u03A9"},    {1e3, "K\u03A9"},
                                       {1e6, "M\u03A9"},  {1e9, "G\u03A9"},        {1e12, "T\u03A9"}};
    // Ohms from a milliohm to 999.99, then the prefix whose range holds the value.
    if (ohms < 1e-6)
        return kUnits[0];
    if (ohms < 1e-3)
        return kUnits[1];
    std::size_t i = 2;
    while (i + 1 < std::size(kUnits) && ohms >= kUnits[i + 1].size)
        ++i;
    return kUnits[i];
}

std::vector<Part> parts(const Values& values)
{
    static const char* const kNames[2][5] = {{"C11", "C12", "R11", "R12", "R13"}, {"C21", "C22", "R21", "R22", "R23"}};
    std::vector<Part> list;
    for (std::size_t k = 0; k < 2; ++k) {
        const StageParts& s = values.stages[k];
        list.insert(list.end(), {{kNames[k][0], s.c1, true},
                                 {kNames[k][1], s.c2, true},
                                 {kNames[k][2], s.r1, false},
                                 {kNames[k][3], s.r2, false}});
        if (values.type == Type::BandPass)
            list.push_back({kNames[k][4], s.r3, false});
    }
    return list;
}

std::optional<InputProblem<Field>> firstPartOutsideShown(const Values& values, Field blame)
{
    for (const Part& p : parts(values)) {
        const ShownUnit unit = p.capacitor ? shownCapacitorUnit(p.value) : shownResistorUnit(p.value);
        const double shown = p.value / unit.size;
        if (auto problem = shownrange::firstResultOutside<Field>({{shown, p.name, blame}}))
            return problem;
        // The value grid has room for about ten characters a value: with the
        // units' prefixes that is any number from 0.00100 to 9999.99. Beyond
        // the last prefix a number would outgrow its column.
        if (shown >= kLargestInGrid)
            return Problem{std::string(p.name) + " would be too large to show, check the values entered", blame};
        if (shown != 0 && shown < kSmallestInGrid)
            return Problem{std::string(p.name) + " would be too small to show, check the values entered", blame};
    }
    return std::nullopt;
}

std::optional<InputProblem<Field>> capacitorOutsideStandard(double farads, const std::vector<long double>& standard)
{
    if (standard.empty())
        return std::nullopt;
    // The list's first entry counts in picofarads, its last in millifarads.
    if (farads < double(standard.front() * units::kPicofarad) * (1 - 1e-12))
        return Problem{"Capacitor value is below the smallest standard capacitor, try again", Field::Capacitor};
    if (farads > double(standard.back() * 1e-3L) * (1 + 1e-12))
        return Problem{"Capacitor value is above the largest standard capacitor, try again", Field::Capacitor};
    return std::nullopt;
}

std::vector<HardPart> hardToBuy(const Values& values)
{
    std::vector<HardPart> hard;
    for (const Part& p : parts(values)) {
        if (p.capacitor && p.value < kSmallestCapacitor)
            hard.push_back({p, Reach::SmallCapacitor});
        else if (!p.capacitor && p.value < kLowestResistor)
            hard.push_back({p, Reach::LowResistor});
        else if (!p.capacitor && p.value > kHighestResistor)
            hard.push_back({p, Reach::HighResistor});
    }
    return hard;
}

} // namespace activefilter
