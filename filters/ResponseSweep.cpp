#include "ResponseSweep.h"

#include "ComplexMath.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace filters {

namespace {

TComplex impedanceOf(const Component& c, double omega)
{
    if (c.part == Part::Inductor)
        return TComplex::From(0, omega * c.value);
    return TComplex::From(0, -1 / (omega * c.value));
}

TComplex admittanceOf(const Component& c, double omega)
{
    if (c.part == Part::Inductor)
        return TComplex::From(0, -1 / (omega * c.value));
    return TComplex::From(0, omega * c.value);
}

// A trap at its resonance is open: an impedance far beyond any termination.
constexpr double kOpen = 1e15;

// What a branch puts in the chain: a series branch its impedance, a shunt
// branch its admittance. Parallel parts add their admittances, so a shunt
// resonator at resonance is simply no admittance at all.
TComplex elementOf(const Branch& b, double omega)
{
    if (b.joint == Joint::Single)
        return b.placement == Placement::Series ? impedanceOf(b.parts.front(), omega)
                                                : admittanceOf(b.parts.front(), omega);
    if (b.joint == Joint::Parallel) {
        TComplex y = admittanceOf(b.parts.front(), omega);
        for (std::size_t i = 1; i < b.parts.size(); ++i)
            y = Add(y, admittanceOf(b.parts[i], omega));
        if (b.placement == Placement::Shunt)
            return y;
        return complexmath::countsAsZero(y.Real * y.Real + y.Imaginary * y.Imaginary) ? TComplex::From(0, kOpen)
                                                                                       : Reciprocal(y);
    }
    TComplex z = impedanceOf(b.parts.front(), omega);
    for (std::size_t i = 1; i < b.parts.size(); ++i)
        z = Add(z, impedanceOf(b.parts[i], omega));
    return b.placement == Placement::Series ? z : Reciprocal(z);
}

// Source EMF over load voltage, by the continuant of the chain of series
// impedances and shunt admittances: P(k) = P(k-2) + P(k-1) E(k). The source
// resistance opens the chain and the load's admittance closes it; branches
// of one kind in a row are one element of the chain.
TComplex voltageRatio(const std::vector<TComplex>& elements, const Circuit& circuit, const TComplex& source,
                      const TComplex& loadAdmittance)
{
    TComplex before = TComplex::From(0, 0);
    TComplex current = TComplex::From(1, 0);
    const auto step = [&](const TComplex& e) {
        const TComplex next = Add(before, Multiply(current, e));
        before = current;
        current = next;
    };
    TComplex pending = source;
    bool pendingIsSeries = true;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const bool isSeries = circuit.branches[i].placement == Placement::Series;
        if (isSeries == pendingIsSeries) {
            pending = Add(pending, elements[i]);
            continue;
        }
        step(pending);
        pending = elements[i];
        pendingIsSeries = isSeries;
    }
    if (pendingIsSeries) {
        step(pending);
        step(loadAdmittance);
    } else {
        step(Add(pending, loadAdmittance));
    }
    return current;
}

TComplex inputImpedance(const std::vector<TComplex>& elements, const Circuit& circuit)
{
    TComplex z = TComplex::From(circuit.impedance, 0);
    const TComplex one = TComplex::From(1, 0);
    // Across a shunt admittance Y: z || 1/Y = z / (1 + z Y).
    for (std::size_t i = elements.size(); i-- > 0;)
        z = circuit.branches[i].placement == Placement::Series ? Add(z, elements[i])
                                                               : Divide(z, Add(one, Multiply(z, elements[i])));
    return z;
}

TFrec sample(const Circuit& circuit, double hz, double swrCeiling)
{
    const TComplex r = TComplex::From(circuit.impedance, 0);
    const TComplex loadAdmittance = Reciprocal(r);
    const double omega = units::kTwoPi * hz;
    std::vector<TComplex> elements(circuit.branches.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        elements[i] = elementOf(circuit.branches[i], omega);
    const TComplex ratio = voltageRatio(elements, circuit, r, loadAdmittance);
    const TComplex zin = inputImpedance(elements, circuit);
    const double rho = Divide(Subtract(zin, r), Add(zin, r)).Z();

    TFrec s;
    s.Frequency = hz / units::kMHz;
    // A matched source delivers half its EMF to the load.
    s.loss = std::min(0.0, -20 * std::log10(ratio.Z() / 2));
    s.phase = ratio.Degree();
    s.reflection = rho;
    s.swr = rho < 1 ? std::min(swrCeiling, (1 + rho) / (1 - rho)) : swrCeiling;
    return s;
}

} // namespace

std::vector<TFrec> sweep(const Circuit& circuit, double swrCeiling)
{
    std::vector<TFrec> samples;
    samples.reserve(kSweepSamples);
    // Counted, not summed, so the last sample is exactly 30 MHz.
    for (int n = 0; n < kSweepSamples; ++n)
        samples.push_back(sample(circuit, kSweepStartHz + n * kSweepStepHz, swrCeiling));
    return samples;
}

double lossAt(const Circuit& circuit, double hz)
{
    return sample(circuit, hz, 1).loss;
}

std::optional<double> cutoff(const Circuit& circuit, double lowHz, double highHz, double edgeDb)
{
    // A logarithmic grid finds the first sample at or below the edge; the
    // crossing between it and the sample before is then halved down to a
    // part in 1e12, far finer than any value is shown.
    constexpr int kPerDecade = 200;
    const int steps = std::max(1, int(std::ceil(kPerDecade * std::log10(highHz / lowHz))));
    const double ratio = std::pow(highHz / lowHz, 1.0 / steps);
    double below = lowHz;
    if (lossAt(circuit, below) <= edgeDb)
        return below;
    for (int n = 1; n <= steps; ++n) {
        const double f = n == steps ? highHz : lowHz * std::pow(ratio, n);
        if (lossAt(circuit, f) > edgeDb) {
            below = f;
            continue;
        }
        double above = f;
        while (above - below > below * 1e-12) {
            const double mid = std::sqrt(below * above);
            (lossAt(circuit, mid) > edgeDb ? below : above) = mid;
        }
        return (below + above) / 2;
    }
    return std::nullopt;
}

std::optional<double> lowPassCutoff(const Circuit& circuit, double designHz)
{
    return cutoff(circuit, designHz / 1000, designHz * 1000);
}

} // namespace filters
