// All-pole prototypes synthesised from their transfer functions: the
// synthesis against the closed forms (Butterworth, Chebyshev), Bessel
// against the handbook table and against its own defining property (a flat
// group delay), and every family's ladder, built and analysed as a circuit,
// against the transducer gain it was meant to have.
#include "AllPolePrototypes.h"
#include "TwoPort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using rf::LowPassPrototype;

// The ladder at 1 ohm: shunt C1, series L1, shunt C2, ... The load is
// g(n+1) ohms after a capacitor, 1 / g(n+1) after an inductor.
rf::Circuit ladder(const LowPassPrototype& p)
{
    rf::Circuit c;
    c.impedance = 1;
    for (std::size_t k = 0; k < p.g.size(); ++k) {
        const std::string index = std::to_string(k / 2 + 1);
        c.branches.push_back(k % 2 == 0 ? rf::single(rf::Placement::Shunt, rf::Part::Capacitor, "C" + index, p.g[k])
                                        : rf::single(rf::Placement::Series, rf::Part::Inductor, "L" + index, p.g[k]));
    }
    c.loadResistance = p.g.size() % 2 == 1 ? p.load : 1 / p.load;
    return c;
}

std::complex<double> s21(const LowPassPrototype& p, double w)
{
    return rf::sParameters(ladder(p), w / (2 * std::numbers::pi)).s21;
}

double transducerGain(const LowPassPrototype& p, double w)
{
    return std::norm(s21(p, w));
}

// -d(phase)/dw by a central difference of the phase, which needs no unwrapping.
double groupDelay(const LowPassPrototype& p, double w)
{
    const double h = 1e-5;
    return -std::arg(s21(p, w + h) / s21(p, w - h)) / (2 * h);
}

double relative(double a, double b)
{
    return std::fabs(a / b - 1);
}

// x on [lo, hi] where f rises through target, by bisection.
double solveRising(const std::function<double(double)>& f, double target, double lo, double hi)
{
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (f(mid) < target ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Chebyshev T_n(w), n >= 1, as its coefficients (w^0 first) by T(n+1) = 2w T(n) - T(n-1).
std::vector<long double> chebyshevT(int n)
{
    std::vector<long double> previous{1}, current{0, 1};
    for (int i = 1; i < n; ++i) {
        std::vector<long double> next(current.size() + 1, 0);
        for (std::size_t j = 0; j < current.size(); ++j)
            next[j + 1] += 2 * current[j];
        for (std::size_t j = 0; j < previous.size(); ++j)
            next[j] -= previous[j];
        previous = current;
        current = next;
    }
    return current;
}

// 1 + eps^2 T_n(w)^2 as a polynomial in x = w^2.
std::vector<long double> chebyshevQ(int n, long double eps2)
{
    const auto t = chebyshevT(n);
    std::vector<long double> square(2 * t.size() - 1, 0);
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = 0; j < t.size(); ++j)
            square[i + j] += t[i] * t[j];
    std::vector<long double> q(n + 1);
    for (int m = 0; m <= n; ++m)
        q[m] = eps2 * square[2 * m];
    q[0] += 1;
    return q;
}

void expectSameLadder(const LowPassPrototype& got, const LowPassPrototype& want, double tolerance, const std::string& name)
{
    ASSERT_EQ(got.g.size(), want.g.size()) << name;
    for (std::size_t k = 0; k < want.g.size(); ++k)
        EXPECT_LE(relative(got.g[k], want.g[k]), tolerance) << name << ", g" << k + 1;
    EXPECT_LE(relative(got.load, want.load), tolerance) << name << ", load";
}

TEST(AllPole, SynthesisGivesTheClosedForms)
{
    // Chebyshev ripples chosen so that eps^2 = 10^(ripple / 10) - 1 is a power
    // of two: Q's coefficients (eps^2 times integers) are then exact in long
    // double, and the comparison measures the synthesis and not the rounding
    // of its input (which at order 20 moves the ladder by about 1e-7).
    const long double eps2s[] = {0x1p-10L, 0x1p-6L, 0x1p-3L, 0x1p-1L}; // 0.0042, 0.067, 0.51, 1.76 dB
    for (int n = 1; n <= rf::kMostSynthesisedOrder; ++n) {
        std::vector<long double> q(n + 1, 0);
        q[0] = q[n] = 1;
        const auto synthesised = rf::synthesiseAllPole(q);
        ASSERT_TRUE(synthesised) << "Butterworth " << n;
        expectSameLadder(*synthesised, *rf::butterworth(n), 1e-9, "Butterworth " + std::to_string(n));

        for (long double eps2 : eps2s) {
            const double rippleDb = 10 * std::log10(1 + double(eps2));
            const std::string name = "Chebyshev " + std::to_string(n) + ", " + std::to_string(rippleDb) + " dB";
            const auto fromQ = rf::synthesiseAllPole(chebyshevQ(n, eps2));
            ASSERT_TRUE(fromQ) << name;
            expectSameLadder(*fromQ, *rf::chebyshev(n, rippleDb), 1e-9, name);
        }
    }
}

TEST(AllPole, BesselMatchesTheHandbookTable)
{
    // Matthaei, Young and Jones, table 4.07-1 (normalised to 3 dB at 1 rad/s),
    // the smaller end at the source, to the four decimals printed.
    struct Row {
        int order;
        std::vector<double> g;
    };
    const Row rows[] = {
        {2, {0.5755, 2.1478}},
        {3, {0.3374, 0.9705, 2.2034}},
        {4, {0.2334, 0.6725, 1.0815, 2.2404}},
        {5, {0.1743, 0.5072, 0.8040, 1.1110, 2.2582}},
    };
    for (const Row& row : rows) {
        const auto p = rf::bessel(row.order);
        ASSERT_TRUE(p) << row.order;
        ASSERT_EQ(p->g.size(), row.g.size());
        for (std::size_t k = 0; k < row.g.size(); ++k)
            EXPECT_NEAR(p->g[k], row.g[k], 0.5e-4) << row.order << ", g" << k + 1;
        EXPECT_NEAR(p->load, 1, 1e-12) << row.order;
    }
}

TEST(AllPole, BesselDelayIsFlatWhereButterworthsIsNot)
{
    // The Bessel ladder's group delay stays within 1 % of its value at DC up
    // to half the 3 dB cut-off from the third order on (the flat band widens
    // with the order); a Butterworth of the same order is off by more.
    for (int n = 3; n <= rf::kMostSynthesisedOrder; ++n) {
        const auto bessel = rf::bessel(n);
        const auto butterworth = rf::butterworth(n);
        ASSERT_TRUE(bessel);
        const double besselAtDc = groupDelay(*bessel, 1e-3);
        const double butterworthAtDc = groupDelay(*butterworth, 1e-3);
        double besselWorst = 0, butterworthWorst = 0;
        for (double w = 0.05; w <= 0.5 + 1e-9; w += 0.05) {
            besselWorst = std::max(besselWorst, relative(groupDelay(*bessel, w), besselAtDc));
            butterworthWorst = std::max(butterworthWorst, relative(groupDelay(*butterworth, w), butterworthAtDc));
        }
        EXPECT_LT(besselWorst, 0.01) << n;
        EXPECT_GT(butterworthWorst, 0.01) << n;
    }
}

// |theta_n(jw)|^2 / theta_n(0)^2, theta_n(s) = sum (2n - k)! / (2^(n-k) k! (n-k)!) s^k.
double besselQ(int n, double w)
{
    std::complex<double> theta = 0;
    for (int k = n; k >= 0; --k) {
        const double a = std::exp(std::lgamma(2 * n - k + 1) - (n - k) * std::log(2.0) - std::lgamma(k + 1)
                                  - std::lgamma(n - k + 1));
        theta = theta * std::complex<double>(0, w) + a;
    }
    const double a0 = std::exp(std::lgamma(2 * n + 1) - n * std::log(2.0) - std::lgamma(n + 1));
    return std::norm(theta) / (a0 * a0);
}

double gaussianQ(int n, double a, double x)
{
    double sum = 0, term = 1;
    for (int k = 0; k <= n; ++k) {
        sum += term;
        term *= a * x / (k + 1);
    }
    return sum;
}

// Papoulis' optimum-L characteristic from its definition, integrated by
// Simpson's rule: the integral from -1 to 2x - 1 of v(y)^2, times (y + 1)
// for an even order, v = sum (2i + 1) P_i(y) over i = 0 ... k (odd n = 2k + 1),
// or over the i of k's parity (even n = 2k + 2); scaled to 1 at x = 1.
double optimumLIntegral(int n, double x)
{
    const int k = n % 2 ? (n - 1) / 2 : (n - 2) / 2;
    const auto integrand = [n, k](double y) {
        double previous = 1, current = y, v = 0;
        for (int i = 0; i <= k; ++i) {
            const double p = i == 0 ? 1 : current;
            if (n % 2 || i % 2 == k % 2)
                v += (2 * i + 1) * p;
            if (i >= 1) {
                const double next = ((2 * i + 1) * y * current - i * previous) / (i + 1);
                previous = current;
                current = next;
            }
        }
        return v * v * (n % 2 ? 1 : y + 1);
    };
    const auto simpson = [&integrand](double to) {
        const int steps = 40000;
        const double h = (to + 1) / steps;
        double sum = integrand(-1) + integrand(to);
        for (int i = 1; i < steps; ++i)
            sum += (i % 2 ? 4 : 2) * integrand(-1 + i * h);
        return sum * h / 3;
    };
    return simpson(2 * x - 1) / simpson(1);
}

TEST(AllPole, EveryLadderHasTheGainItWasSynthesisedFor)
{
    struct Family {
        const char* name;
        std::optional<LowPassPrototype> (*design)(int);
        std::function<double(int, double)> q; // Q(w^2), from the family's definition
    };
    const Family families[] = {
        {"Bessel", rf::bessel,
         [](int n, double w) {
             const double w3 = solveRising([n](double v) { return besselQ(n, v); }, 2, 0, 100);
             return besselQ(n, w * w3);
         }},
        {"Gaussian", rf::gaussian,
         [](int n, double w) {
             const double a = solveRising([n](double v) { return gaussianQ(n, v, 1); }, 2, 0, 2);
             return gaussianQ(n, a, w * w);
         }},
        {"Legendre", rf::legendre, [](int n, double w) { return 1 + optimumLIntegral(n, w * w); }},
    };
    for (const Family& family : families) {
        for (int n = 1; n <= rf::kMostSynthesisedOrder; ++n) {
            const auto p = family.design(n);
            ASSERT_TRUE(p) << family.name << " " << n;
            ASSERT_EQ(p->g.size(), std::size_t(n));
            for (double g : p->g)
                EXPECT_GT(g, 0) << family.name << " " << n;
            EXPECT_NEAR(p->load, 1, 1e-9) << family.name << " " << n;
            EXPECT_NEAR(10 * std::log10(transducerGain(*p, 1)), -3.0103, 1e-4) << family.name << " " << n;
            for (double w : {0.2, 0.5, 0.8, 1.0, 1.2, 1.5})
                EXPECT_LT(relative(transducerGain(*p, w), 1 / family.q(n, w)), 1e-6)
                    << family.name << " " << n << " at " << w << " rad/s";
        }
    }
}

TEST(AllPole, LegendreFallsMonotonicallyAndFasterThanButterworth)
{
    // Papoulis' published characteristics, L_n(w^2), against the ladder.
    struct Row {
        int order;
        std::vector<double> l; // coefficients of w^0, w^2, w^4, ...
    };
    const Row rows[] = {
        {3, {0, 1, -3, 3}},
        {4, {0, 0, 3, -8, 6}},
        {5, {0, 1, -8, 28, -40, 20}},
    };
    for (const Row& row : rows) {
        const auto p = rf::legendre(row.order);
        ASSERT_TRUE(p);
        for (double w : {0.4, 0.9, 1.1}) {
            double l = 0;
            for (std::size_t k = row.l.size(); k-- > 0;)
                l = l * w * w + row.l[k];
            EXPECT_LT(relative(transducerGain(*p, w), 1 / (1 + l)), 1e-9) << row.order << " at " << w;
        }
    }
    for (int n = 1; n <= rf::kMostSynthesisedOrder; ++n) {
        const auto p = rf::legendre(n);
        ASSERT_TRUE(p);
        double previous = transducerGain(*p, 0);
        for (int i = 1; i <= 300; ++i) {
            const double gain = transducerGain(*p, i * 0.01);
            EXPECT_LE(gain, previous * (1 + 1e-12)) << n << " at " << i * 0.01 << " rad/s";
            previous = gain;
        }
        // From the third order on, more loss just past the cut-off than the
        // maximally flat ladder (the two are the same below).
        if (n >= 3) {
            EXPECT_LT(transducerGain(*p, 1.05), transducerGain(*rf::butterworth(n), 1.05)) << n;
        }
    }
}

TEST(AllPole, RefusesOrdersOutsideOneToTwentyAndGainsAboveOne)
{
    for (int order : {-1, 0, rf::kMostSynthesisedOrder + 1}) {
        EXPECT_FALSE(rf::bessel(order)) << order;
        EXPECT_FALSE(rf::gaussian(order)) << order;
        EXPECT_FALSE(rf::legendre(order)) << order;
    }
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const std::vector<long double> refused[] = {
        {},            // no order
        {1},           // order 0
        {0.5L, 1},     // Q(0) below 1: gain at DC
        {1, -1, 1},    // 1 - x + x^2 dips below 1 between 0 and 1
        {1, 1, -1},    // falls below 1 at high frequencies
        {1, nan},
    };
    for (const auto& q : refused)
        EXPECT_FALSE(rf::synthesiseAllPole(q)) << q.size();
}

} // namespace
