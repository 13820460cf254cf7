#pragma once
// A second model of the designers' ladders for the tests to check against:
// the chain of textbook ABCD matrices of each element (Pozar, table 4.1),
// written here without the program's ladder or two-port code. An inductor of
// unloaded Q has the series resistance wL/Q, a capacitor the parallel
// conductance wC/Q; Q 0 is lossless.
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <vector>

namespace own {

using Complex = std::complex<double>;

struct Abcd {
    Complex a{1}, b{0}, c{0}, d{1};
};

inline Abcd operator*(const Abcd& x, const Abcd& y)
{
    return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d};
}

inline Complex inductor(double henries, double q, double w)
{
    return {q > 0 ? w * henries / q : 0, w * henries};
}

// The capacitor's admittance.
inline Complex capacitor(double farads, double q, double w)
{
    return {q > 0 ? w * farads / q : 0, w * farads};
}

// One element of the chain at an angular frequency: a series impedance or a
// shunt admittance.
struct Element {
    bool series;
    std::function<Complex(double w)> value;
};

struct Ladder {
    double z0 = 50;
    std::vector<Element> elements;

    Abcd chain(double hz) const
    {
        const double w = 2 * std::numbers::pi * hz;
        Abcd m;
        for (const Element& e : elements)
            m = m * (e.series ? Abcd{1, e.value(w), 0, 1} : Abcd{1, 0, e.value(w), 1});
        return m;
    }
    Complex s21(double hz) const
    {
        const Abcd m = chain(hz);
        return 2.0 / (m.a + m.b / z0 + m.c * z0 + m.d);
    }
    Complex s11(double hz) const
    {
        const Abcd m = chain(hz);
        return (m.a + m.b / z0 - m.c * z0 - m.d) / (m.a + m.b / z0 + m.c * z0 + m.d);
    }
    double transmissionDb(double hz) const { return 20 * std::log10(std::abs(s21(hz))); }
    double returnLossDb(double hz) const { return -20 * std::log10(std::abs(s11(hz))); }
};

// C1 to ground, L1 in series, C2 to ground, L2 in series, C3 to ground.
inline Ladder lowPass(double c1, double l1, double c2, double l2, double c3, double ql, double qc)
{
    const auto shuntC = [qc](double c) { return Element{false, [c, qc](double w) { return capacitor(c, qc, w); }}; };
    const auto seriesL = [ql](double l) { return Element{true, [l, ql](double w) { return inductor(l, ql, w); }}; };
    return {50, {shuntC(c1), seriesL(l1), shuntC(c2), seriesL(l2), shuntC(c3)}};
}

// Arms 1, 3, 5 an inductor and a capacitor in series along the line, arms 2
// and 4 an inductor and a capacitor side by side to ground.
inline Ladder bandPass(const double (&l)[5], const double (&c)[5], double z0, double ql, double qc)
{
    Ladder ladder{z0, {}};
    for (int k = 0; k < 5; ++k) {
        const double lk = l[k], ck = c[k];
        if (k % 2 == 0)
            ladder.elements.push_back(
                {true, [=](double w) { return inductor(lk, ql, w) + 1.0 / capacitor(ck, qc, w); }});
        else
            ladder.elements.push_back(
                {false, [=](double w) { return 1.0 / inductor(lk, ql, w) + capacitor(ck, qc, w); }});
    }
    return ladder;
}

// A fine logarithmic scan, n points from low to high.
inline std::vector<double> scan(double low, double high, int n)
{
    std::vector<double> hz(n);
    for (int i = 0; i < n; ++i)
        hz[i] = low * std::pow(high / low, double(i) / (n - 1));
    return hz;
}

// The best transmission on a fine scan between low and high, Hz and dB.
inline std::pair<double, double> peak(const Ladder& ladder, double low, double high, int n = 200000)
{
    std::pair<double, double> best{low, -1e300};
    for (double f : scan(low, high, n))
        if (const double db = ladder.transmissionDb(f); db > best.second)
            best = {f, db};
    return best;
}

// Where the transmission first falls to level going from `from` toward
// `to`, on a fine scan refined by bisection.
inline double crossing(const Ladder& ladder, double from, double to, double level, int n = 200000)
{
    double before = from;
    for (double f : scan(from, to, n)) {
        if (ladder.transmissionDb(f) <= level) {
            double a = before, b = f;
            for (int i = 0; i < 200; ++i) {
                const double m = (a + b) / 2;
                (ladder.transmissionDb(m) > level ? a : b) = m;
            }
            return (a + b) / 2;
        }
        before = f;
    }
    return NAN;
}

// The worst return loss between two frequencies on a fine scan.
inline double worstReturnLoss(const Ladder& ladder, double low, double high, int n = 200000)
{
    double worst = 1e300;
    for (double f : scan(low, high, n))
        worst = std::min(worst, ladder.returnLossDb(f));
    return worst;
}

} // namespace own
