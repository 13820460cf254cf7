#pragma once
// Trims a design's own free dimensions with NEC-2 until it resonates at its
// design frequency or matches the impedance it is fed from best, the way a
// user would by hand in a NEC program, run after run. The search is
// derivative-free and starts from the design's own values, within bounds
// around them (15 % either way unless told):
// - one dimension to resonance: the reactance at the design frequency is
//   bracketed between the bounds and its zero found by false position
//   (the Illinois variant), falling back to a golden-section search for the
//   least reactance when it keeps its sign;
// - the best SWR (or the least worst SWR over a band): Nelder-Mead on the
//   dimensions scaled to their bounds, a dimension that leaves them put
//   back on the bound; gain and front-to-back may be held within some dB of
//   the design's by a penalty.
// nec2c itself is called through a Solver, so the search runs the same in
// a background thread of the window and in a test.
#include "NecAnalysis.h"
#include "NecModel.h"
#include "NecOutput.h"

#include <complex>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nec {

enum class TuneGoal {
    Resonance, // the reactance at the design frequency to zero
    BestSwr,   // the least SWR at the design frequency
    BandSwr,   // the least worst SWR over the model's own band
};

struct TuneDimension {
    std::string name;    // as the panel names it: "Driven element"
    double designed = 0; // SI (metres, henries, ohms)
    double lower = 0;
    double upper = 0;
};

inline constexpr double kTuneSpan = 0.15; // of the designed value, either way

// A dimension with the default bounds.
TuneDimension dimension(std::string name, double designed, double span = kTuneSpan);

struct TuneProblem {
    std::vector<TuneDimension> dimensions;
    // The design's model with these dimensions (in the order above), as
    // made for the panel (free space, or its own ground).
    std::function<Model(const std::vector<double>&)> model;
    TuneGoal goal = TuneGoal::Resonance;
    double feedOhms = 50;
    // Keep the forward gain and the front-to-back from falling more than
    // this many dB below the design's; none when unset.
    std::optional<double> gainSlack;
    std::optional<double> frontToBackSlack;
};

// nec2c on a deck: its output read, or none when the run was cancelled or
// failed (the reason in problem).
using Solver = std::function<std::optional<Output>(const std::string& deck, std::string& problem)>;
// Called before each run: the run's number and the most runs there will be.
using TuneProgress = std::function<void(int run, int most)>;

// The most runs a tune takes: a one-dimensional tune, and one of more.
inline constexpr int kMostRunsOneDimension = 15;
inline constexpr int kMostRunsSeveral = 60;

// What a design does at some dimensions, as the analysis would tell it.
struct TunePoint {
    std::vector<double> values;
    std::complex<double> impedance; // at the design frequency
    double swr = 0;                 // there; for a band, the worst
    std::optional<double> gainDbi;  // forward, when the goal asks for it
    std::optional<double> frontToBack;
    double score = 0; // what the search makes least
};

struct TuneResult {
    std::optional<TunePoint> designed;
    std::optional<TunePoint> tuned;
    int runs = 0;
    std::string problem; // why it stopped short; empty when it finished
};

// Places and checks each model as the analysis does (over ground at the
// height asked), then searches.
TuneResult tune(const TuneProblem& problem, const AnalysisOptions& options, const Solver& solve,
                const TuneProgress& progress = {});

// The deck one trial runs: the feed impedance at the design frequency (and
// the patterns there when gain or front-to-back are held), or the model's
// own band.
std::string trialDeck(const Model& placed, const TuneProblem& problem);

} // namespace nec
