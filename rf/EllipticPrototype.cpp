#include "EllipticPrototype.h"

#include <quadmath.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

// The approximation follows S. J. Orfanidis, "Lecture Notes on Elliptic
// Filter Design" (2006): the selectivity from the degree equation through
// the nome, the zeros and poles as cd() of the normalised argument, cd()
// by the ascending Landen transformation. The ladder is Darlington's:
// Z = (E + F) / (E - F) of the input, each transmission zero removed by a
// partial shunt capacitor that makes the rest vanish there, then the
// series parallel L-C that the pole it leaves in the impedance is (Saal and
// Ulbrich, "On the Design of Filters by Synthesis", IRE Trans. CT-5, 1958).
//
// Order 15 with a deep stop band puts poles very near the axis and needs
// polynomials whose coefficients span many decades; each extraction
// subtracts nearly equal polynomials, so the whole computation runs in
// quadruple precision (113 bits) and only the element values are rounded
// to double.

namespace rf {

namespace {

using Real = __float128;

// 2^-112, the precision (kEpsilon needs the Q literal suffix, which
// strict C++ does not have).
const Real kEpsilon = ldexpq(1, -112);

Real pi()
{
    return 4 * atanq(1);
}

struct Cx {
    Real re = 0;
    Real im = 0;
};

Cx operator+(Cx a, Cx b) { return {a.re + b.re, a.im + b.im}; }
Cx operator*(Cx a, Cx b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
Cx operator*(Real a, Cx b) { return {a * b.re, a * b.im}; }
Cx operator/(Cx a, Cx b)
{
    const Real d = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}

Cx cosOf(Cx z)
{
    return {cosq(z.re) * coshq(z.im), -sinq(z.re) * sinhq(z.im)};
}

// The root with the real part not above zero: the left half-plane one.
Cx leftRoot(Cx z)
{
    const Real r = hypotq(z.re, z.im);
    Real re = sqrtq((r + z.re) / 2);
    Real im = sqrtq((r - z.re) / 2);
    if (z.im < 0)
        im = -im;
    return {-re, -im};
}

// Gauss's arithmetic-geometric mean.
Real agm(Real a, Real b)
{
    for (int i = 0; i < 100 && fabsq(a - b) > kEpsilon * a; ++i) {
        const Real mean = (a + b) / 2;
        b = sqrtq(a * b);
        a = mean;
    }
    return (a + b) / 2;
}

// Carlson's symmetric integral R_F(x, y, z) by duplication, finished with
// its series to fifth order.
Real carlsonRF(Real x, Real y, Real z)
{
    for (int i = 0; i < 200; ++i) {
        const Real mean = (x + y + z) / 3;
        const Real spread =
            fmaxq(fabsq(mean - x), fmaxq(fabsq(mean - y), fabsq(mean - z))) / mean;
        if (spread < 1e-8) {
            const Real dx = (mean - x) / mean;
            const Real dy = (mean - y) / mean;
            const Real dz = -(dx + dy);
            const Real e2 = dx * dy - dz * dz;
            const Real e3 = dx * dy * dz;
            return (1 - e2 / 10 + e3 / 14 + e2 * e2 / 24 - 3 * e2 * e3 / 44) / sqrtq(mean);
        }
        const Real sx = sqrtq(x), sy = sqrtq(y), sz = sqrtq(z);
        const Real lambda = sx * sy + sy * sz + sz * sx;
        x = (x + lambda) / 4;
        y = (y + lambda) / 4;
        z = (z + lambda) / 4;
    }
    return 1 / sqrtq((x + y + z) / 3);
}

// The descending Landen moduli k1, k2, ... of k (with its complement kc),
// down to where k_n squared is below the precision.
std::vector<Real> landenModuli(Real k, Real kc)
{
    std::vector<Real> moduli;
    while (k > Real(1e-20) && moduli.size() < 64) {
        k = (k / (1 + kc)) * (k / (1 + kc));
        kc = sqrtq((1 - k) * (1 + k));
        moduli.push_back(k);
    }
    return moduli;
}

// cd(u K, k) for a complex u: cos(u pi / 2) at the last Landen modulus,
// carried back up the sequence.
Cx cd(Cx u, const std::vector<Real>& moduli)
{
    Cx w = cosOf(Real(0.5) * pi() * u);
    for (auto it = moduli.rbegin(); it != moduli.rend(); ++it) {
        const Real k = *it;
        w = (1 + k) * w / (Cx{1, 0} + k * (w * w));
    }
    return w;
}

// A modulus with its complement, kept apart since a selective design has k
// within 1e-8 of 1.
struct Modulus {
    Real k;
    Real kc;
};

// The discrimination k1 = eps / sqrt(10^(stop / 10) - 1), eps^2 = 10^(ripple / 10) - 1.
struct Discrimination {
    Real eps2;
    Modulus k1;
};

Discrimination discrimination(double rippleDb, double stopDb)
{
    const Real ln10 = logq(10);
    const Real eps2 = expm1q(Real(rippleDb) / 10 * ln10);
    const Real k1 = sqrtq(eps2 / expm1q(Real(stopDb) / 10 * ln10));
    return {eps2, {k1, sqrtq((1 - k1) * (1 + k1))}};
}

// N = K(k) K'(k1) / (K'(k) K(k1)): the order a selectivity k needs.
Real degree(Modulus k, Modulus k1)
{
    return agm(1, k.k) * agm(1, k1.kc) / (agm(1, k.kc) * agm(1, k1.k));
}

// The selectivity of order n: the nome q = q1^(1/n) of the discrimination's
// nome, and k = (theta2 / theta3)^2, k' = (theta4 / theta3)^2.
Modulus selectivity(int n, Modulus k1)
{
    const Real lnq = -pi() * agm(1, k1.kc) / agm(1, k1.k) / n;
    const Real q = expq(lnq);
    Real theta2 = 0, theta3 = 1, theta4 = 1;
    for (int m = 0; m < 200; ++m) {
        const Real a = expq(lnq * m * (m + 1));
        const Real b = expq(lnq * (m + 1) * (m + 1));
        theta2 += a;
        theta3 += 2 * b;
        theta4 += (m % 2 == 0 ? -2 : 2) * b;
        if (a < kEpsilon * kEpsilon)
            break;
    }
    theta2 *= 2 * sqrtq(sqrtq(q));
    return {(theta2 / theta3) * (theta2 / theta3), (theta4 / theta3) * (theta4 / theta3)};
}

// The even orders' transformation of the characteristic function, the
// modified type c (Saal and Ulbrich; Zverev's case C): w^2 = (x^2 - a) /
// (c - b x^2) takes the lowest reflection zero x = sqrt(a) to DC and the
// highest transmission zero to infinity, and keeps the ripple's edge at 1.
// The response is matched at DC, so both ends are 1 ohm, and falls as 1/w^2
// beyond the last notch.
struct EvenTransform {
    Real a = 0, b = 0, c = 1;

    static EvenTransform of(Real lowestZero, Modulus k)
    {
        EvenTransform t;
        t.a = lowestZero * lowestZero;
        t.b = k.k * k.k * t.a * (1 - t.a) / (1 - k.k * k.k * t.a);
        t.c = 1 + t.b - t.a;
        return t;
    }
    Real squared(Real x2) const { return (x2 - a) / (c - b * x2); }
    Real stopEdge(Modulus k) const { return sqrtq(squared(1 / (k.k * k.k))); }
    // A pole p of the untransformed function to the plane of the new one.
    Cx pole(Cx p) const
    {
        const Cx p2 = p * p;
        return leftRoot((p2 + Cx{a, 0}) / (Cx{c, 0} + b * p2));
    }
};

struct Characteristic {
    std::vector<Real> reflectionZeros; // rad/s, one a pair; an odd order's DC zero apart
    std::vector<Real> notches;         // the finite transmission zeros, rad/s
    std::vector<Cx> poles;             // one of each conjugate pair, and a real one
    Real stopEdge = 0;
};

Characteristic characteristic(int n, double rippleDb, double stopDb)
{
    const Discrimination d = discrimination(rippleDb, stopDb);
    const Modulus k = selectivity(n, d.k1);
    const std::vector<Real> moduli = landenModuli(k.k, k.kc);
    // sc(v0 K(k1), k1') = 1 / eps: the poles' distance from the axis.
    const Real v0 = carlsonRF(d.eps2, d.eps2 + d.k1.k * d.k1.k, 1 + d.eps2) / (n * pi() / (2 * agm(1, d.k1.kc)));

    std::vector<Real> zeros;
    std::vector<Cx> poles;
    for (int i = 1; i <= n / 2; ++i) {
        const Real u = Real(2 * i - 1) / n;
        zeros.push_back(cd({u, 0}, moduli).re);
        Cx p = Cx{0, 1} * cd({u, -v0}, moduli);
        if (p.re > 0)
            p = Cx{-p.re, -p.im};
        poles.push_back(p);
    }
    if (n % 2 == 1)
        poles.push_back({-fabsq((Cx{0, 1} * cd({1, -v0}, moduli)).re), 0});

    Characteristic ch;
    if (n % 2 == 1) {
        ch.reflectionZeros = zeros;
        for (const Real z : zeros)
            ch.notches.push_back(1 / (k.k * z));
        ch.poles = poles;
        ch.stopEdge = 1 / k.k;
    } else {
        const Real lowest = *std::min_element(zeros.begin(), zeros.end());
        const EvenTransform t = EvenTransform::of(lowest, k);
        for (const Real z : zeros) {
            const Real w2 = t.squared(z * z);
            ch.reflectionZeros.push_back(z == lowest ? 0 : sqrtq(fmaxq(w2, 0)));
            if (z != lowest)
                ch.notches.push_back(sqrtq(t.squared(1 / (k.k * k.k * z * z))));
        }
        for (const Cx p : poles)
            ch.poles.push_back(t.pole(p));
        ch.stopEdge = t.stopEdge(k);
    }
    std::sort(ch.notches.begin(), ch.notches.end());
    return ch;
}

// Polynomials in s, the constant first.
using Poly = std::vector<Real>;

Poly times(const Poly& a, const Poly& b)
{
    Poly r(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            r[i + j] += a[i] * b[j];
    return r;
}

Poly plus(Poly a, const Poly& b, Real scale = 1)
{
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    for (std::size_t i = 0; i < b.size(); ++i)
        a[i] += scale * b[i];
    return a;
}

// a - scale s b
Poly minusSTimes(Poly a, const Poly& b, Real scale)
{
    if (a.size() < b.size() + 1)
        a.resize(b.size() + 1, 0);
    for (std::size_t i = 0; i < b.size(); ++i)
        a[i + 1] -= scale * b[i];
    return a;
}

// The quotient of a by s^2 + w^2, which divides it but for rounding.
Poly overResonance(const Poly& a, Real w)
{
    const int n = int(a.size()) - 1;
    if (n < 2)
        return {0};
    Poly q(n - 1, 0);
    Poly rest = a;
    for (int i = n; i >= 2; --i) {
        const Real c = rest[i];
        q[i - 2] = c;
        rest[i - 2] -= c * w * w;
    }
    return q;
}

// The first size coefficients: the higher ones a subtraction has cancelled go.
Poly trimmed(Poly a, std::size_t size)
{
    a.resize(std::max<std::size_t>(size, 1));
    return a;
}

Cx at(const Poly& a, Real w) // a(j w)
{
    Cx r{0, 0};
    for (auto it = a.rbegin(); it != a.rend(); ++it)
        r = r * Cx{0, w} + Cx{*it, 0};
    return r;
}

// (s^2 + w^2) for each w, times s for an odd order's DC zero.
Poly resonances(const std::vector<Real>& ws, bool timesS)
{
    Poly p{1};
    for (const Real w : ws)
        p = times(p, {w * w, 0, 1});
    if (timesS)
        p = times(p, {0, 1});
    return p;
}

struct Element {
    Placement placement;
    Real l = 0; // a series arm's inductor
    Real c = 0; // the shunt capacitor, or the series arm's trap
};

// The ladder of Y = N / D from the source, the notches removed in the order
// given; none where an element comes out negative.
std::optional<std::vector<Element>> ladder(Poly n, Poly d, const std::vector<Real>& order, bool odd, Real& load)
{
    std::vector<Element> elements;
    for (const Real w : order) {
        // The shunt capacitor that leaves Y - sC zero at s = jw.
        const Real c = (at(n, w) / Cx{0, w} / at(d, w)).re;
        n = trimmed(overResonance(minusSTimes(n, d, c), w), n.size() - 2);
        // Z = D / ((s^2 + w^2) Q) has a pole at jw of residue A s: a parallel L-C.
        const Real a = (at(d, w) / Cx{0, w} / at(n, w)).re;
        d = trimmed(overResonance(minusSTimes(d, n, a), w), d.size() - 2);
        if (!(c > 0) || !(a > 0))
            return std::nullopt;
        elements.push_back({Placement::Shunt, 0, c});
        elements.push_back({Placement::Series, a / (w * w), 1 / a});
    }
    if (odd) {
        // Y = s C + G
        if (n.size() < 2 || d.empty())
            return std::nullopt;
        elements.push_back({Placement::Shunt, 0, n[1] / d[0]});
        load = d[0] / n[0];
    } else {
        // Y = s C + 1 / (s L + R)
        if (n.size() < 3 || d.size() < 2)
            return std::nullopt;
        const Real c = n[2] / d[1];
        const Poly rest = minusSTimes(n, d, c);
        elements.push_back({Placement::Shunt, 0, c});
        elements.push_back({Placement::Series, d[1] / rest[0], 0});
        load = d[0] / rest[0];
    }
    for (const Element& e : elements)
        if (!(e.c >= 0) || !(e.l >= 0))
            return std::nullopt;
    return elements;
}

// The notches taken from the source: the highest first and the lowest in
// the middle of the ladder, the order that keeps every element positive
// where any does. Where it does not (an odd order with a shallow stop band
// and a small ripple ends in a negative capacitor whatever the order), other
// orders only rescue designs whose transition band is a few parts in 1e9
// wide, with elements spread over nine decades: not worth a search.
std::vector<Real> extractionOrder(std::vector<Real> notches)
{
    std::sort(notches.begin(), notches.end(), std::greater<>());
    std::vector<Real> order(notches.size());
    std::size_t front = 0, back = notches.size();
    for (std::size_t i = 0; i < notches.size(); ++i)
        if (i % 2 == 0)
            order[front++] = notches[i];
        else
            order[--back] = notches[i];
    return order;
}

Circuit circuitOf(const std::vector<Element>& elements)
{
    Circuit circuit;
    circuit.impedance = 1;
    int capacitors = 0, inductors = 0;
    const auto capacitor = [&capacitors] { return "C" + std::to_string(++capacitors); };
    const auto inductor = [&inductors] { return "L" + std::to_string(++inductors); };
    for (const Element& e : elements) {
        if (e.placement == Placement::Shunt) {
            circuit.branches.push_back(single(Placement::Shunt, Part::Capacitor, capacitor(), double(e.c)));
        } else if (e.c > 0) {
            const std::string l = inductor();
            circuit.branches.push_back({Placement::Series, Joint::Parallel,
                                        {{Part::Inductor, l, double(e.l)}, {Part::Capacitor, capacitor(), double(e.c)}}});
        } else {
            circuit.branches.push_back(single(Placement::Series, Part::Inductor, inductor(), double(e.l)));
        }
    }
    return circuit;
}

bool validInputs(double rippleDb, double stopDb)
{
    return std::isfinite(rippleDb) && std::isfinite(stopDb) && rippleDb > 0 && rippleDb <= 3 && stopDb > rippleDb;
}

} // namespace

std::optional<EllipticPrototype> ellipticPrototype(int order, double rippleDb, double stopDb)
{
    if (order < kLeastEllipticOrder || order > kMostEllipticOrder || !validInputs(rippleDb, stopDb))
        return std::nullopt;
    const bool odd = order % 2 == 1;
    const Characteristic ch = characteristic(order, rippleDb, stopDb);

    // S11 = F / E, E monic from the poles and F monic from the reflection
    // zeros (both of degree n: S21's numerator, of lower degree, is fixed by
    // them and need not be formed; its zeros are the notches).
    Poly e{1};
    for (const Cx& p : ch.poles)
        e = p.im == 0 ? times(e, {-p.re, 1}) : times(e, {p.re * p.re + p.im * p.im, -2 * p.re, 1});
    const Poly f = resonances(ch.reflectionZeros, odd);
    // The input admittance (E + F) / (E - F): a pole at infinity, so a shunt
    // capacitor first.
    const Poly n = plus(e, f);
    const Poly d = trimmed(plus(e, f, -1), e.size() - 1);

    Real load = 0;
    const auto elements = ladder(n, d, extractionOrder(ch.notches), odd, load);
    if (!elements || fabsq(load - 1) > Real(1e-6))
        return std::nullopt;

    EllipticPrototype result;
    result.ladder = circuitOf(*elements);
    for (const Real w : ch.notches)
        result.notchesRadPerS.push_back(double(w));
    result.stopEdgeRadPerS = double(ch.stopEdge);
    result.rippleDb = rippleDb;
    result.stopDb = stopDb;
    return result;
}

std::optional<int> leastEllipticOrder(double rippleDb, double stopDb, double stopEdge)
{
    if (!validInputs(rippleDb, stopDb) || !(stopEdge > 1) || !std::isfinite(stopEdge))
        return std::nullopt;
    const Discrimination d = discrimination(rippleDb, stopDb);
    const Real k = 1 / Real(stopEdge);
    const Real needed = degree({k, sqrtq((1 - k) * (1 + k))}, d.k1);
    for (int n = std::max(kLeastEllipticOrder, int(ceilq(needed - Real(1e-12)))); n <= kMostEllipticOrder; ++n) {
        // The even orders' transformation moves the edge up a little.
        if (n % 2 == 0 && characteristic(n, rippleDb, stopDb).stopEdge > Real(stopEdge) * (1 + Real(1e-12)))
            continue;
        if (ellipticPrototype(n, rippleDb, stopDb))
            return n;
    }
    return std::nullopt;
}

} // namespace rf
