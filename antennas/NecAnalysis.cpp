#include "NecAnalysis.h"

#include "ExactText.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace nec {

namespace {

std::string megahertz(double hertz)
{
    std::ostringstream text;
    text << exactText(hertz / units::kMHz) << " MHz";
    return text.str();
}

// The least height, in whole centimetres, that keeps the model clear of
// the ground.
double leastHeight(const Model& placed, double height)
{
    const double needed = height + kGroundClearance - lowestPoint(placed);
    return std::ceil(needed * 100 - 1e-9) / 100;
}

int frequenciesSolved(const Frequencies& f)
{
    return f.points > 1 ? f.points + 1 : 1;
}

} // namespace

double estimatedSeconds(int segments, int frequencies)
{
    return kSecondsPerCubedSegment * std::pow(double(segments), 3) * frequencies;
}

Prepared analysisModel(Model model, const AnalysisOptions& options, std::optional<DesignRange> range)
{
    Prepared result;
    const double designHz = model.frequencies.patternHz;
    result.designHz = designHz;
    result.options = options;
    if (range && (designHz < range->lowestHz * (1 - 1e-9) || designHz > range->highestHz * (1 + 1e-9))) {
        result.problem = "The design is made for " + megahertz(range->lowestHz) + " to " + megahertz(range->highestHz)
                         + "; at " + megahertz(designHz) + " its dimensions are not an antenna of this kind, so it is not analysed";
        return result;
    }
    if (options.heightOverGround) {
        const double height = *options.heightOverGround;
        model = overAverageGround(std::move(model), height);
        const double lowest = lowestPoint(model);
        if (lowest < kGroundClearance) {
            std::ostringstream text;
            text << "At a height of " << exactText(height) << " m (of " << model.heightMeaning << ") this antenna "
                 << (lowest < 0 ? "reaches " + lengthText(-lowest) + " below ground"
                                : "comes within " + lengthText(lowest) + " of the ground")
                 << "; the least height that works is " << exactText(leastHeight(model, height)) << " m";
            result.problem = text.str();
            return result;
        }
    }
    // The band around a single design frequency; a design of a band of its
    // own (the LPDA's) keeps its sweep.
    if (model.frequencies.points <= 1) {
        model.frequencies.firstHz = designHz * (1 - kSweepHalfSpan);
        model.frequencies.stepHz = 2 * kSweepHalfSpan * designHz / (kSweepPoints - 1);
        model.frequencies.points = kSweepPoints;
        model.frequencies.ratio = 0;
    }
    if (const std::vector<std::string> problems = thinWireProblems(model); !problems.empty()) {
        std::string text = "NEC-2 cannot model this design's wires at " + megahertz(designHz) + ":";
        for (const std::string& p : problems)
            text += "\n" + p;
        result.problem = text;
        return result;
    }
    const int segments = totalSegments(model);
    const int frequencies = frequenciesSolved(model.frequencies);
    const double seconds = estimatedSeconds(segments, frequencies);
    if (seconds > kRunBudgetSeconds) {
        const int most = static_cast<int>(
            std::cbrt(kRunBudgetSeconds / (kSecondsPerCubedSegment * frequencies)));
        std::ostringstream text;
        text << "This model has " << segments << " segments; nec2c would take about " << std::lround(seconds)
             << " s to solve its " << frequencies << " frequencies on this machine, more than the "
             << std::lround(kRunBudgetSeconds) << " s an analysis may take (at most about " << most
             << " segments). A narrower band or a lower top frequency makes a smaller model";
        result.problem = text.str();
        return result;
    }
    result.model = std::move(model);
    return result;
}

std::vector<double> refinementFrequencies(const std::vector<Sample>& samples, double feedOhms, int segments)
{
    // Intervals to narrow, most promising first is not needed: every one
    // gets its points while the time allows.
    std::vector<std::pair<double, double>> intervals;
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        const Sample& a = samples[i];
        const Sample& b = samples[i + 1];
        const bool swrCrossing = (swrAgainst(a.impedance, feedOhms) <= 2) != (swrAgainst(b.impedance, feedOhms) <= 2);
        const bool resonance = a.impedance.imag() < 0 && b.impedance.imag() >= 0;
        // Already as close as the numbers tell apart.
        if ((swrCrossing || resonance) && b.hertz - a.hertz > 1e-6 * b.hertz)
            intervals.emplace_back(a.hertz, b.hertz);
    }
    if (intervals.empty())
        return {};
    const double perSolve = std::max(estimatedSeconds(segments, 1), 1e-9);
    const auto affordable = std::max<size_t>(1, static_cast<size_t>(kRefinementBudgetSeconds / perSolve));
    if (intervals.size() > affordable)
        intervals.resize(affordable);
    const int points = std::clamp(static_cast<int>(affordable / intervals.size()), 1, kRefinementPoints);
    std::vector<double> hertz;
    for (const auto& [low, high] : intervals)
        for (int k = 1; k <= points; ++k)
            hertz.push_back(low + (high - low) * k / (points + 1));
    return hertz;
}

} // namespace nec
