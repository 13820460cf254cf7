#include "TwoPort.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace rf {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A trap at its resonance is open: an impedance far beyond any termination.
constexpr double kOpen = 1e15;

Complex impedanceOf(const Component& c, double omega)
{
    if (c.part == Part::Inductor) {
        const double x = omega * c.value;
        return {c.q > 0 ? x / c.q : 0.0, x};
    }
    const double b = omega * c.value;
    return 1.0 / Complex(c.q > 0 ? b / c.q : 0.0, b);
}

Complex admittanceOf(const Component& c, double omega)
{
    if (c.part == Part::Capacitor) {
        const double b = omega * c.value;
        return {c.q > 0 ? b / c.q : 0.0, b};
    }
    return 1.0 / impedanceOf(c, omega);
}

Complex openIfZero(Complex y)
{
    return std::norm(y) == 0 ? Complex(0, kOpen) : 1.0 / y;
}

struct Abcd {
    Complex a{1}, b{0}, c{0}, d{1};

    Abcd then(const Abcd& n) const
    {
        return {a * n.a + b * n.c, a * n.b + b * n.d, c * n.a + d * n.c, c * n.b + d * n.d};
    }
};

Abcd matrixOf(const Branch& branch, double omega)
{
    Complex z{0}, y{0};
    const bool series = branch.placement == Placement::Series;
    switch (branch.joint) {
    case Joint::Single:
        if (series)
            z = impedanceOf(branch.parts.front(), omega);
        else
            y = admittanceOf(branch.parts.front(), omega);
        break;
    case Joint::InSeries: {
        Complex sum{0};
        for (const Component& c : branch.parts)
            sum += impedanceOf(c, omega);
        if (series)
            z = sum;
        else
            y = 1.0 / sum;
        break;
    }
    case Joint::Parallel: {
        Complex sum{0};
        for (const Component& c : branch.parts)
            sum += admittanceOf(c, omega);
        if (series)
            z = openIfZero(sum);
        else
            y = sum;
        break;
    }
    }
    return series ? Abcd{1, z, 0, 1} : Abcd{1, 0, y, 1};
}

} // namespace

SParameters sParameters(const Ladder& ladder, double hz)
{
    const double omega = kTwoPi * hz;
    Abcd m;
    for (const Branch& b : ladder.branches)
        m = m.then(matrixOf(b, omega));
    const double z0 = ladder.impedance;
    const Complex bz = m.b / z0;
    const Complex cz = m.c * z0;
    const Complex denominator = m.a + bz + cz + m.d;
    // Every branch's matrix has a determinant of 1 (a ladder is reciprocal),
    // so S12 is S21: AD - BC would lose its digits to cancellation deep in
    // a stop band.
    const Complex s21 = 2.0 / denominator;
    return {(m.a + bz - cz - m.d) / denominator, s21, s21, (-m.a + bz - cz + m.d) / denominator};
}

double groupDelay(const Ladder& ladder, double hz)
{
    // The phase difference is taken from the ratio of the two points, so no
    // unwrapping is needed.
    constexpr double kStep = 1e-6;
    const double low = hz * (1 - kStep), high = hz * (1 + kStep);
    const Complex ratio = sParameters(ladder, high).s21 / sParameters(ladder, low).s21;
    return -std::arg(ratio) / (kTwoPi * (high - low));
}

double decibels(Complex x)
{
    return 20 * std::log10(std::abs(x));
}

} // namespace rf
