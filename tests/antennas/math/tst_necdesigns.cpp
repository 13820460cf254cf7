// The NEC-2 models of the antenna designs: each deck carries the design's
// own dimensions, and nec2c finds each antenna behaving as its kind does.
// References for the behaviour: a full-wave square loop has 100 to 130
// ohms at resonance (ARRL Antenna Book, quad and loop chapters); a Yagi or
// a Moxon of two or more elements has more forward gain than a dipole
// (2.15 dBi free space) and a front-to-back of well over 10 dB (Moxon,
// Cebik: 20 dB and more); an LPDA holds its design impedance across its
// band (Carrel); a coil that cancels the whip's reactance makes it resonant.
#include "DesignFixtures.h"
#include "NecDesigns.h"
#include "NecOutput.h"
#include "NecRun.h"
#include "NecSummary.h"
#include "Units.h"
#include "WireAntennaMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using units::kMHz;

namespace {

// A GW card read back: tag, segments, the two ends and the radius.
struct GwCard {
    int tag = 0;
    int segments = 0;
    nec::Point a, b;
    double radius = 0;
    double length() const { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }
};

// Every card of one kind, its numbers read free-field as nec2c does.
std::vector<std::vector<double>> cards(const std::string& deck, const std::string& name)
{
    std::vector<std::vector<double>> found;
    std::istringstream in(deck);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string card;
        fields >> card;
        if (card != name)
            continue;
        std::vector<double> numbers;
        for (double v; fields >> v;)
            numbers.push_back(v);
        found.push_back(numbers);
    }
    return found;
}

std::vector<GwCard> wires(const std::string& deck)
{
    std::vector<GwCard> result;
    for (const auto& n : cards(deck, "GW")) {
        EXPECT_EQ(n.size(), 9u);
        if (n.size() == 9)
            result.push_back({static_cast<int>(n[0]), static_cast<int>(n[1]), {n[2], n[3], n[4]}, {n[5], n[6], n[7]}, n[8]});
    }
    return result;
}

// Tag and segment of the EX card.
std::pair<int, int> excitation(const std::string& deck)
{
    const auto ex = cards(deck, "EX");
    EXPECT_EQ(ex.size(), 1u);
    if (ex.size() != 1 || ex[0].size() < 3)
        return {0, 0};
    return {static_cast<int>(ex[0][1]), static_cast<int>(ex[0][2])};
}

int centre(const GwCard& w)
{
    return w.segments / 2 + 1;
}

// Agreement within the rounding of the card text (shortest exact text, so
// a few ulps of the metres).
constexpr double kRounding = 1e-9;

using necrun::solve;

// A sweep from lo to hi in `points` steps with the patterns at `pattern`.
nec::Frequencies sweep(double lo, double hi, int points, double pattern)
{
    return {lo, (hi - lo) / (points - 1), points, pattern};
}

// ---- the decks carry the designs' geometry ----

TEST(NecDesigns, LoopIsASquareOfTheDesignsLengthFedAtTheBottomMiddle)
{
    const double total = loopLength();
    for (const std::optional<double> height : {std::optional<double>{}, std::optional<double>{10.0}}) {
        const std::string deck = nec::deck(nec::fullWaveLoop(total, kLoopMHz * kMHz, 0.002, height));
        const auto w = wires(deck);
        ASSERT_EQ(w.size(), 4u);
        double sum = 0;
        for (const GwCard& g : w) {
            EXPECT_NEAR(g.length(), total / 4, kRounding);
            EXPECT_DOUBLE_EQ(g.radius, 0.001);
            sum += g.length();
        }
        EXPECT_NEAR(sum, total, kRounding);
        // The fed wire is horizontal and the lowest.
        EXPECT_DOUBLE_EQ(w[0].a.z, w[0].b.z);
        for (const GwCard& g : w)
            EXPECT_GE(std::min(g.a.z, g.b.z), w[0].a.z - kRounding);
        EXPECT_EQ(excitation(deck), std::make_pair(1, centre(w[0])));
        if (height) {
            EXPECT_DOUBLE_EQ(w[0].a.z, *height);
            EXPECT_EQ(cards(deck, "GN").size(), 1u);
        } else {
            EXPECT_NEAR(w[0].a.z, -total / 8, kRounding); // centred on the origin
            EXPECT_TRUE(cards(deck, "GN").empty());
        }
    }
}

TEST(NecDesigns, InvertedVeeHasItsLengthInTwoLegsAtRightAngles)
{
    const double length = 496 / 7.15 * units::kFoot; // the table's 496/f
    const std::string deck = nec::deck(nec::invertedVee(length, 7.15 * kMHz, 0.002));
    const auto w = wires(deck);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_NEAR(w[0].length() + w[1].length() + w[2].length(), length, kRounding);
    // Each leg droops 45 degrees: as much down as out.
    for (size_t i : {1u, 2u}) {
        EXPECT_NEAR(std::fabs(w[i].b.y - w[i].a.y), w[i].a.z - w[i].b.z, kRounding) << "leg " << i;
        EXPECT_GT(w[i].a.z, w[i].b.z) << "leg " << i;
    }
    EXPECT_EQ(excitation(deck), std::make_pair(1, centre(w[0])));
}

TEST(NecDesigns, MoxonHasTheOutlinesDimensions)
{
    const auto v = moxonOutline(28.4, 2);
    const double a = static_cast<double>(v.metres[0]), b = static_cast<double>(v.metres[1]);
    const double c = static_cast<double>(v.metres[2]), d = static_cast<double>(v.metres[3]);
    const double e = static_cast<double>(v.metres[4]);
    const std::string deck = nec::deck(nec::moxonRectangle(v, 28.4 * kMHz, 0.002));
    const auto w = wires(deck);
    ASSERT_EQ(w.size(), 6u);
    // Driven element, its two tails, reflector, its two tails.
    const double lengths[] = {a, b, b, a, d, d};
    for (size_t i = 0; i < w.size(); ++i) {
        EXPECT_NEAR(w[i].length(), lengths[i], kRounding) << "wire " << i + 1;
        EXPECT_DOUBLE_EQ(w[i].radius, 0.001);
    }
    EXPECT_NEAR(w[0].a.x - w[3].a.x, e, kRounding); // depth: driven to reflector
    // The gap C between each driven tail's end and the reflector tail's end.
    EXPECT_NEAR(w[1].b.x - w[4].b.x, c, kRounding);
    EXPECT_NEAR(w[2].b.x - w[5].b.x, c, kRounding);
    EXPECT_DOUBLE_EQ(w[1].b.y, w[4].b.y);
    EXPECT_EQ(excitation(deck), std::make_pair(1, centre(w[0])));
}

TEST(NecDesigns, HentennaHasItsLoopAndFeedBar)
{
    const double f = 50.2 * kMHz;
    const auto v = hentennaDesign(f);
    const std::string deck = nec::deck(nec::hentenna(v, f, 0.002));
    const auto w = wires(deck);
    ASSERT_EQ(w.size(), 7u);
    double lowest = 1e9, highest = -1e9, perimeter = 0;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        perimeter += w[i].length();
        lowest = std::min({lowest, w[i].a.z, w[i].b.z});
        highest = std::max({highest, w[i].a.z, w[i].b.z});
    }
    EXPECT_NEAR(perimeter, v.length, kRounding);
    EXPECT_NEAR(highest - lowest, v.height, kRounding);
    const GwCard& bar = w.back();
    EXPECT_NEAR(bar.length(), v.width, kRounding);
    EXPECT_NEAR(bar.a.z - lowest, v.match, kRounding);
    EXPECT_DOUBLE_EQ(bar.a.z, bar.b.z);
    EXPECT_EQ(excitation(deck), std::make_pair(7, centre(bar)));
}

TEST(NecDesigns, YagiHasTheDesignsElementsAndSpacings)
{
    const double f = 14.2 * kMHz;
    const auto v = yagiDesign(f);
    const std::string deck = nec::deck(nec::yagi(v, f, 0.0125, 15.0));
    const auto w = wires(deck);
    ASSERT_EQ(w.size(), 4u);
    const double lengths[] = {v.reflector, v.driven, v.director1, v.director2};
    const double spacings[] = {v.d1, v.d2, v.d3};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(w[i].length(), lengths[i], kRounding) << "element " << i + 1;
        EXPECT_DOUBLE_EQ(w[i].a.z, 15.0);
        if (i > 0) {
            EXPECT_NEAR(w[i].a.x - w[i - 1].a.x, spacings[i - 1], kRounding) << "spacing " << i;
        }
    }
    EXPECT_EQ(excitation(deck), std::make_pair(2, centre(w[1])));
}

TEST(NecDesigns, LpdaHasItsElementsAndACrossedFeederBetweenTheirCentres)
{
    const lpda::Input in = lpdaEntry();
    const lpda::Design d = lpdaDesign(in);
    const nec::Model model = nec::lpda(d, in.f1, in.fn, in.diameter);
    const std::string deck = nec::deck(model);
    auto w = wires(deck);
    // The elements, then the short wire the stub ends on.
    ASSERT_EQ(w.size(), d.elements.size() + 1);
    w.pop_back();
    ASSERT_GE(w.size(), 2u);
    const auto lines = cards(deck, "TL");
    ASSERT_EQ(lines.size(), w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        EXPECT_NEAR(w[i].length(), d.elements[i].length, kRounding) << "element " << i + 1;
        // No segment longer than a twentieth of the wavelength at the top
        // of the band, or at twice the element's own half-wave frequency.
        const double own = units::kC0 / (2 * w[i].length());
        EXPECT_LE(w[i].length() / w[i].segments, units::kC0 / std::min(in.fn, 2 * own) / 20 * (1 + 1e-12));
        if (i == 0)
            continue;
        EXPECT_NEAR(w[i].a.x - w[i - 1].a.x, d.elements[i].spacing, kRounding) << "spacing " << i;
        // TL from the previous element's centre to this one's, crossed (a
        // negative impedance), as long as the spacing.
        const auto& tl = lines[i - 1];
        ASSERT_GE(tl.size(), 6u);
        EXPECT_EQ(tl[0], i);
        EXPECT_EQ(tl[1], centre(w[i - 1]));
        EXPECT_EQ(tl[2], i + 1);
        EXPECT_EQ(tl[3], centre(w[i]));
        EXPECT_NEAR(tl[4], -d.feederImpedance, 1e-9 * d.feederImpedance);
        EXPECT_NEAR(tl[5], d.elements[i].spacing, kRounding);
    }
    // The stub: from the longest element's centre, the feeder's impedance
    // not crossed, the stub's length, shorted at its far end.
    const auto& stub = lines.back();
    ASSERT_GE(stub.size(), 10u);
    EXPECT_EQ(stub[0], 1);
    EXPECT_EQ(stub[1], centre(w.front()));
    EXPECT_EQ(stub[2], static_cast<double>(w.size() + 1));
    EXPECT_NEAR(stub[4], d.feederImpedance, 1e-9 * d.feederImpedance);
    EXPECT_NEAR(stub[5], d.stub, kRounding);
    EXPECT_GE(stub[8], 1e9);
    // Fed at the shortest element.
    EXPECT_EQ(excitation(deck), std::make_pair(static_cast<int>(w.size()), centre(w.back())));
    // The band from f1 to fn is solved.
    EXPECT_DOUBLE_EQ(model.frequencies.firstHz, in.f1);
    EXPECT_NEAR(model.frequencies.lastHz(), in.fn, 1e-6);
}

TEST(NecDesigns, MobileWhipIsItsHeightOverPerfectGroundWithTheCoilAtItsBase)
{
    const mobile::Input in = whipEntry();
    const auto v = mobile::compute(in);
    ASSERT_TRUE(v.ok());
    const std::string deck = nec::deck(nec::mobileWhip(in, v.value()));
    const auto w = wires(deck);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NEAR(w[0].length(), 8 * 0.3048, kRounding);
    EXPECT_DOUBLE_EQ(w[0].a.z, 0);
    // Cut finest at its base, where the feed and the coil are: the radius
    // goes on the GC card that tapers it.
    const auto gc = cards(deck, "GC");
    ASSERT_EQ(gc.size(), 1u);
    EXPECT_NEAR(gc[0][3], 0.25 * 0.0254, kRounding);
    EXPECT_EQ(cards(deck, "GN"), (std::vector<std::vector<double>>{{1}}));
    EXPECT_EQ(excitation(deck), std::make_pair(1, 1));
    const auto ld = cards(deck, "LD");
    ASSERT_EQ(ld.size(), 1u);
    ASSERT_EQ(ld[0].size(), 7u);
    EXPECT_EQ(ld[0][0], 0); // series RLC
    EXPECT_EQ(ld[0][1], 1);
    EXPECT_EQ(ld[0][2], 1);
    const double henries = v.value().inductance;
    EXPECT_NEAR(ld[0][5], henries, 1e-9 * henries);
    // R = wL / Q with Q 200.
    EXPECT_NEAR(ld[0][4], units::kTwoPi * 14.2e6 * henries / 200, 1e-9);
    EXPECT_EQ(ld[0][6], 0); // no capacitor
}

// ---- nec2c's opinion of the designs ----

TEST(NecDesignsSimulated, BeamsHaveMoreGainThanADipoleAndAFrontToBack)
{
    struct Row {
        const char* name;
        nec::Model model;
    };
    const double yagiHz = 14.2 * kMHz;
    const Row rows[] = {
        {"Yagi, 12.5 mm elements", nec::yagi(yagiDesign(yagiHz), yagiHz, 0.0125)},
        {"Moxon, 2 mm wire at 28.4 MHz", nec::moxonRectangle(moxonOutline(28.4, 2), 28.4 * kMHz, 0.002)},
        {"Moxon, 1 mm wire at 144 MHz", nec::moxonRectangle(moxonOutline(144, 1), 144 * kMHz, 0.001)},
    };
    for (const Row& r : rows) {
        const nec::Output out = solve(r.model);
        const nec::Summary s = nec::summarise(out, r.model.frequencies.patternHz, 50);
        ASSERT_TRUE(s.feedImpedance) << r.name;
        ASSERT_TRUE(s.peak) << r.name;
        ASSERT_TRUE(s.frontToBack) << r.name;
        EXPECT_GT(s.peak->gainDbi, 4) << r.name;
        EXPECT_GT(*s.frontToBack, 10) << r.name;
        // Forward is +x, towards the driven element or the directors.
        EXPECT_DOUBLE_EQ(s.peak->theta, 90) << r.name;
        EXPECT_NEAR(std::cos(s.peak->phi / units::kDegreesPerRadian), 1, 1e-9) << r.name;
    }
}

TEST(NecDesignsSimulated, MoxonMatchesFiftyOhms)
{
    // The rectangle's outline is fitted for a direct 50 ohm feed.
    for (const double mhz : {28.4, 144.0}) {
        const nec::Model model = nec::moxonRectangle(moxonOutline(mhz, 2), mhz * kMHz, 0.002);
        const nec::Summary s = nec::summarise(solve(model), mhz * kMHz, 50);
        ASSERT_TRUE(s.swr) << mhz;
        EXPECT_LT(*s.swr, 1.5) << mhz;
    }
}

// The solved frequency nearest to hertz.
const nec::FrequencyResult& nearest(const nec::Output& out, double hertz)
{
    return *std::min_element(out.frequencies.begin(), out.frequencies.end(), [hertz](const auto& a, const auto& b) {
        return std::fabs(a.hertz - hertz) < std::fabs(b.hertz - hertz);
    });
}

TEST(NecDesignsSimulated, LoopHasAboutAHundredOhmsAtResonance)
{
    nec::Model model = nec::fullWaveLoop(loopLength(), kLoopMHz * kMHz, 0.002);
    model.frequencies = sweep(12.5 * kMHz, 16.5 * kMHz, 81, kLoopMHz * kMHz);
    const nec::Output out = solve(model);
    const nec::Summary s = nec::summarise(out, kLoopMHz * kMHz, 50);
    ASSERT_TRUE(s.resonanceHz);
    // Within a few percent of the design: the 1005 / f rule is for a loop
    // of any shape in the field, so it is allowed 5 %.
    EXPECT_NEAR(*s.resonanceHz / (kLoopMHz * kMHz), 1, 0.05);
    const auto z = nearest(out, *s.resonanceHz).impedance;
    ASSERT_TRUE(z);
    EXPECT_GT(z->real(), 100);
    EXPECT_LT(z->real(), 150);
    // Broadside to the loop's plane, about 1 dB over a dipole (3.1 to 3.5
    // dBi for a square quad loop).
    ASSERT_TRUE(s.peak);
    EXPECT_GT(s.peak->gainDbi, 2.9);
    EXPECT_LT(s.peak->gainDbi, 3.8);
}

TEST(NecDesignsSimulated, HentennaRuns)
{
    // A hentenna is trimmed by sliding its feed bar; at the builder's
    // figures nec2c solves it with a positive resistance and a pattern.
    const double f = 50.2 * kMHz;
    nec::Model model = nec::hentenna(hentennaDesign(f), f, 0.002);
    model.frequencies = sweep(45 * kMHz, 55 * kMHz, 21, f);
    const nec::Output out = solve(model);
    const nec::Summary s = nec::summarise(out, f, 50);
    ASSERT_TRUE(s.feedImpedance);
    EXPECT_GT(s.feedImpedance->real(), 0);
    ASSERT_TRUE(s.peak);
    // Upright loops radiate broadside, more than a dipole's 2.15 dBi.
    EXPECT_GT(s.peak->gainDbi, 2.15);
    EXPECT_NEAR(std::fabs(std::cos(s.peak->phi / units::kDegreesPerRadian)), 1, 1e-9);
}

TEST(NecDesignsSimulated, LoadedWhipResonatesInItsBand)
{
    // The designed coil cancels the whip's capacitance by the short-monopole
    // formula; nec2c, over a perfect ground, finds the resonance within a
    // fifth of the design frequency, with a resistance above the coil's
    // loss and below the 36 ohms of a full quarter wave.
    const mobile::Input in = whipEntry();
    const mobile::Values v = mobile::compute(in).value();
    const double f = in.frequencyHz;
    nec::Model model = nec::mobileWhip(in, v);
    model.frequencies = sweep(0.7 * f, 1.3 * f, 61, f);
    const nec::Output out = solve(model);
    const nec::Summary s = nec::summarise(out, f, 50);
    ASSERT_TRUE(s.resonanceHz);
    EXPECT_NEAR(*s.resonanceHz / f, 1, 0.2);
    const auto z = nearest(out, *s.resonanceHz).impedance;
    ASSERT_TRUE(z);
    EXPECT_GT(z->real(), units::kTwoPi * *s.resonanceHz * v.inductance / nec::kDefaultCoilQ);
    EXPECT_LT(z->real(), 36);
}

TEST(NecDesignsSimulated, LpdaHoldsItsImpedanceOverItsBand)
{
    const lpda::Input in = lpdaEntry();
    const nec::Model model = nec::lpda(lpdaDesign(in), in.f1, in.fn, in.diameter, std::nullopt, 17);
    const nec::Output out = solve(model);
    const nec::Summary s = nec::summarise(out, std::sqrt(in.f1 * in.fn), in.zo);
    ASSERT_EQ(s.swrCurve.size(), 17u);
    // An LPDA has narrow anomalies in its band where a resonance of the
    // feeder or a longer element shows; most of the band stays under 2.5.
    const auto good = std::count_if(s.swrCurve.begin(), s.swrCurve.end(), [](const nec::SwrPoint& p) { return p.swr < 2.5; });
    EXPECT_GE(good, 15);
    // A beam towards the shortest element (+x).
    ASSERT_TRUE(s.peak);
    ASSERT_TRUE(s.frontToBack);
    EXPECT_GT(s.peak->gainDbi, 4);
    EXPECT_GT(*s.frontToBack, 10);
    EXPECT_NEAR(std::cos(s.peak->phi / units::kDegreesPerRadian), 1, 1e-9);
}

} // namespace
