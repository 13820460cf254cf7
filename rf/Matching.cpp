#include "Matching.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace rf {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
const Complex kJ{0, 1};

// Two impedances side by side; a short across anything is a short.
Complex parallel(Complex a, Complex b)
{
    if (a == Complex(0) || b == Complex(0))
        return 0;
    return a * b / (a + b);
}

// The element applied a fraction t (0 .. 1) of the way: a part of its
// reactance, susceptance or length, so that the points lie on its arc.
Complex through(const MatchElement& e, Complex z, double hz, double t)
{
    const double w = kTwoPi * hz;
    switch (e.kind) {
    case ElementKind::SeriesInductor:
        return z + kJ * (w * e.value * t);
    case ElementKind::SeriesCapacitor:
        return z - kJ * (t / (w * e.value));
    case ElementKind::ShuntInductor:
        return t == 0 ? z : parallel(z, kJ * (w * e.value / t));
    case ElementKind::ShuntCapacitor:
        return t == 0 ? z : parallel(z, -kJ / (w * e.value * t));
    case ElementKind::Line: {
        const double length = e.value * std::numbers::pi / 180 * (hz / e.designHz) * t;
        const Complex tangent = kJ * std::tan(length);
        return e.lineZ0 * (z + e.lineZ0 * tangent) / (e.lineZ0 + z * tangent);
    }
    }
    return z;
}

// An element that adds a series reactance x (ohms) at w; none for a
// reactance that is only the arithmetic's rounding (below negligible).
std::optional<MatchElement> seriesFor(double x, double w, const std::string& name, double negligible)
{
    if (std::fabs(x) <= negligible)
        return std::nullopt;
    if (x > 0)
        return MatchElement{ElementKind::SeriesInductor, "L" + name, x / w};
    return MatchElement{ElementKind::SeriesCapacitor, "C" + name, -1 / (w * x)};
}

// An element that adds a shunt susceptance b (siemens) at w.
std::optional<MatchElement> shuntFor(double b, double w, const std::string& name, double negligible)
{
    if (std::fabs(b) <= negligible)
        return std::nullopt;
    if (b > 0)
        return MatchElement{ElementKind::ShuntCapacitor, "C" + name, b / w};
    return MatchElement{ElementKind::ShuntInductor, "L" + name, -1 / (w * b)};
}

std::string kindText(ElementKind k)
{
    switch (k) {
    case ElementKind::SeriesInductor:
        return "series L";
    case ElementKind::SeriesCapacitor:
        return "series C";
    case ElementKind::ShuntInductor:
        return "shunt L";
    case ElementKind::ShuntCapacitor:
        return "shunt C";
    case ElementKind::Line:
        return "line";
    }
    return {};
}

double swrAt(const std::vector<MatchElement>& elements, const Load& load, double z0, double hz)
{
    const Complex z = impedanceThrough(elements, load, hz) / z0;
    return swr(reflection(z, 1));
}

// From the centre (SWR at most the limit) toward far: the first frequency
// where the SWR passes the limit, refined by bisection; none before far.
std::optional<double> swrEdge(const std::vector<MatchElement>& elements, const Load& load, double z0, double centreHz,
                              double farHz, double limit)
{
    constexpr int kSteps = 4000;
    const double ratio = std::pow(farHz / centreHz, 1.0 / kSteps);
    double inside = centreHz;
    for (int n = 1; n <= kSteps; ++n) {
        const double f = centreHz * std::pow(ratio, n);
        if (!(swrAt(elements, load, z0, f) > limit)) {
            inside = f;
            continue;
        }
        double outside = f;
        while (std::fabs(outside - inside) > inside * 1e-12) {
            const double mid = std::sqrt(inside * outside);
            (swrAt(elements, load, z0, mid) > limit ? outside : inside) = mid;
        }
        return (inside + outside) / 2;
    }
    return std::nullopt;
}

} // namespace

Complex Load::at(double hz) const
{
    if (x > 0)
        return {r, x * hz / atHz};
    if (x < 0)
        return {r, x * atHz / hz};
    return {r, 0};
}

Complex impedanceThrough(const std::vector<MatchElement>& elements, const Load& load, double hz)
{
    Complex z = load.at(hz);
    for (const MatchElement& e : elements)
        z = through(e, z, hz, 1);
    return z;
}

std::vector<Arc> pathOf(const std::vector<MatchElement>& elements, const Load& load, double hz, double z0,
                        int pointsPerArc)
{
    std::vector<Arc> arcs;
    Complex z = load.at(hz);
    const int last = std::max(1, pointsPerArc - 1);
    for (const MatchElement& e : elements) {
        Arc arc{e.name, {}};
        for (int k = 0; k <= last; ++k)
            arc.z.push_back(through(e, z, hz, double(k) / last) / z0);
        z = through(e, z, hz, 1);
        arcs.push_back(std::move(arc));
    }
    return arcs;
}

std::vector<BandPoint> bandTrace(const std::vector<MatchElement>& elements, const Load& load, double z0,
                                 double centreHz, double halfSpan, int points)
{
    std::vector<BandPoint> trace;
    const double low = centreHz * (1 - halfSpan), high = centreHz * (1 + halfSpan);
    const int last = std::max(1, points - 1);
    for (int k = 0; k <= last; ++k) {
        const double hz = k == last ? high : low + (high - low) * k / last;
        trace.push_back({hz, impedanceThrough(elements, load, hz) / z0});
    }
    return trace;
}

std::optional<SwrBand> swrBandwidth(const std::vector<MatchElement>& elements, const Load& load, double z0,
                                    double centreHz, double swrLimit)
{
    if (!(swrAt(elements, load, z0, centreHz) <= swrLimit))
        return std::nullopt;
    return SwrBand{swrEdge(elements, load, z0, centreHz, centreHz / 10, swrLimit),
                   swrEdge(elements, load, z0, centreHz, centreHz * 10, swrLimit)};
}

std::vector<LSolution> lSolutions(Complex zLoad, double sourceR, double hz)
{
    std::vector<LSolution> solutions;
    const double r = zLoad.real(), x = zLoad.imag();
    // A short, an open or a lossless load cannot be matched to a resistance.
    if (!(r > 0) || !std::isfinite(r) || !std::isfinite(x) || !(sourceR > 0) || !(hz > 0))
        return solutions;
    const double w = kTwoPi * hz;
    const Complex y = 1.0 / zLoad;
    const double ohms = 1e-12 * (sourceR + std::abs(zLoad));
    const double siemens = 1e-12 * (1 / sourceR + std::abs(y));
    const auto add = [&](std::vector<std::optional<MatchElement>> parts) {
        LSolution s;
        for (auto& p : parts)
            if (p)
                s.elements.push_back(*p);
        for (const LSolution& other : solutions) {
            bool same = other.elements.size() == s.elements.size();
            for (size_t i = 0; same && i < s.elements.size(); ++i)
                same = other.elements[i].kind == s.elements[i].kind
                       && std::fabs(other.elements[i].value - s.elements[i].value)
                              <= 1e-12 * std::fabs(s.elements[i].value);
            if (same)
                return;
        }
        for (const MatchElement& e : s.elements)
            s.description += (s.description.empty() ? "" : ", ") + kindText(e.kind);
        if (s.description.empty())
            s.description = "no network: the load is the source resistance";
        else
            s.description[0] = char(std::toupper(static_cast<unsigned char>(s.description[0])));
        solutions.push_back(std::move(s));
    };

    // The series element next to the load brings its resistance R onto the
    // circle of conductance 1/R0: (X + Xs)^2 = R R0 - R^2, needs R <= R0.
    if (r <= sourceR) {
        const double root = std::sqrt(r * sourceR - r * r);
        for (double xt : {root, -root}) {
            const double bs = xt / (r * r + xt * xt); // cancels the rest of the admittance
            add({seriesFor(xt - x, w, "1", ohms), shuntFor(bs, w, "2", siemens)});
        }
    }
    // The shunt element next to the load brings its conductance G onto the
    // circle of resistance R0: (B + Bs)^2 = G / R0 - G^2, needs G <= 1/R0.
    const double g = y.real(), b = y.imag();
    if (g <= 1 / sourceR) {
        const double root = std::sqrt(std::max(0.0, g / sourceR - g * g));
        for (double bt : {root, -root}) {
            const double xs = bt / (g * g + bt * bt); // cancels the rest of the impedance
            add({shuntFor(bt - b, w, "1", siemens), seriesFor(xs, w, "2", ohms)});
        }
    }
    return solutions;
}

} // namespace rf
