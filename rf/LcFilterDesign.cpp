#include "LcFilterDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace rf {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;

bool positive(double x)
{
    return x > 0 && std::isfinite(x);
}

Component part(Part kind, double value)
{
    return Component{kind, {}, value};
}

Part other(Part kind)
{
    return kind == Part::Inductor ? Part::Capacitor : Part::Inductor;
}

// Names from the source, each kind counted on its own; each pair of a
// branch (a resonator, or the two of a series L-C across a tank) lists its
// inductor first, as the schematic draws it.
Circuit named(Circuit circuit)
{
    int inductors = 0, capacitors = 0;
    for (Branch& b : circuit.branches) {
        for (std::size_t i = 0; i + 1 < b.parts.size(); i += 2)
            if (b.parts[i + 1].part == Part::Inductor)
                std::swap(b.parts[i], b.parts[i + 1]);
        for (Component& c : b.parts)
            c.name = c.part == Part::Inductor ? "L" + std::to_string(++inductors) : "C" + std::to_string(++capacitors);
    }
    return circuit;
}

// A prototype the transformations can read: a 1 ohm-normalisable two-port
// of inductors and capacitors with values above zero.
bool isLadder(const Circuit& c)
{
    if (!positive(c.impedance) || c.load || c.branches.empty() || c.loadResistance < 0)
        return false;
    for (const Branch& b : c.branches) {
        if (b.parts.empty() || (b.joint == Joint::Single) != (b.parts.size() == 1) || b.parts.size() > 2)
            return false;
        for (const Component& p : b.parts)
            if ((p.part != Part::Inductor && p.part != Part::Capacitor) || !positive(p.value))
                return false;
    }
    return true;
}

// The prototype at 1 ohm: every impedance over the source's resistance.
Circuit normalised(Circuit c)
{
    const double r = c.impedance;
    for (Branch& b : c.branches)
        for (Component& p : b.parts)
            p.value = p.part == Part::Inductor ? p.value / r : p.value * r;
    if (c.loadResistance > 0)
        c.loadResistance /= r;
    c.impedance = 1;
    return c;
}

// The dual at 1 ohm: impedance and admittance change places, so a shunt C
// of g becomes a series L of g, a series L||C trap a shunt series L-C, and
// the load's resistance its inverse.
Circuit dual(Circuit c)
{
    for (Branch& b : c.branches) {
        b.placement = b.placement == Placement::Series ? Placement::Shunt : Placement::Series;
        if (b.joint != Joint::Single)
            b.joint = b.joint == Joint::Parallel ? Joint::InSeries : Joint::Parallel;
        for (Component& p : b.parts)
            p.part = other(p.part);
    }
    if (c.loadResistance > 0)
        c.loadResistance = 1 / c.loadResistance;
    return c;
}

// One element of the 1 ohm prototype (g in H or F) under s -> (s^2 + w0^2) / (s B):
// an inductor's impedance becomes a series L-C, a capacitor's admittance a
// parallel L-C, both resonant at w0.
std::vector<Component> bandPassOf(const Component& p, double w0, double b)
{
    const double g = p.value;
    if (p.part == Part::Inductor)
        return {part(Part::Inductor, g / b), part(Part::Capacitor, b / (g * w0 * w0))};
    return {part(Part::Inductor, b / (g * w0 * w0)), part(Part::Capacitor, g / b)};
}

// Under s -> s B / (s^2 + w0^2): an inductor's impedance becomes a parallel
// L-C, a capacitor's admittance a series L-C.
std::vector<Component> bandStopOf(const Component& p, double w0, double b)
{
    const double g = p.value;
    if (p.part == Part::Inductor)
        return {part(Part::Inductor, g * b / (w0 * w0)), part(Part::Capacitor, 1 / (g * b))};
    return {part(Part::Inductor, 1 / (g * b)), part(Part::Capacitor, g * b / (w0 * w0))};
}

bool specFits(const LcRequest& wanted)
{
    if (!positive(wanted.sourceOhms))
        return false;
    if (wanted.response == Response::LowPass || wanted.response == Response::HighPass)
        return positive(wanted.edgeHz);
    return positive(wanted.centreHz) && positive(wanted.bandwidthHz) && wanted.bandwidthHz < 2 * wanted.centreHz;
}

// The classic transformations, branch by branch, at 1 ohm; then every
// impedance times the source's resistance.
std::optional<Circuit> transformed(const Circuit& prototype, const LcRequest& wanted)
{
    const double r0 = wanted.sourceOhms;
    const double wc = kTwoPi * wanted.edgeHz, w0 = kTwoPi * wanted.centreHz, bw = kTwoPi * wanted.bandwidthHz;
    Circuit out{r0, {}};
    out.loadResistance = prototype.loadResistance > 0 ? prototype.loadResistance * r0 : 0;
    for (const Branch& b : prototype.branches) {
        Branch t = b;
        switch (wanted.response) {
        case Response::LowPass:
            for (Component& p : t.parts)
                p.value /= wc;
            break;
        case Response::HighPass:
            // s -> wc / s: an inductance of g has the reactance of a
            // capacitance of 1 / (g wc), and the other way round.
            for (Component& p : t.parts)
                p = part(other(p.part), 1 / (p.value * wc));
            break;
        case Response::BandPass:
        case Response::BandStop: {
            const bool bandPass = wanted.response == Response::BandPass;
            if (b.joint == Joint::Parallel && b.placement == Placement::Series
                && b.parts[0].part != b.parts[1].part) {
                // A series trap's admittance 1 / Z(L) + Y(C): the part whose
                // image is a series L-C (a band-pass's inductor, a band-stop's
                // capacitor) across the other's tank.
                const Component& l = b.parts[0].part == Part::Inductor ? b.parts[0] : b.parts[1];
                const Component& c = b.parts[0].part == Part::Inductor ? b.parts[1] : b.parts[0];
                const auto image = [&](const Component& p) {
                    return bandPass ? bandPassOf(p, w0, bw) : bandStopOf(p, w0, bw);
                };
                t.parts = image(bandPass ? l : c);
                for (const Component& p : image(bandPass ? c : l))
                    t.parts.push_back(p);
                t.joint = Joint::SeriesAcrossParallel;
                break;
            }
            // A shunt trap (the minimum-capacitor form's series L-C to
            // ground) would become a tank in series with a series L-C, a
            // branch no arm holds.
            if (b.joint != Joint::Single)
                return std::nullopt;
            const Component& p = b.parts.front();
            t.parts = bandPass ? bandPassOf(p, w0, bw) : bandStopOf(p, w0, bw);
            const bool impedanceSeries = (p.part == Part::Inductor) == bandPass;
            t.joint = impedanceSeries ? Joint::InSeries : Joint::Parallel;
            break;
        }
        }
        for (Component& p : t.parts)
            p.value = p.part == Part::Inductor ? p.value * r0 : p.value / r0;
        out.branches.push_back(std::move(t));
    }
    return named(std::move(out));
}

// g1 ... gn and g(n+1) of an all-pole ladder at 1 ohm; none for a ladder
// with traps.
std::optional<std::vector<double>> gValues(const Circuit& ladder)
{
    std::vector<double> g;
    for (const Branch& b : ladder.branches) {
        if (b.joint != Joint::Single)
            return std::nullopt;
        g.push_back(b.parts.front().value);
    }
    // g(n+1): the load's resistance after a shunt element, its conductance
    // after a series one.
    const double r = ladder.loadOhms();
    g.push_back(ladder.branches.back().placement == Placement::Shunt ? r : 1 / r);
    return g;
}

// The series capacitor that makes resistance r look like rParallel (above r)
// across a resonator at w0; returns it and the capacitance it adds to the
// resonator there.
struct EndMatch {
    double series = 0;
    double across = 0;
};

std::optional<EndMatch> endMatch(double r, double rParallel, double w0)
{
    if (!(rParallel > r))
        return std::nullopt;
    // Series R-C to parallel at one frequency: Rp = R (1 + Qa^2), Cp = Ca Qa^2 / (1 + Qa^2).
    const double qa = std::sqrt(rParallel / r - 1);
    const double ca = 1 / (w0 * r * qa);
    return EndMatch{ca, ca * qa * qa / (1 + qa * qa)};
}

// Matthaei, Young and Jones, chapter 8, and Zverev's coupled resonators: the
// resonators' coupling coefficients k(i,i+1) = FBW / sqrt(g_i g_(i+1)) and the
// ends' external Q g0 g1 / FBW and g_n g_(n+1) / FBW; each coupling a
// capacitor (or an inductor) between two resonators' tops, an admittance
// inverter J = w0 C at the centre once its shunt part is taken from the
// resonators on either side.
std::optional<Circuit> coupled(const Circuit& prototype, const LcRequest& wanted)
{
    const auto g = gValues(prototype);
    const double l = wanted.resonatorHenries;
    if (!g || !positive(l))
        return std::nullopt;
    const double fbw = wanted.bandwidthHz / wanted.centreHz;
    if (fbw > kMostCoupledFractionalBandwidth)
        return std::nullopt;
    const std::size_t n = g->size() - 1;
    if (n < 2)
        return std::nullopt;
    const double w0 = kTwoPi * wanted.centreHz;
    const double rs = wanted.sourceOhms;
    const double rl = prototype.loadOhms() * rs;
    std::vector<double> k(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i)
        k[i] = fbw / std::sqrt((*g)[i] * (*g)[i + 1]);
    const double qeSource = (*g)[0] / fbw, qeLoad = (*g)[n - 1] * (*g)[n] / fbw;

    // Each resonator's inductive admittance at the centre (1 / H): its own
    // inductor, and for top-L the coupling inductors' share.
    std::vector<double> y(n, 1 / l);
    std::vector<double> coupling(n - 1);
    const bool topL = wanted.bandPassForm == BandPassForm::TopLCoupled;
    if (topL) {
        // 1 / L(i,i+1) = k sqrt(y_i y_(i+1)), and y_i = 1 / L + the sum of its
        // couplings: a fixed point, reached in a few steps while the
        // couplings are weak.
        for (int step = 0; step < 200; ++step) {
            std::vector<double> next(n, 1 / l);
            for (std::size_t i = 0; i + 1 < n; ++i) {
                const double yc = k[i] * std::sqrt(y[i] * y[i + 1]);
                next[i] += yc;
                next[i + 1] += yc;
            }
            y = next;
        }
        for (std::size_t i = 0; i + 1 < n; ++i)
            coupling[i] = 1 / (k[i] * std::sqrt(y[i] * y[i + 1]));
    }
    // Each node's capacitance at resonance, everything across it included.
    std::vector<double> total(n);
    for (std::size_t i = 0; i < n; ++i)
        total[i] = y[i] / (w0 * w0);
    std::vector<double> across = total;
    if (!topL)
        for (std::size_t i = 0; i + 1 < n; ++i) {
            coupling[i] = k[i] * std::sqrt(total[i] * total[i + 1]);
            across[i] -= coupling[i];
            across[i + 1] -= coupling[i];
        }
    // External Q of a parallel resonator: Qe = Rp w0 C.
    const auto first = endMatch(rs, qeSource / (w0 * total.front()), w0);
    const auto last = endMatch(rl, qeLoad / (w0 * total.back()), w0);
    if (!first || !last)
        return std::nullopt;
    across.front() -= first->across;
    across.back() -= last->across;

    Circuit out{rs, {}};
    out.loadResistance = prototype.loadResistance > 0 ? rl : 0;
    const auto resonator = [&](double c) {
        return Branch{Placement::Shunt, Joint::Parallel, {part(Part::Inductor, l), part(Part::Capacitor, c)}};
    };
    const auto seriesPart = [](Part kind, double v) { return Branch{Placement::Series, Joint::Single, {part(kind, v)}}; };
    out.branches.push_back(seriesPart(Part::Capacitor, first->series));
    for (std::size_t i = 0; i < n; ++i) {
        if (!positive(across[i]) || (i + 1 < n && !positive(coupling[i])))
            return std::nullopt;
        out.branches.push_back(resonator(across[i]));
        if (i + 1 < n)
            out.branches.push_back(seriesPart(topL ? Part::Inductor : Part::Capacitor, coupling[i]));
    }
    out.branches.push_back(seriesPart(Part::Capacitor, last->series));
    return named(std::move(out));
}

// The signed real n-th root.
double root(double x, int n)
{
    return std::copysign(std::pow(std::abs(x), 1.0 / n), x);
}

// Takahasi's ladder: g1 = 2 a1 / (h - x), g_k g_(k+1) = 4 a_k a_(k+1) / b_k,
// b_k = h^2 + x^2 + sin^2(k pi / n) - 2 h x cos(k pi / n), with a_k =
// sin((2k - 1) pi / 2n); x = 0 is the equally terminated ladder (Matthaei,
// Young and Jones, section 4.05; Zverev). For a Chebyshev between unequal
// resistances h = sinh(asinh(1 / e) / n) and x the same of sqrt(1 - H) / e;
// the Butterworth is its limit of no ripple: h = 1, x = alpha = rho(0)^(1/n)
// and no sin^2 term.
LowPassPrototype takahasi(int n, double h, double x, bool chebyshevTerm, double loadOhms)
{
    const auto a = [n](int k) { return std::sin((2 * k - 1) * kPi / (2 * n)); };
    LowPassPrototype p;
    p.g.push_back(2 * a(1) / (h - x));
    for (int k = 1; k < n; ++k) {
        const double s = chebyshevTerm ? std::pow(std::sin(k * kPi / n), 2) : 0;
        const double b = h * h + x * x + s - 2 * h * x * std::cos(k * kPi / n);
        p.g.push_back(4 * a(k) * a(k + 1) / (b * p.g.back()));
    }
    // Odd: the load across the last shunt capacitor; even: after the last
    // series inductor, its conductance.
    p.load = n % 2 == 1 ? loadOhms : 1 / loadOhms;
    return p;
}

} // namespace

Circuit prototypeLadder(const LowPassPrototype& prototype)
{
    Circuit c{1, {}};
    const std::size_t n = prototype.g.size();
    for (std::size_t k = 0; k < n; ++k) {
        const bool shunt = k % 2 == 0;
        c.branches.push_back(
            {shunt ? Placement::Shunt : Placement::Series, Joint::Single,
             {part(shunt ? Part::Capacitor : Part::Inductor, prototype.g[k])}});
    }
    const double r = n % 2 == 1 ? prototype.load : 1 / prototype.load;
    c.loadResistance = r == 1 ? 0 : r;
    return named(std::move(c));
}

std::optional<Circuit> lcFilter(const Circuit& prototype, const LcRequest& wanted)
{
    if (!isLadder(prototype) || !specFits(wanted))
        return std::nullopt;
    const Circuit unit = normalised(prototype);
    if (wanted.response == Response::BandPass && wanted.bandPassForm != BandPassForm::Lumped)
        return coupled(unit, wanted);
    return transformed(wanted.form == LadderForm::MinimumCapacitor ? dual(unit) : unit, wanted);
}

std::optional<LowPassPrototype> butterworthBetween(int order, double loadOhms)
{
    if (order < 1 || !positive(loadOhms))
        return std::nullopt;
    // The mismatch at DC, |rho(0)|^2 = alpha^(2n); with a shunt capacitor
    // first an even order reaches only loads below the source.
    const double rho = (1 - loadOhms) / (1 + loadOhms);
    if (order % 2 == 0 && rho < 0)
        return std::nullopt;
    return takahasi(order, 1, root(rho, order), false, loadOhms);
}

std::optional<LowPassPrototype> chebyshevBetween(int order, double rippleDb, double loadOhms)
{
    if (order < 1 || !positive(rippleDb) || !positive(loadOhms))
        return std::nullopt;
    const int n = order;
    const double e2 = std::pow(10, rippleDb / 10) - 1;
    const double e = std::sqrt(e2);
    // The transducer gain H / (1 + e^2 T_n^2(w)); |rho|^2 = 1 - that vanishes
    // where T_n = j sqrt(1 - H) / e. At DC the source sees the load: an odd
    // order's T_n(0) = 0 gives 1 - H = rho(0)^2, an even one's T_n(0)^2 = 1
    // gives 1 - H = rho(0)^2 (1 + e^2) - e^2, which must not be negative.
    const double rho = (1 - loadOhms) / (1 + loadOhms);
    double depth = rho * rho; // 1 - H
    if (n % 2 == 0) {
        if (rho < 0)
            return std::nullopt;
        depth = rho * rho * (1 + e2) - e2;
        if (depth < -1e-12)
            return std::nullopt;
        depth = std::max(depth, 0.0);
    }
    const double h = std::sinh(std::asinh(1 / e) / n);
    const double x = std::copysign(std::sinh(std::asinh(std::sqrt(depth) / e) / n), rho);
    return takahasi(n, h, x, true, loadOhms);
}

std::optional<int> leastButterworthOrder(double stopEdge, double stopDb, int maxOrder)
{
    if (!(stopEdge > 1) || !std::isfinite(stopEdge) || !std::isfinite(stopDb))
        return std::nullopt;
    // 10 log10(1 + W^2n) >= A: n >= log(10^(A/10) - 1) / (2 log W).
    const double power = std::expm1(stopDb / 10 * std::log(10.0));
    const double need = power > 0 ? std::log(power) / (2 * std::log(stopEdge)) : 0;
    const int n = std::max(1, int(std::ceil(need - 1e-9)));
    if (n > maxOrder)
        return std::nullopt;
    return n;
}

std::optional<int> leastChebyshevOrder(double rippleDb, double stopEdge, double stopDb, int maxOrder)
{
    if (!positive(rippleDb) || !(stopEdge > 1) || !std::isfinite(stopEdge) || !std::isfinite(stopDb))
        return std::nullopt;
    // 10 log10(1 + e^2 cosh^2(n acosh W)) >= A: n >= acosh(sqrt((10^(A/10) - 1) / e^2)) / acosh W.
    const double ratio = std::expm1(stopDb / 10 * std::log(10.0)) / std::expm1(rippleDb / 10 * std::log(10.0));
    const double need = ratio > 1 ? std::acosh(std::sqrt(ratio)) / std::acosh(stopEdge) : 0;
    const int n = std::max(1, int(std::ceil(need - 1e-9)));
    if (n > maxOrder)
        return std::nullopt;
    return n;
}

double lowPassEquivalent(Response response, double centreHz, double bandwidthHz, double stopHz)
{
    switch (response) {
    case Response::LowPass:
        return stopHz / centreHz;
    case Response::HighPass:
        return centreHz / stopHz;
    case Response::BandPass:
        return std::abs(stopHz / centreHz - centreHz / stopHz) * centreHz / bandwidthHz;
    case Response::BandStop:
        return bandwidthHz / (centreHz * std::abs(stopHz / centreHz - centreHz / stopHz));
    }
    return 0;
}

} // namespace rf
