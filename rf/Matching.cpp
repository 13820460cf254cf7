#include "Matching.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace rf {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A branch that adds a series reactance x (ohms) at w; none for a reactance
// that is only the arithmetic's rounding (below negligible).
std::optional<Branch> seriesFor(double x, double w, const std::string& name, double negligible)
{
    if (std::fabs(x) <= negligible)
        return std::nullopt;
    if (x > 0)
        return single(Placement::Series, Part::Inductor, "L" + name, x / w);
    return single(Placement::Series, Part::Capacitor, "C" + name, -1 / (w * x));
}

// A branch that adds a shunt susceptance b (siemens) at w.
std::optional<Branch> shuntFor(double b, double w, const std::string& name, double negligible)
{
    if (std::fabs(b) <= negligible)
        return std::nullopt;
    if (b > 0)
        return single(Placement::Shunt, Part::Capacitor, "C" + name, b / w);
    return single(Placement::Shunt, Part::Inductor, "L" + name, -1 / (w * b));
}

std::string kindText(const Branch& b)
{
    const Part part = b.parts.front().part;
    if (part == Part::Line)
        return "line";
    return std::string(b.placement == Placement::Series ? "series " : "shunt ")
           + (part == Part::Inductor ? "L" : part == Part::Capacitor ? "C" : "R");
}

std::string labelOf(const Branch& b)
{
    std::string label;
    for (const Component& c : b.parts)
        label += (label.empty() ? "" : "+") + c.name;
    return label;
}

double swrAt(const Circuit& circuit, double hz)
{
    return swr(reflection(inputImpedance(circuit, hz) / circuit.impedance, 1));
}

// From the centre (SWR at most the limit) toward far: the first frequency
// where the SWR passes the limit, refined by bisection; none before far.
std::optional<double> swrEdge(const Circuit& circuit, double centreHz, double farHz, double limit)
{
    constexpr int kSteps = 4000;
    const double ratio = std::pow(farHz / centreHz, 1.0 / kSteps);
    double inside = centreHz;
    for (int n = 1; n <= kSteps; ++n) {
        const double f = centreHz * std::pow(ratio, n);
        if (!(swrAt(circuit, f) > limit)) {
            inside = f;
            continue;
        }
        double outside = f;
        while (std::fabs(outside - inside) > inside * 1e-12) {
            const double mid = std::sqrt(inside * outside);
            (swrAt(circuit, mid) > limit ? outside : inside) = mid;
        }
        return (inside + outside) / 2;
    }
    return std::nullopt;
}

bool sameBranch(const Branch& a, const Branch& b)
{
    const Component &x = a.parts.front(), &y = b.parts.front();
    return a.placement == b.placement && x.part == y.part && std::fabs(x.value - y.value) <= 1e-12 * std::fabs(y.value);
}

} // namespace

std::vector<Arc> pathOf(const Circuit& circuit, double hz, int pointsPerArc)
{
    std::vector<Arc> arcs;
    const double z0 = circuit.impedance;
    Complex z = termination(circuit, hz);
    const int last = std::max(1, pointsPerArc - 1);
    for (auto b = circuit.branches.rbegin(); b != circuit.branches.rend(); ++b) {
        Arc arc{labelOf(*b), {}};
        for (int k = 0; k < last; ++k)
            arc.z.push_back(through(*b, z, hz, double(k) / last) / z0);
        z = through(*b, z, hz);
        arc.z.push_back(z / z0);
        arcs.push_back(std::move(arc));
    }
    return arcs;
}

FrequencyGrid bandAround(double centreHz, double halfSpan, int points)
{
    return {centreHz * (1 - halfSpan), centreHz * (1 + halfSpan), points, false};
}

std::vector<BandPoint> bandTrace(const Circuit& circuit, const FrequencyGrid& band)
{
    std::vector<BandPoint> trace;
    for (double hz : frequencies(band))
        trace.push_back({hz, inputImpedance(circuit, hz) / circuit.impedance});
    return trace;
}

std::optional<SwrBand> swrBandwidth(const Circuit& circuit, double centreHz, double swrLimit)
{
    if (!(swrAt(circuit, centreHz) <= swrLimit))
        return std::nullopt;
    return SwrBand{swrEdge(circuit, centreHz, centreHz / 10, swrLimit),
                   swrEdge(circuit, centreHz, centreHz * 10, swrLimit)};
}

std::vector<LSolution> lSolutions(const Load& load, double sourceR)
{
    std::vector<LSolution> solutions;
    const double hz = load.atHz;
    const Complex zLoad = load.at(hz);
    const double r = zLoad.real(), x = zLoad.imag();
    // A short, an open or a lossless load cannot be matched to a resistance.
    if (!(r > 0) || !std::isfinite(r) || !std::isfinite(x) || !(sourceR > 0) || !(hz > 0))
        return solutions;
    const double w = kTwoPi * hz;
    const Complex y = 1.0 / zLoad;
    const double ohms = 1e-12 * (sourceR + std::abs(zLoad));
    const double siemens = 1e-12 * (1 / sourceR + std::abs(y));
    // fromLoad: the branches in the order met walking from the load.
    const auto add = [&](std::vector<std::optional<Branch>> fromLoad) {
        LSolution s{{}, Circuit{sourceR, {}, load}};
        for (auto p = fromLoad.rbegin(); p != fromLoad.rend(); ++p)
            if (*p)
                s.network.branches.push_back(**p);
        const std::vector<Branch>& mine = s.network.branches;
        for (const LSolution& other : solutions)
            if (std::equal(mine.begin(), mine.end(), other.network.branches.begin(), other.network.branches.end(),
                           sameBranch))
                return;
        for (auto b = mine.rbegin(); b != mine.rend(); ++b)
            s.description += (s.description.empty() ? "" : ", ") + kindText(*b);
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
