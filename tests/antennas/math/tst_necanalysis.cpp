// The analysis checked against nec2c itself: every design's model is
// converged (cut twice as finely, its feed impedance hardly moves), what is
// refused is refused before nec2c runs and with the figure that works, and
// the figures shown are nec2c's own at the frequencies they name.
#include "DesignFixtures.h"
#include "NecAnalysis.h"
#include "NecDesigns.h"
#include "NecRun.h"
#include "NecSummary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

using units::kMHz;

namespace {

// The model with every wire cut twice as finely: an even wire into 2n + 1
// (so a centre stays a centre), a tapered one into 2n at the square root of
// its ratio (each segment halved). The feed, loads and lines keep their
// places along their wires.
nec::Model refined(nec::Model m)
{
    const std::vector<nec::Wire> before = m.wires;
    for (nec::Wire& w : m.wires) {
        if (w.taper != 1) {
            w.segments *= 2;
            w.taper = std::sqrt(w.taper);
        } else {
            w.segments = 2 * w.segments + 1;
        }
    }
    const auto keep = [&](nec::SegmentRef& r) {
        const double along = (r.segment - 0.5) / before[size_t(r.tag - 1)].segments;
        r.segment = static_cast<int>(std::floor(along * m.wires[size_t(r.tag - 1)].segments)) + 1;
    };
    keep(m.feed);
    for (nec::SeriesLoad& l : m.loads)
        keep(l.at);
    for (nec::TransmissionLine& t : m.lines) {
        keep(t.from);
        keep(t.to);
    }
    return m;
}

std::complex<double> feedAt(const nec::Model& model, double hertz)
{
    const nec::Output out = necrun::solveDeck(nec::impedanceDeck(model, {hertz}), model.comment);
    if (out.frequencies.empty() || !out.frequencies[0].impedance) {
        ADD_FAILURE() << model.comment << ": no feed impedance";
        return {};
    }
    return *out.frequencies[0].impedance;
}

mobile::Input whipAt(double mhz)
{
    // 8 ft of 1/4 in whip, a 2 in by 4 in coil.
    return {mhz * kMHz, 8 * units::kFoot, 0.25 * units::kInch, 2 * units::kInch, 4 * units::kInch};
}

nec::Model whipModel(double mhz)
{
    const auto v = mobile::compute(whipAt(mhz));
    EXPECT_TRUE(v.ok());
    return nec::mobileWhip(whipAt(mhz), v.value());
}

double tableLength(int type, double mhz)
{
    return wireantenna::lengthMetres(wireantenna::kAntennas[size_t(type)].k, mhz * kMHz);
}

struct Design {
    const char* name;
    nec::Model model;
    double hertz;
};

std::vector<Design> designs()
{
    const lpda::Input in = lpdaEntry();
    return {
        {"mobile whip 7.1 MHz", whipModel(7.1), 7.1 * kMHz},
        {"mobile whip 1.85 MHz", whipModel(1.85), 1.85 * kMHz},
        {"mobile whip 3.6 MHz", whipModel(3.6), 3.6 * kMHz},
        {"5/8 wave vertical 14.2 MHz", nec::quarterWaveVertical(tableLength(5, 14.2), 14.2 * kMHz, 0.002), 14.2 * kMHz},
        {"inverted vee 3.6 MHz", nec::invertedVee(tableLength(6, 3.6), 3.6 * kMHz, 0.002), 3.6 * kMHz},
        {"dipole 14.2 MHz", nec::halfWaveDipole(tableLength(2, 14.2), 14.2 * kMHz, 0.002), 14.2 * kMHz},
        {"loop 14.2 MHz", nec::fullWaveLoop(loopLength(), kLoopMHz * kMHz, 0.002), kLoopMHz * kMHz},
        {"hentenna 50.2 MHz", nec::hentenna(hentennaDesign(50.2 * kMHz), 50.2 * kMHz, 0.002), 50.2 * kMHz},
        {"Moxon 28.4 MHz", nec::moxonRectangle(moxonOutline(28.4, 2), 28.4 * kMHz, 0.002), 28.4 * kMHz},
        {"Yagi 14.2 MHz", nec::yagi(yagiDesign(14.2 * kMHz), 14.2 * kMHz, 0.0125), 14.2 * kMHz},
        {"LPDA 14-30 MHz", nec::lpda(lpdaDesign(in), in.f1, in.fn, in.diameter), std::sqrt(in.f1 * in.fn)},
    };
}

TEST(NecConvergence, CuttingEveryWireTwiceAsFinelyMovesNoFeedImpedanceByTwoPercent)
{
    for (const Design& d : designs()) {
        // A loading coil cancels nearly all of a short whip's reactance, so
        // what is left is a small difference of two large figures: the
        // whip's own impedance, without its coil, is what has to converge.
        nec::Model model = d.model;
        model.loads.clear();
        const std::complex<double> coarse = feedAt(model, d.hertz);
        const std::complex<double> fine = feedAt(refined(model), d.hertz);
        EXPECT_LT(std::abs(fine - coarse), 0.02 * std::abs(fine))
            << d.name << ": " << coarse << " against " << fine << " cut finer";
    }
}

TEST(NecConvergence, TheLoadedWhipResonatesWhereTheConvergedModelDoes)
{
    // The 7.1 MHz whip: three segments put the feed and coil halfway up the
    // bottom one and gave 6.4 - j272.9 ohms, "not resonant". Cut as now it
    // resonates within 1 % of the frequency the coil was made for, and
    // within 1 % of where the model cut twice as finely does (the 2 % that
    // the whip's own reactance may still move is 1 % in frequency).
    const nec::Model model = whipModel(7.1);
    // Swept +-10 % and narrowed as the analysis does (the finer model's
    // base segment is under two radii, which the analysis itself refuses).
    const auto resonance = [](nec::Model m) {
        m.frequencies = {7.1 * kMHz * 0.9, 7.1 * kMHz * 0.01, 21, 7.1 * kMHz};
        std::vector<nec::Sample> samples = nec::samplesOf(necrun::solve(m));
        for (int round = 0; round < nec::kRefinementRounds; ++round) {
            const auto more = nec::refinementFrequencies(samples, 50, nec::totalSegments(m));
            if (!more.empty())
                samples = nec::merged(samples, nec::samplesOf(necrun::solveDeck(nec::impedanceDeck(m, more))));
        }
        return nec::summarise(samples, {}, false, 7.1 * kMHz, 50).resonanceHz;
    };
    const auto coarse = resonance(model);
    const auto fine = resonance(refined(model));
    ASSERT_TRUE(coarse && fine);
    EXPECT_NEAR(*coarse / (7.1 * kMHz), 1, 0.01);
    EXPECT_NEAR(*coarse / *fine, 1, 0.01);
    EXPECT_GT(feedAt(model, *coarse).real(), 3);
    EXPECT_LT(feedAt(model, *coarse).real(), 12);
}

TEST(NecSegments, NoJunctionOfAnyDesignJoinsSegmentsMoreThanTwiceAsLong)
{
    for (const Design& d : designs()) {
        const auto& wires = d.model.wires;
        for (size_t i = 0; i < wires.size(); ++i)
            for (size_t j = 0; j < wires.size(); ++j) {
                if (i == j)
                    continue;
                for (const bool atA : {true, false})
                    for (const bool otherAtA : {true, false}) {
                        const nec::Point p = atA ? wires[i].a : wires[i].b;
                        const nec::Point q = otherAtA ? wires[j].a : wires[j].b;
                        if (std::hypot(p.x - q.x, p.y - q.y, p.z - q.z) > 1e-9)
                            continue;
                        const double ratio = nec::endSegment(wires[i], atA) / nec::endSegment(wires[j], otherAtA);
                        EXPECT_LE(ratio, 2 + 1e-9) << d.name << ": wires " << i + 1 << " and " << j + 1;
                    }
            }
    }
}

// ---- what is refused before nec2c runs ----

TEST(NecPrepare, AModelThatWouldReachTheGroundNamesTheLeastHeightThatWorks)
{
    struct Row {
        const char* name;
        nec::Model model;
        double height;
        const char* meaning;
    };
    const Row rows[] = {
        // The vee's legs droop 45 degrees from the apex: at 3.6 MHz some
        // 14.5 m of leg reach 10.3 m below it.
        {"inverted vee 3.6 MHz at 5 m", nec::invertedVee(tableLength(6, 3.6), 3.6 * kMHz, 0.002), 5, "the apex"},
        {"hentenna 7.1 MHz at 0.01 m", nec::hentenna(hentennaDesign(7.1 * kMHz), 7.1 * kMHz, 0.002), 0.01,
         "the lowest wire"},
    };
    for (const Row& r : rows) {
        const nec::Prepared refused = nec::analysisModel(r.model, {r.height});
        ASSERT_FALSE(refused.model) << r.name;
        EXPECT_NE(refused.problem.find(r.meaning), std::string::npos) << refused.problem;
        // The height named in the message runs in nec2c.
        const std::string key = "the least height that works is ";
        const auto at = refused.problem.find(key);
        ASSERT_NE(at, std::string::npos) << refused.problem;
        const double least = std::stod(refused.problem.substr(at + key.size()));
        EXPECT_GT(least, r.height) << r.name;
        const nec::Prepared placed = nec::analysisModel(r.model, {least});
        ASSERT_TRUE(placed.model) << r.name << ": " << placed.problem;
        EXPECT_GE(nec::lowestPoint(*placed.model), nec::kGroundClearance - 1e-9) << r.name;
        EXPECT_LT(nec::lowestPoint(*placed.model), nec::kGroundClearance + 0.011) << r.name;
        const nec::Output out = necrun::solve(*placed.model);
        EXPECT_FALSE(out.frequencies.empty()) << r.name;
    }
}

TEST(NecPrepare, TheHeightIsThatOfThePointEachModelNames)
{
    // Over ground at 10 m: a loop's lowest wire, a vee's apex, a Yagi's boom.
    const auto placed = [](const nec::Model& m) { return *nec::analysisModel(m, {10.0}).model; };
    const nec::Model loop = placed(nec::fullWaveLoop(loopLength(), kLoopMHz * kMHz, 0.002));
    EXPECT_NEAR(nec::lowestPoint(loop), 10 - 0.001, 1e-9);
    const nec::Model vee = placed(nec::invertedVee(tableLength(6, 14.2), 14.2 * kMHz, 0.002));
    EXPECT_NEAR(vee.wires[0].a.z, 10, 1e-9);
    const nec::Model beam = placed(nec::yagi(yagiDesign(14.2 * kMHz), 14.2 * kMHz, 0.0125));
    EXPECT_NEAR(beam.wires[0].a.z, 10, 1e-9);
}

TEST(NecPrepare, WiresNecCannotModelAreRefusedAndFatOnesGetTheExtendedKernel)
{
    // A Moxon at 435 MHz of 30 mm tube: its 21 mm gap is narrower than the
    // tube, so its tails overlap.
    const nec::Prepared moxon =
        nec::analysisModel(nec::moxonRectangle(moxonOutline(435, 30), 435 * kMHz, 0.030), {});
    EXPECT_FALSE(moxon.model);
    EXPECT_NE(moxon.problem.find("come within"), std::string::npos) << moxon.problem;
    // The Yagi's 12.5 mm elements at 432 MHz: segments of under six radii,
    // which the extended kernel models.
    const nec::Prepared fat = nec::analysisModel(nec::yagi(yagiDesign(432 * kMHz), 432 * kMHz, 0.0125), {});
    ASSERT_TRUE(fat.model) << fat.problem;
    EXPECT_NE(nec::deck(*fat.model).find("\nEK\n"), std::string::npos);
}

TEST(NecPrepare, AFrequencyOutsideTheDesignIsRefused)
{
    const nec::Model beam = nec::yagi(yagiDesign(1296 * kMHz), 1296 * kMHz, 0.0125);
    const nec::Prepared p = nec::analysisModel(beam, {}, nec::DesignRange{yagi::kLowestHz, yagi::kHighestHz});
    EXPECT_FALSE(p.model);
    EXPECT_NE(p.problem.find("1296 MHz"), std::string::npos) << p.problem;
    EXPECT_TRUE(nec::analysisModel(nec::yagi(yagiDesign(144 * kMHz), 144 * kMHz, 0.0125), {},
                             nec::DesignRange{yagi::kLowestHz, yagi::kHighestHz})
                    .model);
}

TEST(NecPrepare, AModelTooLargeToSolveInTheTimeIsRefusedBeforeNec2cStarts)
{
    lpda::Input in = lpdaEntry();
    in.f1 = 1.8 * kMHz;
    in.fn = 435 * kMHz;
    const nec::Model huge = nec::lpda(lpdaDesign(in), in.f1, in.fn, in.diameter);
    // Over a thousand segments, even cut for each element's own band.
    EXPECT_GT(nec::totalSegments(huge), 1000);
    const nec::Prepared p = nec::analysisModel(huge, {});
    EXPECT_FALSE(p.model);
    EXPECT_NE(p.problem.find("segments"), std::string::npos) << p.problem;
    // The usual 14-30 MHz array runs.
    const lpda::Input usual = lpdaEntry();
    EXPECT_TRUE(nec::analysisModel(nec::lpda(lpdaDesign(usual), usual.f1, usual.fn, usual.diameter), {}).model);
}

// ---- the figures: nec2c's own, at the frequencies they name ----

// The analysis as the panel runs it: the prepared deck, then the rounds of
// narrowing.
nec::Summary analyse(const nec::Model& design, std::optional<double> height, double feedOhms)
{
    const nec::Prepared p = nec::analysisModel(design, {height});
    if (!p.model) {
        ADD_FAILURE() << p.problem;
        return {};
    }
    const nec::Output first = necrun::solve(*p.model);
    std::vector<nec::Sample> samples = nec::samplesOf(first);
    for (int round = 0; round < nec::kRefinementRounds; ++round) {
        const auto more = nec::refinementFrequencies(samples, feedOhms, nec::totalSegments(*p.model));
        if (more.empty())
            break;
        samples = nec::merged(samples, nec::samplesOf(necrun::solveDeck(nec::impedanceDeck(*p.model, more))));
    }
    std::vector<nec::PatternPoint> pattern;
    for (const auto& f : first.frequencies)
        if (!f.pattern.empty())
            pattern = f.pattern;
    return nec::summarise(samples, pattern, p.model->ground != nec::Ground::FreeSpace, p.designHz, feedOhms);
}

double swrAt(const nec::Model& model, double hertz, double feedOhms)
{
    return nec::swrAgainst(feedAt(model, hertz), feedOhms);
}

TEST(NecFigures, TheTwoToOneEdgesAreWhereNec2cCrossesTwo)
{
    // Hentenna at 14.2 MHz: a 1 kHz sweep of the same deck gives 205 kHz
    // where straight lines between 21 points gave 171 kHz. Each edge must
    // lie where nec2c's SWR crosses 2 within 0.5 kHz.
    const nec::Model model = nec::hentenna(hentennaDesign(14.2 * kMHz), 14.2 * kMHz, 0.002);
    const nec::Summary s = analyse(model, std::nullopt, 50);
    ASSERT_EQ(s.windows.size(), 1u);
    const nec::Window& w = s.windows[0];
    ASSERT_FALSE(w.lowerOpen || w.upperOpen);
    EXPECT_GT(w.upperHz - w.lowerHz, 190e3);
    const nec::Model placed = *nec::analysisModel(model, {}).model;
    for (const double edge : {w.lowerHz, w.upperHz}) {
        const bool below = swrAt(placed, edge - 500, 50) <= 2;
        const bool above = swrAt(placed, edge + 500, 50) <= 2;
        EXPECT_NE(below, above) << "edge " << edge;
    }
}

TEST(NecFigures, EveryWindowOfABroadbandArrayIsNamed)
{
    // The 14-30 MHz LPDA: its feed impedance is nec2c's at the frequency
    // named, its windows each have an SWR under 2 inside and cross 2 at
    // their closed edges, and its resonance is a zero of the reactance.
    const lpda::Input in = lpdaEntry();
    const nec::Model model = nec::lpda(lpdaDesign(in), in.f1, in.fn, in.diameter);
    const nec::Summary s = analyse(model, std::nullopt, in.zo);
    const nec::Model placed = *nec::analysisModel(model, {}).model;
    const double design = std::sqrt(in.f1 * in.fn);
    ASSERT_TRUE(s.feedImpedance);
    EXPECT_LT(std::abs(*s.feedImpedance - feedAt(placed, design)), 1e-6 * std::abs(*s.feedImpedance));
    ASSERT_FALSE(s.windows.empty());
    for (const nec::Window& w : s.windows) {
        EXPECT_LE(swrAt(placed, (w.lowerHz + w.upperHz) / 2, in.zo), 2) << w.lowerHz << " to " << w.upperHz;
        if (!w.lowerOpen) {
            EXPECT_GT(swrAt(placed, w.lowerHz * (1 - 1e-3), in.zo), 2) << w.lowerHz;
        }
        if (!w.upperOpen) {
            EXPECT_GT(swrAt(placed, w.upperHz * (1 + 1e-3), in.zo), 2) << w.upperHz;
        }
    }
    EXPECT_GT(s.bandShare, 0);
    EXPECT_LE(s.bandShare, 1);
    if (s.resonanceHz) {
        const double below = feedAt(placed, *s.resonanceHz * (1 - 1e-3)).imag();
        const double above = feedAt(placed, *s.resonanceHz * (1 + 1e-3)).imag();
        EXPECT_LT(below, 0);
        EXPECT_GT(above, 0);
    }
}

TEST(NecFigures, OverGroundTheAzimuthCutIsTakenThroughTheMainLobe)
{
    // The Yagi at 10 m over average ground fires some 20-30 degrees up
    // (a horizontal antenna half a wavelength up: about 30 degrees, ARRL
    // Antenna Book); the cut at that elevation has a field everywhere and
    // holds the peak.
    const nec::Summary s = analyse(nec::yagi(yagiDesign(14.2 * kMHz), 14.2 * kMHz, 0.0125), 10.0, 50);
    ASSERT_TRUE(s.peak);
    EXPECT_GT(s.cuts.azimuthElevation, 15);
    EXPECT_LT(s.cuts.azimuthElevation, 35);
    ASSERT_EQ(s.cuts.azimuth.size(), size_t(nec::kAzimuthCutPoints));
    double best = -1e9;
    for (const auto& [angle, dbi] : s.cuts.azimuth) {
        EXPECT_TRUE(std::isfinite(dbi)) << angle;
        best = std::max(best, dbi);
    }
    EXPECT_NEAR(best, s.peak->gainDbi, 0.5);
    ASSERT_TRUE(s.forwardGain && s.backwardGain);
    EXPECT_GT(*s.forwardGain - *s.backwardGain, 10);
}

} // namespace
