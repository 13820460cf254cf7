#include "TwoPort.h"

#include <cmath>
#include <numbers>

namespace rf {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
const Complex kJ{0, 1};

// A resonator at its resonance: a trap is open, a series pair a short; an
// immittance far beyond any termination's stands for the infinite one.
constexpr double kEndless = 1e15;

// 1 / x by its conjugate: the library's complex division guards against
// infinities no finite part gives, at several times the cost, and the
// sweeps and figures divide millions of times.
Complex reciprocal(Complex x)
{
    const double n = std::norm(x);
    return {x.real() / n, -x.imag() / n};
}

Complex impedanceOf(const Component& c, double omega)
{
    switch (c.part) {
    case Part::Inductor: {
        const double x = omega * c.value;
        return {c.q > 0 ? x / c.q : 0.0, x};
    }
    case Part::Capacitor: {
        const double b = omega * c.value;
        return reciprocal(Complex(c.q > 0 ? b / c.q : 0.0, b));
    }
    case Part::Resistor:
    case Part::Line: // a line is never one of a resonator's two parts
        return c.value;
    }
    return c.value;
}

Complex admittanceOf(const Component& c, double omega)
{
    if (c.part == Part::Capacitor) {
        const double b = omega * c.value;
        return {c.q > 0 ? b / c.q : 0.0, b};
    }
    return reciprocal(impedanceOf(c, omega));
}

// 1 / x, where x may be exactly zero.
Complex inverse(Complex x)
{
    return std::norm(x) == 0 ? Complex(0, kEndless) : reciprocal(x);
}

// A line's electrical length at hz, radians.
double lengthOf(const Component& line, double hz)
{
    return line.value * std::numbers::pi / 180 * (hz / line.lineHz);
}

bool isLine(const Branch& branch)
{
    return branch.joint == Joint::Single && branch.parts.front().part == Part::Line;
}

// A series branch's impedance, or a shunt branch's admittance.
Complex immittanceOf(const Branch& branch, double omega)
{
    const bool series = branch.placement == Placement::Series;
    switch (branch.joint) {
    case Joint::Single:
        return series ? impedanceOf(branch.parts.front(), omega) : admittanceOf(branch.parts.front(), omega);
    case Joint::InSeries: {
        Complex sum{0};
        for (const Component& c : branch.parts)
            sum += impedanceOf(c, omega);
        return series ? sum : inverse(sum);
    }
    case Joint::Parallel: {
        Complex sum{0};
        for (const Component& c : branch.parts)
            sum += admittanceOf(c, omega);
        return series ? inverse(sum) : sum;
    }
    case Joint::SeriesAcrossParallel: {
        // The series pair's admittance: endless where it resonates, a short
        // across the whole arm.
        const Complex y = inverse(impedanceOf(branch.parts[0], omega) + impedanceOf(branch.parts[1], omega))
                          + admittanceOf(branch.parts[2], omega) + admittanceOf(branch.parts[3], omega);
        return series ? inverse(y) : y;
    }
    }
    return 0;
}

struct Abcd {
    Complex a{1}, b{0}, c{0}, d{1};

    Abcd then(const Abcd& n) const
    {
        return {a * n.a + b * n.c, a * n.b + b * n.d, c * n.a + d * n.c, c * n.b + d * n.d};
    }

    // This chain followed by a branch. A series impedance or a shunt
    // admittance changes two entries with one product each, a quarter of a
    // full matrix product: a sweep of a long ladder is mostly this.
    void chain(const Branch& branch, double hz);
};

void Abcd::chain(const Branch& branch, double hz)
{
    if (isLine(branch)) {
        const Component& l = branch.parts.front();
        const double theta = lengthOf(l, hz);
        const double cs = std::cos(theta), sn = std::sin(theta);
        *this = then({cs, kJ * (l.lineZ0 * sn), kJ * (sn / l.lineZ0), cs});
        return;
    }
    const Complex x = immittanceOf(branch, kTwoPi * hz);
    if (branch.placement == Placement::Series) {
        b += a * x;
        d += c * x;
    } else {
        a += b * x;
        c += d * x;
    }
}

// Port 1 referred to r1, port 2 to r2 (Frickey's conversions for real
// references).
SParameters referred(const Circuit& circuit, double hz, double r1, double r2)
{
    Abcd m;
    for (const Branch& branch : circuit.branches)
        m.chain(branch, hz);
    const Complex a = m.a * r2, b = m.b, c = m.c * (r1 * r2), d = m.d * r1;
    const Complex inverse = reciprocal(a + b + c + d);
    // Every branch's matrix has a determinant of 1 (the circuit is
    // reciprocal), so S12 is S21: AD - BC would lose its digits to
    // cancellation deep in a stop band.
    const Complex s21 = 2 * std::sqrt(r1 * r2) * inverse;
    return {(a + b - c - d) * inverse, s21, s21, (-a + b - c + d) * inverse};
}

} // namespace

SParameters sParameters(const Circuit& circuit, double hz)
{
    return referred(circuit, hz, circuit.impedance, circuit.loadOhms());
}

SParameters sParametersAt(const Circuit& circuit, double hz, double z0)
{
    return referred(circuit, hz, z0, z0);
}

double groupDelay(const Circuit& circuit, double hz)
{
    // The phase difference is taken from the ratio of the two points, so no
    // unwrapping is needed.
    constexpr double kStep = 1e-6;
    const double low = hz * (1 - kStep), high = hz * (1 + kStep);
    const Complex ratio = sParameters(circuit, high).s21 / sParameters(circuit, low).s21;
    return -std::arg(ratio) / (kTwoPi * (high - low));
}

Complex through(const Branch& branch, Complex zBeyond, double hz, double fraction)
{
    if (fraction == 0)
        return zBeyond;
    if (isLine(branch)) {
        const Component& l = branch.parts.front();
        const Complex tangent = kJ * std::tan(lengthOf(l, hz) * fraction);
        return l.lineZ0 * (zBeyond + l.lineZ0 * tangent) / (l.lineZ0 + zBeyond * tangent);
    }
    const Complex x = immittanceOf(branch, kTwoPi * hz) * fraction;
    if (branch.placement == Placement::Series)
        return zBeyond + x;
    // A short across anything is a short.
    if (zBeyond == Complex(0))
        return 0;
    return 1.0 / (1.0 / zBeyond + x);
}

Complex termination(const Circuit& circuit, double hz)
{
    return circuit.load ? circuit.load->at(hz) : Complex(circuit.loadOhms());
}

Complex inputImpedance(const Circuit& circuit, double hz)
{
    Complex z = termination(circuit, hz);
    for (auto b = circuit.branches.rbegin(); b != circuit.branches.rend(); ++b)
        z = through(*b, z, hz);
    return z;
}

double decibels(Complex x)
{
    return 10 * std::log10(std::norm(x));
}

} // namespace rf
