#include "AllPolePrototypes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace rf {

namespace {

// The arithmetic is carried in quadruple precision (113-bit mantissa). In
// long double (64 bits) the ladder of a twentieth-order Chebyshev comes out
// right to about 1e-7 only: the reflection zeros on the j-axis are double
// roots, which a root finder gets to half the digits it works in, and the
// continued fraction loses more on polynomials whose coefficients span ten
// decades. __float128 is GCC's and Clang's software quad, done by libgcc's
// soft-float routines; only +, -, *, / and comparisons are used, and the
// square root is Newton's from the long double one, so nothing needs
// libquadmath. Where long double is itself quad (aarch64, ppc64le) it is
// used as is.
#if LDBL_MANT_DIG >= 113
using Real = long double;
#elif defined(__SIZEOF_FLOAT128__)
using Real = __float128;
#else
using Real = long double;
#endif

using Polynomial = std::vector<Real>; // ascending powers

Real absolute(Real x)
{
    return x < 0 ? -x : x;
}

Real squareRoot(Real x)
{
    if (!(x > 0))
        return 0;
    Real y = std::sqrt(static_cast<long double>(x));
    // Each step doubles the digits: 19 -> 38 is past the 34 of quad.
    for (int i = 0; i < 2; ++i)
        y = (y + x / y) / 2;
    return y;
}

bool isFinite(Real x)
{
    return std::isfinite(static_cast<long double>(x));
}

struct Cx {
    Real re = 0;
    Real im = 0;
};

Cx operator+(Cx a, Cx b) { return {a.re + b.re, a.im + b.im}; }
Cx operator-(Cx a, Cx b) { return {a.re - b.re, a.im - b.im}; }
Cx operator*(Cx a, Cx b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
Cx operator-(Cx a) { return {-a.re, -a.im}; }
Real norm(Cx a) { return a.re * a.re + a.im * a.im; }
Real modulus(Cx a) { return squareRoot(norm(a)); }

Cx operator/(Cx a, Cx b)
{
    // Scaled by the larger part of b, so that neither overflows.
    if (absolute(b.re) >= absolute(b.im)) {
        const Real r = b.im / b.re;
        const Real d = b.re + b.im * r;
        return {(a.re + a.im * r) / d, (a.im - a.re * r) / d};
    }
    const Real r = b.re / b.im;
    const Real d = b.re * r + b.im;
    return {(a.re * r + a.im) / d, (a.im * r - a.re) / d};
}

// The principal square root, its real part not negative; each part from the
// formula that does not cancel.
Cx principalRoot(Cx z)
{
    const Real r = modulus(z);
    if (r == 0)
        return {};
    if (z.re >= 0) {
        const Real t = squareRoot((r + z.re) / 2);
        return {t, z.im / (2 * t)};
    }
    const Real t = squareRoot((r - z.re) / 2);
    return {absolute(z.im) / (2 * t), z.im < 0 ? -t : t};
}

Real evaluate(const Polynomial& p, Real x)
{
    Real v = 0;
    for (std::size_t k = p.size(); k-- > 0;)
        v = v * x + p[k];
    return v;
}

// p(z) / p'(z) by Horner's scheme for both.
Cx newtonStep(const Polynomial& p, Cx z)
{
    Cx v{p.back(), 0};
    Cx d{};
    for (std::size_t k = p.size() - 1; k-- > 0;) {
        d = d * z + v;
        v = v * z + Cx{p[k], 0};
    }
    if (norm(v) == 0)
        return {};
    if (norm(d) == 0)
        return {Real(1e-20L), 0}; // a stationary point: nudge off it
    return v / d;
}

// Every root of p (degree at least 1, leading coefficient not zero), by
// Aberth's simultaneous iteration from points on a circle of the roots'
// geometric mean radius. It converges cubically to simple roots; to a double
// one linearly, until rounding stops it at half the digits, so it stops
// when the corrections no longer shrink.
std::vector<Cx> roots(const Polynomial& p)
{
    const std::size_t n = p.size() - 1;
    const long double radius = std::pow(std::fabs(static_cast<long double>(p.front() / p.back())), 1.0L / n);
    const long double start = radius > 0 && std::isfinite(radius) ? radius : 1.0L;
    std::vector<Cx> z(n);
    for (std::size_t i = 0; i < n; ++i) {
        const long double angle = 2 * std::numbers::pi_v<long double> * i / n + 0.4L;
        z[i] = {start * std::cos(angle), start * std::sin(angle)};
    }
    Real best = -1;
    int stalled = 0;
    for (int iteration = 0; iteration < 2000 && stalled < 12; ++iteration) {
        Real largest = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Cx ratio = newtonStep(p, z[i]);
            Cx repulsion{};
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                    repulsion = repulsion + Cx{1, 0} / (z[i] - z[j]);
            const Cx step = ratio / (Cx{1, 0} - ratio * repulsion);
            z[i] = z[i] - step;
            largest = std::max(largest, modulus(step) / std::max(modulus(z[i]), Real(1e-30L)));
        }
        if (largest == 0)
            break;
        // Far from the roots the corrections need not shrink at every step;
        // close to them a double root's stop at most halving them.
        if (best < 0 || largest < best / 2) {
            best = largest;
            stalled = 0;
        } else if (best < Real(1e-12L)) {
            ++stalled;
        }
    }
    return z;
}

// The product of (s - r) over the roots, times lead; real by construction
// where the roots come in conjugate pairs, and taken so.
Polynomial fromRoots(const std::vector<Cx>& rootsOf, Real lead)
{
    std::vector<Cx> c{{lead, 0}};
    for (const Cx& r : rootsOf) {
        c.push_back({});
        for (std::size_t k = c.size() - 1; k > 0; --k)
            c[k] = c[k - 1] - r * c[k];
        c[0] = -(r * c[0]);
    }
    Polynomial p;
    for (const Cx& v : c)
        p.push_back(v.re);
    return p;
}

Polynomial multiply(const Polynomial& a, const Polynomial& b)
{
    Polynomial c(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            c[i + j] += a[i] * b[j];
    return c;
}

// A root of Q(x) - 1 on the positive x axis is a reflection zero on the j
// axis, s = +-j sqrt(x); Q >= 1 there makes it a double root, of which the
// root finder returns two close values (a conjugate pair or two reals). The
// input's rounding splits them further, so the test is generous: a root is
// on the axis within 1e-3 of its size.
constexpr long double kOnAxis = 1e-3L;

Polynomial derivative(const Polynomial& p)
{
    Polynomial d;
    for (std::size_t k = 1; k < p.size(); ++k)
        d.push_back(p[k] * Real(k));
    return d.empty() ? Polynomial{0} : d;
}

// A double root of p near x, to the full precision: the simple root of p'
// by Newton's method (the root finder leaves a double root at half the
// digits, and the mean of its two values not much better). Where p' has no
// root close by, x as it was.
Real doubleRoot(const Polynomial& p, Real x)
{
    const Polynomial d1 = derivative(p);
    const Polynomial d2 = derivative(d1);
    Real y = x;
    for (int i = 0; i < 8; ++i) {
        const Real slope = evaluate(d2, y);
        if (slope == 0)
            break;
        const Real step = evaluate(d1, y) / slope;
        y -= step;
        if (absolute(step) <= absolute(y) * Real(1e-33L))
            break;
    }
    return isFinite(y) && absolute(y - x) <= kOnAxis * absolute(x) ? y : x;
}

// E(s), the Hurwitz factor of Q(-s^2): E(s) E(-s) = Q(-s^2), its roots the
// left-half-plane square roots of -x over the roots x of Q. None where Q has
// a root on the positive x axis (a zero of transmission at a real
// frequency).
std::optional<Polynomial> hurwitzFactor(const Polynomial& q, Real lead)
{
    std::vector<Cx> s;
    for (const Cx& x : roots(q)) {
        const Cx r = -principalRoot(-x);
        if (!(r.re < 0))
            return std::nullopt;
        s.push_back(r);
    }
    return fromRoots(s, lead);
}

// F(s) with F(s) F(-s) = N(-s^2), N = Q - 1, its zeros the reflection zeros
// of the ladder: s^m for a root of order m at x = 0, s^2 + x once for each
// double root x on the positive axis, and of each pair +-sqrt(-x) off the
// axis the right-half-plane one. Either choice gives a ladder of the same
// response, each the other reversed; this one puts the small elements next
// to the source, as Matthaei, Young and Jones tabulate Bessel (table
// 4.07-1). None where N changes sign on the axis (Q dips below 1: more than
// all the power delivered).
std::optional<Polynomial> reflectionFactor(Polynomial n, Real lead)
{
    Real largest = 0;
    for (Real c : n)
        largest = std::max(largest, absolute(c));
    std::size_t atZero = 0;
    while (atZero + 1 < n.size() && absolute(n[atZero]) <= largest * Real(1e-30L))
        ++atZero;
    n.erase(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(atZero));

    Polynomial f{lead};
    for (std::size_t k = 0; k < atZero; ++k)
        f.insert(f.begin(), 0);
    if (n.size() < 2)
        return f;

    std::vector<Cx> onAxis;
    std::vector<Cx> s;
    for (const Cx& x : roots(n)) {
        if (x.re > 0 && absolute(x.im) <= kOnAxis * modulus(x))
            onAxis.push_back(x);
        else
            s.push_back(principalRoot(-x));
    }
    if (onAxis.size() % 2 != 0)
        return std::nullopt;
    std::sort(onAxis.begin(), onAxis.end(), [](Cx a, Cx b) { return a.re < b.re; });
    for (std::size_t k = 0; k < onAxis.size(); k += 2) {
        const Cx a = onAxis[k];
        const Cx b = onAxis[k + 1];
        if (modulus(a - b) > 2 * kOnAxis * modulus(a))
            return std::nullopt;
        f = multiply(f, {doubleRoot(n, (a.re + b.re) / 2), 0, 1});
    }
    return multiply(f, fromRoots(s, 1));
}

// The first count elements of the ladder whose input immittance, referred
// to the resistance at its end, is (E + F) / (E - F): Cauer's first form,
// each step taking the pole at infinity (s g) off the admittance or the
// impedance and turning over what is left. The coefficient a step should
// cancel beyond the leading one is rounding, and dropped. None where an
// element comes out not positive.
std::optional<std::vector<Real>> cauer(const Polynomial& e, const Polynomial& f, std::size_t count)
{
    const std::size_t n = e.size() - 1;
    Polynomial num(n + 1);
    Polynomial den(n);
    for (std::size_t k = 0; k <= n; ++k) {
        num[k] = e[k] + f[k];
        if (k < n)
            den[k] = e[k] - f[k];
    }
    std::vector<Real> g;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t top = n - k; // the degree of num; den's is one lower
        const Real value = num[top] / den[top - 1];
        if (!(value > 0) || !isFinite(value))
            return std::nullopt;
        g.push_back(value);
        for (std::size_t i = 0; i < top; ++i)
            num[i + 1] -= value * den[i];
        if (top == 1)
            break;
        num.resize(top - 1);
        std::swap(num, den);
    }
    return g;
}

std::optional<LowPassPrototype> synthesise(Polynomial q)
{
    if (q.empty())
        return std::nullopt;
    while (q.size() > 1 && q.back() == 0)
        q.pop_back();
    for (Real c : q)
        if (!isFinite(c))
            return std::nullopt;
    const std::size_t n = q.size() - 1;
    if (n < 1 || !(q.back() > 0) || !(q.front() >= 1))
        return std::nullopt;

    // E and F share the leading coefficient sqrt(q_n), so that E - F drops
    // a degree and Y = (E + F) / (E - F) has the pole at infinity of a shunt
    // capacitor. With its zeros on the j axis (Chebyshev) F's sign at s = 0
    // is then that of E, so a mismatch at DC (q0 > 1) makes the load the
    // lower resistance: the handbooks' ladder.
    const Real lead = squareRoot(q.back());
    const auto e = hurwitzFactor(q, lead);
    Polynomial qMinusOne = q;
    qMinusOne.front() -= 1;
    const auto f = reflectionFactor(qMinusOne, lead);
    if (!e || !f || f->size() != n + 1)
        return std::nullopt;

    // The continued fraction loses about a decade a step (each remainder is
    // a difference of nearly equal polynomials), so half the ladder is taken
    // from each end: from the load, S22 = (-1)^n F(-s) / E(s), referred to
    // the load's resistance.
    const std::size_t fromSource = (n + 1) / 2;
    Polynomial fAtLoad = *f;
    for (std::size_t k = 0; k <= n; ++k)
        if ((n + k) % 2 != 0)
            fAtLoad[k] = -fAtLoad[k];
    const auto sourceEnd = cauer(*e, *f, fromSource);
    const auto loadEnd = cauer(*e, fAtLoad, n - fromSource);
    // At DC the ladder is a wire: Y(0) = (E + F) / (E - F) at s = 0 is the
    // load's conductance.
    const Real loadOhms = ((*e)[0] - (*f)[0]) / ((*e)[0] + (*f)[0]);
    if (!sourceEnd || !loadEnd || !(loadOhms > 0) || !isFinite(loadOhms))
        return std::nullopt;

    // g_k is a shunt capacitor for odd k, a series inductor for even k.
    LowPassPrototype p;
    for (Real g : *sourceEnd)
        p.g.push_back(static_cast<double>(g));
    for (std::size_t j = loadEnd->size(); j-- > 0;) {
        const bool capacitor = (n - j) % 2 == 1;
        const Real g = capacitor ? (*loadEnd)[j] / loadOhms : (*loadEnd)[j] * loadOhms;
        p.g.push_back(static_cast<double>(g));
    }
    p.load = static_cast<double>(n % 2 == 1 ? loadOhms : 1 / loadOhms);
    return p;
}

bool inRange(int order)
{
    return order >= 1 && order <= kMostSynthesisedOrder;
}

// Q(x) rescaled in frequency, Q(x) -> Q(x x3), so that it is 2 (3 dB) at
// x = 1; Q rises monotonically from Q(0) < 2.
Polynomial atHalfPower(Polynomial q)
{
    Real low = 0;
    Real high = 1;
    while (evaluate(q, high) < 2)
        high *= 2;
    for (int i = 0; i < 200 && low < high; ++i) {
        const Real middle = (low + high) / 2;
        if (middle == low || middle == high)
            break;
        (evaluate(q, middle) < 2 ? low : high) = middle;
    }
    const Real x3 = (low + high) / 2;
    Real power = 1;
    for (Real& c : q) {
        c *= power;
        power *= x3;
    }
    return q;
}

} // namespace

std::optional<LowPassPrototype> synthesiseAllPole(const std::vector<long double>& q)
{
    return synthesise(Polynomial(q.begin(), q.end()));
}

// theta_n(s) = sum a_k s^k, a_k = (2n - k)! / (2^(n-k) k! (n-k)!), the
// reverse Bessel polynomial; Q(-s^2) = theta(s) theta(-s) / theta(0)^2.
std::optional<LowPassPrototype> bessel(int order)
{
    if (!inRange(order))
        return std::nullopt;
    const int n = order;
    const auto factorial = [](int m) {
        Real f = 1;
        for (int i = 2; i <= m; ++i)
            f *= i;
        return f;
    };
    Polynomial theta(n + 1);
    for (int k = 0; k <= n; ++k) {
        Real twos = 1;
        for (int i = 0; i < n - k; ++i)
            twos *= 2;
        theta[k] = factorial(2 * n - k) / (twos * factorial(k) * factorial(n - k));
    }
    const Real a0 = theta[0];
    for (Real& a : theta)
        a /= a0; // theta(0) = 1, so Q(0) = 1 exactly
    Polynomial q(n + 1, 0);
    for (int m = 0; m <= n; ++m) {
        // The coefficient of s^2m in theta(s) theta(-s), times (-1)^m for x = -s^2.
        Real c = 0;
        for (int i = std::max(0, 2 * m - n); i <= std::min(2 * m, n); ++i)
            c += theta[i] * theta[2 * m - i] * ((2 * m - i) % 2 == 0 ? 1 : -1);
        q[m] = m % 2 == 0 ? c : -c;
    }
    return synthesise(atHalfPower(q));
}

std::optional<LowPassPrototype> gaussian(int order)
{
    if (!inRange(order))
        return std::nullopt;
    Polynomial q{1};
    for (int k = 1; k <= order; ++k)
        q.push_back(q.back() / k);
    return synthesise(atHalfPower(q));
}

// Papoulis' optimum-L characteristic (Proc. IRE, 1958): L_n(w^2) = the integral from -1 to
// 2 w^2 - 1 of v(y)^2, or of (y + 1) v(y)^2 for an even order, v a sum of
// Legendre polynomials P_i(y) weighted 2i + 1. Odd n = 2k + 1: i = 0 ... k.
// Even n = 2k + 2: i = 0 ... k of k's parity. The derivative is then a
// square, so L rises monotonically, and these weights make it steepest at
// w = 1 of all such polynomials. Normalised here so that L_n(1) = 1.
std::optional<LowPassPrototype> legendre(int order)
{
    if (!inRange(order))
        return std::nullopt;
    const int n = order;
    const int k = n % 2 == 1 ? (n - 1) / 2 : (n - 2) / 2;

    std::vector<Polynomial> legendreP{{1}, {0, 1}};
    for (int i = 1; i < k; ++i) {
        // (i + 1) P_(i+1) = (2i + 1) y P_i - i P_(i-1)
        Polynomial next(i + 2, 0);
        for (int j = 0; j <= i; ++j)
            next[j + 1] += Real(2 * i + 1) * legendreP[i][j];
        for (int j = 0; j < i; ++j)
            next[j] -= Real(i) * legendreP[i - 1][j];
        for (Real& c : next)
            c /= i + 1;
        legendreP.push_back(next);
    }
    Polynomial v(k + 1, 0);
    for (int i = 0; i <= k; ++i) {
        if (n % 2 == 0 && i % 2 != k % 2)
            continue;
        for (std::size_t j = 0; j < legendreP[i].size(); ++j)
            v[j] += Real(2 * i + 1) * legendreP[i][j];
    }
    Polynomial integrand = multiply(v, v);
    if (n % 2 == 0)
        integrand = multiply(integrand, {1, 1});
    Polynomial integral(integrand.size() + 1, 0);
    for (std::size_t j = 0; j < integrand.size(); ++j)
        integral[j + 1] = integrand[j] / Real(j + 1);
    integral[0] = -evaluate(integral, -1);

    // y = 2x - 1, by Horner's scheme on polynomials.
    Polynomial l{0};
    for (std::size_t j = integral.size(); j-- > 0;) {
        l = multiply(l, {-1, 2});
        l[0] += integral[j];
    }
    const Real atOne = evaluate(l, 1);
    for (Real& c : l)
        c /= atOne;
    l[0] = 0; // L(0) = 0 exactly: no loss at DC
    Polynomial q = l;
    q[0] = 1;
    return synthesise(q);
}

} // namespace rf
