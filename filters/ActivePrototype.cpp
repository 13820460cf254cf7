#include "ActivePrototype.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace activefilter {

namespace {

using Complex = std::complex<double>;

// Ascending coefficients of the Bessel polynomial of the given order
// (for order 4: 105 + 105s + 45s² + 10s³ + s⁴).
std::vector<double> besselPolynomial(int order)
{
    const auto factorial = [](int k) {
        double f = 1;
        for (int i = 2; i <= k; ++i)
            f *= i;
        return f;
    };
    std::vector<double> c(order + 1);
    for (int k = 0; k <= order; ++k)
        c[k] = factorial(2 * order - k) / (std::ldexp(1.0, order - k) * factorial(k) * factorial(order - k));
    return c;
}

Complex evaluate(const std::vector<double>& ascending, Complex s)
{
    Complex v = 0;
    for (auto it = ascending.rbegin(); it != ascending.rend(); ++it)
        v = v * s + *it;
    return v;
}

// All roots of a polynomial with a leading coefficient of 1 (Durand-Kerner;
// the Bessel polynomials have simple roots, so it converges quickly).
std::vector<Complex> roots(const std::vector<double>& ascending)
{
    const int n = int(ascending.size()) - 1;
    std::vector<Complex> z(n);
    for (int i = 0; i < n; ++i)
        z[i] = std::pow(Complex(0.4, 0.9), i);
    for (int iteration = 0; iteration < 500; ++iteration)
        for (int i = 0; i < n; ++i) {
            Complex d = 1;
            for (int j = 0; j < n; ++j)
                if (j != i)
                    d *= z[i] - z[j];
            z[i] -= evaluate(ascending, z[i]) / d;
        }
    return z;
}

// Where |P(0) / P(jω)| falls to 1/√2; the magnitude falls monotonically.
double halfPowerFrequency(const std::vector<double>& ascending)
{
    double low = 0, high = 1;
    const auto gain = [&](double w) { return std::abs(ascending[0] / evaluate(ascending, Complex(0, w))); };
    while (gain(high) > std::numbers::sqrt2 / 2)
        high *= 2;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (gain(mid) > std::numbers::sqrt2 / 2 ? low : high) = mid;
    }
    return (low + high) / 2;
}

// The poles in the upper half plane, one of each conjugate pair.
std::vector<Complex> upperPoles(Polynomial polynomial, int order)
{
    std::vector<Complex> poles;
    if (polynomial == Polynomial::Bessel) {
        const auto bessel = besselPolynomial(order);
        const double corner = halfPowerFrequency(bessel);
        for (const Complex& p : roots(bessel))
            if (p.imag() > 0)
                poles.push_back(p / corner);
        return poles;
    }
    double shrink = 1, stretch = 1; // real and imaginary scaling of the unit-circle poles
    if (polynomial != Polynomial::Butterworth) {
        const double epsilon = std::sqrt(std::pow(10.0, rippleDb(polynomial) / 10) - 1);
        const double mu = std::asinh(1 / epsilon) / order;
        shrink = std::sinh(mu);
        stretch = std::cosh(mu);
    }
    for (int k = 1; k <= order / 2; ++k) {
        const double theta = (2 * k - 1) * std::numbers::pi / (2 * order);
        poles.emplace_back(-shrink * std::sin(theta), stretch * std::cos(theta));
    }
    return poles;
}

} // namespace

double Factor::frequency() const { return 1 / std::sqrt(b); }

double Factor::quality() const { return std::sqrt(b) / a; }

double rippleDb(Polynomial polynomial)
{
    switch (polynomial) {
    case Polynomial::Chebyshev05:
        return 0.5;
    case Polynomial::Chebyshev1:
        return 1.0;
    case Polynomial::Chebyshev2:
        return 2.0;
    case Polynomial::Chebyshev3:
        return 3.0;
    default:
        return 0;
    }
}

std::vector<Factor> lowPassFactors(Polynomial polynomial, int order)
{
    // (s - p)(s - p*) = |p|² (1 - 2 Re(p)/|p|² s + s²/|p|²)
    std::vector<Factor> factors;
    for (const Complex& p : upperPoles(polynomial, order)) {
        const double m2 = std::norm(p);
        factors.push_back({-2 * p.real() / m2, 1 / m2});
    }
    std::sort(factors.begin(), factors.end(),
              [](const Factor& x, const Factor& y) { return x.quality() < y.quality(); });
    return factors;
}

} // namespace activefilter
