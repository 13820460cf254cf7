#pragma once
// What an analysis runs, decided before nec2c starts: the design's model
// placed as the panel sets it (free space, or at a height over average
// ground), the band it is solved over, and the checks that refuse a model
// nec2c cannot answer for (in the ground, too thick a wire, wires that
// touch, a frequency the design was not made for, more segments than this
// machine solves in the time allowed). The deck exported is the deck of
// this model, so a user can run again what was analysed.
//
// After the first run, each 2:1 SWR crossing and each resonance found
// between two points of the sweep is narrowed by further runs of nec2c at
// frequencies inside that interval, so that the edges and the resonance are
// nec2c's own figures, not straight lines between points far apart.
#include "NecModel.h"
#include "NecSummary.h"

#include <optional>
#include <string>
#include <vector>

namespace nec {

struct AnalysisOptions {
    std::optional<double> heightOverGround; // metres, to the model's own height point
};

// The frequencies a design was made for; a frequency outside is refused.
struct DesignRange {
    double lowestHz = 0;
    double highestHz = 0;
};

struct Prepared {
    std::optional<Model> model; // what nec2c runs, when it can
    std::string problem;        // why not, for the user
    double designHz = 0;        // the frequency its figures are named at
    AnalysisOptions options;    // the placement it was made with
};

// The band analysed around a single design frequency: +-10 % in 21 points.
inline constexpr int kSweepPoints = 21;
inline constexpr double kSweepHalfSpan = 0.1;

// How far a model must stay above the ground, metres, at the least.
inline constexpr double kGroundClearance = 0.05;

// nec2c's time for one frequency grows with the cube of the segments: on
// the 2-core development machine 0.28 s at 500 segments and 2.4 s at
// 1000 (a solve of the full interaction matrix). An analysis whose first
// run would take longer than kRunBudgetSeconds is refused.
inline constexpr double kSecondsPerCubedSegment = 2.5e-9;
inline constexpr double kRunBudgetSeconds = 20;
double estimatedSeconds(int segments, int frequencies);

Prepared analysisModel(Model design, const AnalysisOptions& options, std::optional<DesignRange> range = std::nullopt);

// Rounds of narrowing after the first run, the most frequencies each round
// places evenly inside each interval it narrows, and the time a round may
// take: a model of many intervals or segments gets fewer points in each.
inline constexpr int kRefinementRounds = 3;
inline constexpr int kRefinementPoints = 7;
inline constexpr double kRefinementBudgetSeconds = 2;

// The frequencies of the next round: inside each pair of neighbouring
// samples between which the SWR crosses 2 or the reactance rises through
// zero, as many as the round's time allows.
std::vector<double> refinementFrequencies(const std::vector<Sample>& samples, double feedOhms, int segments);

} // namespace nec
