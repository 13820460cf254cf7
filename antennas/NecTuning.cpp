/*
 * Searches a design's dimensions for the lowest score, one solver run for each new set of values.
 * tune measures the design itself first, takes the held gain and front-to-back from it, then picks
 * a method by goal and number of dimensions. Each method asks Search for points; Search counts the
 * runs, remembers the answers and stops giving new ones after a failure or at the run limit. The
 * methods then return the best point they have, so a tune cut short can still give a result.
 */
#include "NecTuning.h"

#include "NecSummary.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace nec {

namespace {

// A broadband design is tuned on a sweep of at most this many points: its
// windows move little between them, and each run stays short.
constexpr int kBandTunePoints = 31;

// A reactance this close to zero is resonance (0.1 ohm on a dipole's
// reactance slope of some 5 ohms per 0.1 % is well within 0.01 %).
constexpr double kResonanceOhms = 0.1;

// dB of penalty score per dB a held figure falls beyond its slack: far
// more than any SWR it could buy.
constexpr double kPenaltyPerDb = 10;

// Keeps references to what it is given, so the problem, options, solver and progress callback must
// outlive it.
class Search {
public:
    Search(const TuneProblem& problem, const AnalysisOptions& options, const Solver& solve, const TuneProgress& progress,
           int most)
        : problem_(problem), options_(options), solve_(solve), progress_(progress), most_(most)
    {
    }

    // The design at these values; none when the run failed or the runs are
    // used up (problem() says which).
    std::optional<TunePoint> at(const std::vector<double>& values)
    {
        // Values already solved are answered from memory, even once the runs are used up. The
        // match is exact, to the last bit of each value.
        if (const auto hit = done_.find(values); hit != done_.end())
            return hit->second;
        // The first failure is final: its text stays and no further run starts. Reaching the run
        // limit sets no text.
        if (!problem_text_.empty() || runs_ >= most_)
            return std::nullopt;
        const Prepared p = analysisModel(problem_.model(values), options_);
        if (!p.model) {
            problem_text_ = p.problem;
            return std::nullopt;
        }
        // Counted before the solver is called, so a failed run counts too; a model refused by
        // analysisModel does not.
        ++runs_;
        if (progress_)
            progress_(runs_, most_);
        std::string why;
        const std::optional<Output> out = solve_(trialDeck(*p.model, problem_), why);
        if (!out) {
            problem_text_ = why.empty() ? "nec2c gave no answer" : why;
            return std::nullopt;
        }
        TunePoint point = measured(*out, *p.model, values, p.designHz);
        done_[values] = point;
        return point;
    }

    int runs() const { return runs_; }
    const std::string& problem() const { return problem_text_; }
    bool exhausted() const { return runs_ >= most_ || !problem_text_.empty(); }

    // The figures held, from the design as it was made.
    void holdFrom(const TunePoint& designed)
    {
        heldGain_ = designed.gainDbi;
        heldFrontToBack_ = designed.frontToBack;
    }

private:
    TunePoint measured(const Output& out, const Model& placed, const std::vector<double>& values, double designHz) const
    {
        TunePoint p;
        p.values = values;
        const std::vector<Sample> samples = samplesOf(out);
        std::vector<PatternPoint> pattern;
        for (const FrequencyResult& f : out.frequencies)
            if (!f.pattern.empty())
                pattern = f.pattern;
        const Summary s = summarise(samples, pattern, placed.ground != Ground::FreeSpace, designHz, problem_.feedOhms);
        p.impedance = s.feedImpedance.value_or(std::complex<double>());
        p.swr = s.swr.value_or(std::numeric_limits<double>::infinity());
        // For a band the worst SWR of the sweep replaces the one at the design frequency.
        if (problem_.goal == TuneGoal::BandSwr)
            for (const SwrPoint& q : s.swrCurve)
                p.swr = std::max(p.swr, q.swr);
        p.gainDbi = s.forwardGain;
        // Taken from the gains at phi 0 and 180 in the azimuth cut, not from the summary's own
        // front-to-back.
        if (s.forwardGain && s.backwardGain)
            p.frontToBack = *s.forwardGain - *s.backwardGain;
        // The score is in ohms for resonance and an SWR plus penalty otherwise, so scores compare
        // only within one goal.
        p.score = problem_.goal == TuneGoal::Resonance ? std::fabs(p.impedance.imag()) : p.swr + penalty(p);
        return p;
    }

    // Only a fall beyond the slack costs anything; a gain above the held one earns nothing. Held
    // at 7.0 dBi with 0.5 dB slack, a point at 6.2 is 0.3 dB short and scores 3 worse.
    double penalty(const TunePoint& p) const
    {
        double dB = 0;
        if (problem_.gainSlack && heldGain_ && p.gainDbi)
            dB += std::max(0.0, *heldGain_ - *p.gainDbi - *problem_.gainSlack);
        if (problem_.frontToBackSlack && heldFrontToBack_ && p.frontToBack)
            dB += std::max(0.0, *heldFrontToBack_ - *p.frontToBack - *problem_.frontToBackSlack);
        return kPenaltyPerDb * dB;
    }

    const TuneProblem& problem_;
    const AnalysisOptions& options_;
    const Solver& solve_;
    const TuneProgress& progress_;
    int most_;
    int runs_ = 0;
    std::string problem_text_;
    std::map<std::vector<double>, TunePoint> done_;
    std::optional<double> heldGain_;
    std::optional<double> heldFrontToBack_;
};

// On equal scores a stays, so the earlier point is kept.
std::optional<TunePoint> better(const std::optional<TunePoint>& a, const std::optional<TunePoint>& b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return b->score < a->score ? b : a;
}

// Golden-section search for the least score of one dimension in [a, b].
std::optional<TunePoint> golden(Search& search, double a, double b, std::optional<TunePoint> best)
{
    // With this ratio one inner point of the old interval is an inner point of the new one, so a
    // step costs one run. In [0, 1] the points are 0.382 and 0.618; keeping the left part leaves
    // [0, 0.618] with 0.382 reused and 0.236 new.
    const double r = (std::sqrt(5.0) - 1) / 2;
    double c = b - r * (b - a), d = a + r * (b - a);
    auto fc = search.at({c}), fd = search.at({d});
    best = better(better(best, fc), fd);
    // With the default bounds the width test would take more than 20 steps, so the run limit of a
    // one-dimensional tune ends the loop first.
    while (fc && fd && !search.exhausted() && (b - a) > 1e-6 * std::fabs(b)) {
        if (fc->score < fd->score) {
            b = d;
            d = c;
            fd = fc;
            c = b - r * (b - a);
            fc = search.at({c});
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + r * (b - a);
            fd = search.at({d});
        }
        best = better(better(best, fc), fd);
    }
    return best;
}

// Resonance in one dimension: the reactance's zero between the bounds.
std::optional<TunePoint> resonance(Search& search, const TuneDimension& d, const TunePoint& designed)
{
    if (std::fabs(designed.impedance.imag()) <= kResonanceOhms)
        return designed;
    const auto low = search.at({d.lower});
    const auto high = search.at({d.upper});
    if (!low || !high)
        return better(better(designed, low), high);
    const auto x = [](const TunePoint& p) { return p.impedance.imag(); };
    // The bracket next to the design that holds the sign change.
    std::optional<TunePoint> a, b;
    // Zero counts as positive here and in the loop below. When both sides hold a sign change, the
    // lower one is taken.
    if ((x(*low) < 0) != (x(designed) < 0)) {
        a = low;
        b = designed;
    } else if ((x(designed) < 0) != (x(*high) < 0)) {
        a = designed;
        b = high;
    } else {
        return golden(search, d.lower, d.upper, better(better(designed, low), high));
    }
    double fa = x(*a), fb = x(*b);
    double va = a->values[0], vb = b->values[0];
    std::optional<TunePoint> best = better(a, b);
    while (!search.exhausted()) {
        // The zero of the straight line through both ends. From -10 ohms at 9.8 and 30 ohms at
        // 10.2 it gives 10.2 - 30 * 0.4 / 40 = 9.9. The ends keep opposite signs throughout, so
        // the divisor is not zero.
        const double vc = vb - fb * (vb - va) / (fb - fa);
        const auto c = search.at({vc});
        if (!c)
            break;
        best = better(best, c);
        const double fc = x(*c);
        if (std::fabs(fc) <= kResonanceOhms)
            break;
        // Illinois: an end kept once more counts half, so the bracket
        // closes from both sides instead of creeping from one.
        if ((fc < 0) != (fb < 0)) {
            // The sign changed between the newest two points, so they become the bracket.
            va = vb;
            fa = fb;
        } else {
            // Only the weight in the line is halved; the stored point keeps its true score.
            fa /= 2;
        }
        vb = vc;
        fb = fc;
    }
    return best;
}

// Nelder-Mead in the dimensions scaled to [0, 1] between their bounds.
std::optional<TunePoint> simplex(Search& search, const std::vector<TuneDimension>& dims, const TunePoint& designed)
{
    const size_t n = dims.size();
    const auto toValues = [&](std::vector<double> u) {
        std::vector<double> v(n);
        for (size_t i = 0; i < n; ++i)
            v[i] = dims[i].lower + std::clamp(u[i], 0.0, 1.0) * (dims[i].upper - dims[i].lower);
        return v;
    };
    // The inverse of toValues inside the bounds; each dimension's bounds must differ, or this
    // divides by zero.
    const auto scaled = [&](const std::vector<double>& v) {
        std::vector<double> u(n);
        for (size_t i = 0; i < n; ++i)
            u[i] = (v[i] - dims[i].lower) / (dims[i].upper - dims[i].lower);
        return u;
    };
    struct Vertex {
        std::vector<double> u;
        TunePoint p;
    };
    std::vector<Vertex> s{{scaled(designed.values), designed}};
    for (size_t i = 0; i < n; ++i) {
        std::vector<double> u = s[0].u;
        // Each first step is a tenth of the range, turned inwards near the upper bound: 0.5 goes
        // to 0.6, but 0.95 to 0.85. With the default bounds a tenth is 3 % of the designed value.
        u[i] += u[i] + 0.1 <= 1 ? 0.1 : -0.1;
        const auto p = search.at(toValues(u));
        if (!p)
            return designed;
        s.push_back({u, *p});
    }
    const auto clamped = [](std::vector<double> u) {
        for (double& x : u)
            x = std::clamp(x, 0.0, 1.0);
        return u;
    };
    while (!search.exhausted()) {
        // The steps below rely on this order: s[0] is the best vertex, s[n] the worst, s[n - 1]
        // the second worst.
        std::sort(s.begin(), s.end(), [](const Vertex& a, const Vertex& b) { return a.p.score < b.p.score; });
        double size = 0;
        for (size_t i = 1; i <= n; ++i)
            for (size_t k = 0; k < n; ++k)
                size = std::max(size, std::fabs(s[i].u[k] - s[0].u[k]));
        // Ends when the simplex is within a thousandth of the ranges, or when its scores hardly
        // differ.
        if (size < 1e-3 || s[n].p.score - s[0].p.score < 1e-4)
            break;
        // The centre of all vertices but the worst.
        std::vector<double> centroid(n, 0);
        for (size_t i = 0; i < n; ++i)
            for (size_t k = 0; k < n; ++k)
                centroid[k] += s[i].u[k] / double(n);
        // A point on the line from the centroid (t = 0) to the worst vertex (t = 1); a negative t
        // lies on the far side. With the centroid at 0.5 and the worst at 0.7, -1 gives 0.3, -2
        // gives 0.1 and 0.5 gives 0.6.
        const auto along = [&](double t) {
            std::vector<double> u(n);
            for (size_t k = 0; k < n; ++k)
                u[k] = centroid[k] + t * (s[n].u[k] - centroid[k]);
            return clamped(u);
        };
        const std::vector<double> ur = along(-1);
        const auto r = search.at(toValues(ur));
        if (!r)
            break;
        if (r->score < s[0].p.score) {
            const std::vector<double> ue = along(-2);
            const auto e = search.at(toValues(ue));
            // A failed expansion still leaves the reflected point, which was better than the best
            // so far.
            s[n] = e && e->score < r->score ? Vertex{ue, *e} : Vertex{ur, *r};
        } else if (r->score < s[n - 1].p.score) {
            s[n] = {ur, *r};
        } else {
            // Contracts on the reflected side if that point beat the worst vertex, otherwise on
            // the worst vertex's own side.
            const std::vector<double> uc = along(r->score < s[n].p.score ? -0.5 : 0.5);
            const auto c = search.at(toValues(uc));
            if (!c)
                break;
            if (c->score < std::min(r->score, s[n].p.score)) {
                s[n] = {uc, *c};
            } else {
                // Shrink towards the best.
                for (size_t i = 1; i <= n; ++i) {
                    for (size_t k = 0; k < n; ++k)
                        s[i].u[k] = s[0].u[k] + 0.5 * (s[i].u[k] - s[0].u[k]);
                    const auto p = search.at(toValues(s[i].u));
                    if (!p)
                        return s[0].p;
                    s[i].p = *p;
                }
            }
        }
    }
    // A vertex replaced in the last step has not been sorted in, so all are compared again.
    std::optional<TunePoint> best;
    for (const Vertex& v : s)
        best = better(best, v.p);
    return best;
}

} // namespace

// The designed value must be positive for lower to lie below upper; 10 with a span of 0.15 gives
// 8.5 to 11.5.
TuneDimension dimension(std::string name, double designed, double span)
{
    return {std::move(name), designed, designed * (1 - span), designed * (1 + span)};
}

std::string trialDeck(const Model& placed, const TuneProblem& problem)
{
    Model m = placed;
    const double f0 = m.frequencies.patternHz;
    if (problem.goal == TuneGoal::BandSwr) {
        if (m.frequencies.points > kBandTunePoints) {
            // Read before the point count changes, so the thinned sweep still ends at the same
            // frequency. Its 31 points make 30 steps: 3 to 30 MHz becomes steps of 0.9 MHz, or
            // equal ratios where the sweep is geometric.
            const double last = m.frequencies.lastHz();
            m.frequencies.points = kBandTunePoints;
            if (m.frequencies.ratio > 1)
                m.frequencies.ratio = std::pow(last / m.frequencies.firstHz, 1.0 / (kBandTunePoints - 1));
            else
                m.frequencies.stepHz = (last - m.frequencies.firstHz) / (kBandTunePoints - 1);
        }
        return deck(m);
    }
    // Held figures need a pattern, so the full deck is made, but for the one frequency.
    if (problem.gainSlack || problem.frontToBackSlack) {
        m.frequencies = {f0, 0, 1, f0};
        return deck(m);
    }
    return impedanceDeck(m, {f0});
}

TuneResult tune(const TuneProblem& problem, const AnalysisOptions& options, const Solver& solve, const TuneProgress& progress)
{
    TuneResult result;
    if (problem.dimensions.empty())
        return result;
    const int most = problem.dimensions.size() == 1 ? kMostRunsOneDimension : kMostRunsSeveral;
    Search search(problem, options, solve, progress, most);
    std::vector<double> designed;
    for (const TuneDimension& d : problem.dimensions)
        designed.push_back(d.designed);
    result.designed = search.at(designed);
    if (!result.designed) {
        result.problem = search.problem();
        result.runs = search.runs();
        return result;
    }
    // Must follow the design's own run and precede the search. The design was scored without a
    // penalty, which stays right, as it does not fall below itself.
    search.holdFrom(*result.designed);
    // Resonance in several dimensions goes to the simplex, which then lowers the size of the
    // reactance; any other goal in one dimension goes to the golden section.
    if (problem.goal == TuneGoal::Resonance && problem.dimensions.size() == 1)
        result.tuned = resonance(search, problem.dimensions[0], *result.designed);
    else if (problem.dimensions.size() == 1)
        result.tuned = golden(search, problem.dimensions[0].lower, problem.dimensions[0].upper, result.designed);
    else
        result.tuned = simplex(search, problem.dimensions, *result.designed);
    result.runs = search.runs();
    // Empty when the search merely used up its runs; when it is set, a tuned point may still be
    // there.
    result.problem = search.problem();
    return result;
}

} // namespace nec
