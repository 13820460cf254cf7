// Tuning against nec2c: each tuned design is run again by the test, on a
// sweep of its own, and does what the tune promised (resonance within
// 0.2 % of the design frequency, or the SWR asked for with the gain and
// front-to-back held), in no more runs than allowed.
#include "DesignFixtures.h"
#include "NecDesigns.h"
#include "NecRun.h"
#include "NecSummary.h"
#include "NecTuning.h"

#include <gtest/gtest.h>

#include <cmath>

using units::kMHz;

namespace {

nec::Solver nec2c()
{
    return [](const std::string& deck, std::string& problem) -> std::optional<nec::Output> {
        const nec::Reading r = nec::readOutput(necrun::outputText(deck));
        if (!r.output)
            problem = r.problem;
        return r.output;
    };
}

// Where the tuned model resonates, from the test's own fine sweep around
// the design frequency (+-2 % in 0.01 % steps near the zero).
std::optional<double> resonanceOf(const nec::Model& model, double hertz)
{
    nec::Model m = model;
    m.frequencies = {hertz * 0.98, hertz * 0.002, 21, hertz};
    const std::vector<nec::Sample> coarse = nec::samplesOf(necrun::solve(m));
    for (size_t i = 0; i + 1 < coarse.size(); ++i) {
        if (!(coarse[i].impedance.imag() < 0 && coarse[i + 1].impedance.imag() >= 0))
            continue;
        std::vector<double> fine;
        for (int k = 0; k <= 40; ++k)
            fine.push_back(coarse[i].hertz + (coarse[i + 1].hertz - coarse[i].hertz) * k / 40);
        const auto samples = nec::samplesOf(necrun::solveDeck(nec::impedanceDeck(m, fine)));
        for (size_t j = 0; j + 1 < samples.size(); ++j)
            if (samples[j].impedance.imag() < 0 && samples[j + 1].impedance.imag() >= 0)
                return (samples[j].hertz + samples[j + 1].hertz) / 2;
    }
    return std::nullopt;
}

mobile::Input whipAt(double mhz)
{
    return {mhz * kMHz, 8 * units::kFoot, 0.25 * units::kInch, 2 * units::kInch, 4 * units::kInch};
}

TEST(NecTuning, OneDimensionTunesResonateWithinATenthOfAPercentInFifteenRuns)
{
    struct Row {
        const char* name;
        nec::TuneProblem problem;
        double hertz;
    };
    const double f = 14.2 * kMHz;
    const auto whipDesign = mobile::compute(whipAt(7.1)).value();
    const Row rows[] = {
        {"mobile whip 7.1 MHz", nec::whipTuning(whipAt(7.1), whipDesign), 7.1 * kMHz},
        {"dipole 14.2 MHz",
         nec::radiatorTuning([f](double l) { return nec::halfWaveDipole(l, f, 0.002); },
                             wireantenna::lengthMetres(wireantenna::kAntennas[2].k, f)),
         f},
        {"loop 14.2 MHz",
         nec::radiatorTuning([f](double l) { return nec::fullWaveLoop(l, f, 0.002); }, loopLength()), f},
    };
    for (const Row& r : rows) {
        int calls = 0;
        const nec::TuneResult t = nec::tune(r.problem, {}, nec2c(), [&](int run, int most) {
            ++calls;
            EXPECT_EQ(run, calls);
            EXPECT_EQ(most, nec::kMostRunsOneDimension);
        });
        ASSERT_TRUE(t.tuned) << r.name << ": " << t.problem;
        EXPECT_TRUE(t.problem.empty()) << r.name << ": " << t.problem;
        EXPECT_LE(t.runs, nec::kMostRunsOneDimension) << r.name;
        EXPECT_EQ(t.runs, calls) << r.name;
        const auto hz = resonanceOf(r.problem.model(t.tuned->values), r.hertz);
        ASSERT_TRUE(hz) << r.name;
        EXPECT_NEAR(*hz / r.hertz, 1, 0.002) << r.name;
        // The figures shown are nec2c's at the tuned dimensions.
        const auto z = necrun::solveDeck(nec::impedanceDeck(r.problem.model(t.tuned->values), {r.hertz}))
                           .frequencies.at(0)
                           .impedance;
        ASSERT_TRUE(z);
        EXPECT_LT(std::abs(*z - t.tuned->impedance), 1e-6 * std::abs(*z)) << r.name;
    }
}

TEST(NecTuning, TheHentennaAndTheYagiReachSwr1Point5WithTheirBeamHeld)
{
    // The hentenna at 50.1 MHz was 60 + j161 ohms, SWR 10.6; the Yagi at
    // 14.2 MHz 41 + j30, SWR 1.96.
    const double h = 50.1 * kMHz, y = 14.2 * kMHz;
    const nec::TuneProblem hentenna = nec::hentennaTuning(hentennaDesign(h), h, 0.002);
    const nec::TuneProblem beam = nec::yagiTuning(yagiDesign(y), y, 0.0125);
    const nec::TuneProblem beamAndReflector = nec::yagiTuning(yagiDesign(y), y, 0.0125, true);
    ASSERT_EQ(beamAndReflector.dimensions.size(), 2u);
    for (const nec::TuneProblem* p : {&hentenna, &beam, &beamAndReflector}) {
        const nec::TuneResult t = nec::tune(*p, {}, nec2c());
        ASSERT_TRUE(t.tuned && t.designed) << t.problem;
        EXPECT_LE(t.runs, p->dimensions.size() == 1 ? nec::kMostRunsOneDimension : nec::kMostRunsSeveral);
        EXPECT_LE(t.tuned->swr, 1.5) << p->dimensions[0].name;
        // Checked on the tuned model by a run of the test's own.
        const nec::Model tuned = p->model(t.tuned->values);
        const double f = tuned.frequencies.patternHz;
        const auto z = necrun::solveDeck(nec::impedanceDeck(tuned, {f})).frequencies.at(0).impedance;
        ASSERT_TRUE(z);
        EXPECT_LE(nec::swrAgainst(*z, 50), 1.5);
        for (size_t i = 0; i < p->dimensions.size(); ++i) {
            EXPECT_GE(t.tuned->values[i], p->dimensions[i].lower);
            EXPECT_LE(t.tuned->values[i], p->dimensions[i].upper);
        }
        if (p != &hentenna) {
            ASSERT_TRUE(t.tuned->gainDbi && t.designed->gainDbi && t.tuned->frontToBack && t.designed->frontToBack);
            EXPECT_GE(*t.tuned->gainDbi, *t.designed->gainDbi - 0.5);
            EXPECT_GE(*t.tuned->frontToBack, *t.designed->frontToBack - 1);
        }
    }
}

TEST(NecTuning, AModelThatCannotRunStopsTheTuneWithItsReason)
{
    // The inverted vee at 3.6 MHz at 5 m over ground reaches into it.
    const double f = 3.6 * kMHz;
    const nec::TuneProblem vee = nec::radiatorTuning([f](double l) { return nec::invertedVee(l, f, 0.002); },
                                                     wireantenna::lengthMetres(wireantenna::kAntennas[6].k, f));
    int runs = 0;
    const nec::TuneResult t = nec::tune(vee, {5.0}, nec2c(), [&](int, int) { ++runs; });
    EXPECT_FALSE(t.tuned);
    EXPECT_EQ(runs, 0);
    EXPECT_NE(t.problem.find("least height"), std::string::npos) << t.problem;
}

TEST(NecTuning, ATuneCutShortKeepsTheBestFoundAndSaysWhy)
{
    // As when the whole tune reaches its time limit: the solver gives no
    // more answers after six runs.
    const double h = 50.1 * kMHz;
    const nec::TuneProblem hentenna = nec::hentennaTuning(hentennaDesign(h), h, 0.002);
    int answered = 0;
    const nec::Solver limited = [&](const std::string& deck, std::string& why) -> std::optional<nec::Output> {
        if (answered == 6) {
            why = "the tune reached its limit";
            return std::nullopt;
        }
        ++answered;
        return nec2c()(deck, why);
    };
    const nec::TuneResult t = nec::tune(hentenna, {}, limited);
    ASSERT_TRUE(t.designed && t.tuned);
    EXPECT_EQ(t.runs, 7) << "six answered and the one refused";
    EXPECT_EQ(t.problem, "the tune reached its limit");
    EXPECT_LE(t.tuned->score, t.designed->score);
}

} // namespace
