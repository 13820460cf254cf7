// The NEC-2 deck the antenna models write: cards in order with the
// geometry, loads, lines and ground the model holds; and the segmentation
// rule.
#include "NecModel.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using units::kMHz;

namespace {

struct Card {
    std::string name;
    std::vector<double> numbers; // empty for CM and CE
};

// The deck read back card by card, the way nec2c reads it: a two-letter
// name and free-field numbers.
std::vector<Card> parseDeck(const std::string& deck)
{
    std::vector<Card> cards;
    std::istringstream in(deck);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Card card;
        fields >> card.name;
        if (card.name != "CM" && card.name != "CE")
            for (double v; fields >> v;)
                card.numbers.push_back(v);
        cards.push_back(card);
    }
    return cards;
}

std::vector<std::string> names(const std::vector<Card>& cards)
{
    std::vector<std::string> result;
    for (const Card& c : cards)
        result.push_back(c.name);
    return result;
}

const Card& find(const std::vector<Card>& cards, const std::string& name, int nth = 0)
{
    for (const Card& c : cards)
        if (c.name == name && nth-- == 0)
            return c;
    throw std::runtime_error("no card " + name);
}

TEST(NecDeck, DipoleInFreeSpaceHasItsCardsInOrderWithItsGeometry)
{
    // 10 m of 2 mm wire at 14.2 MHz: lambda = 21.11 m, a segment at most
    // 1.056 m, so ceil(9.47) = 10 segments, made odd: 11, fed on the 6th.
    const nec::Model model = nec::halfWaveDipole(10.0, 14.2 * kMHz, 0.002);
    const auto cards = parseDeck(nec::deck(model));
    EXPECT_EQ(names(cards), (std::vector<std::string>{"CM", "CE", "GW", "GE", "EX", "FR", "RP", "RP", "EN"}));

    const Card& gw = find(cards, "GW");
    ASSERT_EQ(gw.numbers.size(), 9u);
    EXPECT_EQ(gw.numbers[0], 1);  // tag
    EXPECT_EQ(gw.numbers[1], 11); // segments
    const std::vector<double> ends{0, -5, 0, 0, 5, 0};
    for (size_t i = 0; i < ends.size(); ++i)
        EXPECT_DOUBLE_EQ(gw.numbers[2 + i], ends[i]) << "coordinate " << i;
    EXPECT_DOUBLE_EQ(gw.numbers[8], 0.001); // radius

    EXPECT_EQ(find(cards, "GE").numbers, std::vector<double>{0});
    const Card& ex = find(cards, "EX");
    EXPECT_EQ(ex.numbers, (std::vector<double>{0, 1, 6, 0, 1, 0})); // voltage source, 1 V, tag 1 segment 6
    const Card& fr = find(cards, "FR");
    ASSERT_GE(fr.numbers.size(), 5u);
    EXPECT_EQ(fr.numbers[1], 1);
    EXPECT_DOUBLE_EQ(fr.numbers[4], 14.2); // MHz

    // Elevation cut: 37 theta (-90..90 in 5) at phi 0; azimuth cut in free
    // space: one theta (90) by 73 phi (0..360 in 5).
    EXPECT_EQ(find(cards, "RP", 0).numbers, (std::vector<double>{0, 37, 1, 1000, -90, 0, 5, 0}));
    EXPECT_EQ(find(cards, "RP", 1).numbers, (std::vector<double>{0, 1, 73, 1000, 90, 0, 0, 5}));
}

TEST(NecDeck, GroundLoadsLinesAndSweepHaveTheirCards)
{
    nec::Model model = nec::halfWaveDipole(10.0, 14.2 * kMHz, 0.002, 12.0);
    model.wires.push_back({{1, -5, 12}, {1, 5, 12}, 0.001, 11});
    model.loads.push_back({{2, 6}, 4.7, 2.2e-6, 0});
    model.lines.push_back({{1, 6}, {2, 6}, 450, 1.25, true});
    model.lines.push_back({{1, 6}, {2, 6}, 50, 3, false});
    model.frequencies = {13.9 * kMHz, 0.05 * kMHz, 13, 14.2 * kMHz};
    const auto cards = parseDeck(nec::deck(model));
    EXPECT_EQ(names(cards), (std::vector<std::string>{"CM", "CE", "GW", "GW", "GE", "GN", "EX", "LD", "TL", "TL", "FR", "XQ",
                                                      "FR", "RP", "RP", "EN"}));
    EXPECT_DOUBLE_EQ(find(cards, "GW").numbers[4], 12.0); // z of the dipole at its height
    EXPECT_EQ(find(cards, "GW", 1).numbers[0], 2);
    EXPECT_EQ(find(cards, "GE").numbers, std::vector<double>{1});
    // Average ground: Sommerfeld-Norton (2), dielectric constant 13, 5 mS/m.
    EXPECT_EQ(find(cards, "GN").numbers, (std::vector<double>{2, 0, 0, 0, 13, 0.005}));
    EXPECT_EQ(find(cards, "LD").numbers, (std::vector<double>{0, 2, 6, 6, 4.7, 2.2e-6, 0}));
    // A crossed line is written with a negative impedance.
    EXPECT_EQ(find(cards, "TL", 0).numbers, (std::vector<double>{1, 6, 2, 6, -450, 1.25, 0, 0, 0, 0}));
    EXPECT_EQ(find(cards, "TL", 1).numbers, (std::vector<double>{1, 6, 2, 6, 50, 3, 0, 0, 0, 0}));
    const Card& sweep = find(cards, "FR", 0);
    EXPECT_EQ(sweep.numbers[1], 13);
    EXPECT_DOUBLE_EQ(sweep.numbers[4], 13.9);
    EXPECT_DOUBLE_EQ(sweep.numbers[5], 0.05);
    EXPECT_DOUBLE_EQ(find(cards, "FR", 1).numbers[4], 14.2);
    // Over ground the horizon has no field: azimuth cuts at every elevation
    // from 5 to 90 degrees (theta 5..90), so the main lobe's can be shown.
    EXPECT_EQ(find(cards, "RP", 1).numbers, (std::vector<double>{0, 18, 73, 1000, 5, 0, 5, 5}));
}

TEST(NecDeck, VerticalStandsOnAPerfectGroundFedAtItsBase)
{
    const auto cards = parseDeck(nec::deck(nec::quarterWaveVertical(5.0, 14.2 * kMHz, 0.002)));
    const Card& gw = find(cards, "GW");
    EXPECT_EQ(std::vector<double>(gw.numbers.begin() + 2, gw.numbers.begin() + 8), (std::vector<double>{0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(find(cards, "GN").numbers, std::vector<double>{1});
    EXPECT_EQ(find(cards, "EX").numbers[2], 1);
}

TEST(NecSegments, NoSegmentLongerThanATwentiethOfAWavelengthAtLeastFiveAndAnOddCount)
{
    struct Row {
        const char* name;
        double length, wavelength, radius;
        int segments;
    };
    const Row rows[] = {
        {"half wave: exactly 10 twentieths, made odd", 10, 20, 0.001, 11},
        {"a little over 9 twentieths", 9.2, 20, 0.001, 11},
        {"exactly 9 twentieths", 9, 20, 0.001, 9},
        {"quarter wave: the minimum", 5, 20, 0.001, 5},
        {"a short wire still gets the minimum", 1.01, 20, 0.001, 5},
        {"full wave loop side", 20.0, 20, 0.001, 21},
        // The minimum gives way where its segments would be under eight radii.
        {"short stub of fat tube: three segments of 8.3 radii", 0.25, 20, 0.01, 3},
        {"shorter than eight radii: one", 0.05, 20, 0.01, 1},
    };
    for (const Row& r : rows) {
        const int n = nec::segmentCount(r.length, r.wavelength, r.radius);
        EXPECT_EQ(n, r.segments) << r.name;
        EXPECT_LE(r.length / n, r.wavelength / 20 + 1e-12) << r.name;
    }
}

TEST(NecSegments, ABaseFedWireIsCutFinestAtItsBase)
{
    // The 8 ft whip at 7.1 MHz (lambda 42.2 m): first segment about 1.27 cm
    // (four radii, more than a two-hundredth of the wire; the whole count
    // makes it a little shorter), each next at most 1.2 times longer, none
    // over lambda / 20.
    const double lambda = units::kC0 / (7.1 * kMHz);
    const nec::Wire w = nec::taperedFromBase({0, 0, 0}, {0, 0, 2.4384}, 0.003175, lambda);
    EXPECT_GT(w.taper, 1);
    EXPECT_LE(w.taper, 1.2);
    EXPECT_GT(nec::endSegment(w, true), 3 * 0.003175);
    EXPECT_LE(nec::endSegment(w, true), 4 * 0.003175);
    EXPECT_LE(nec::endSegment(w, false), lambda / 20);
    // The segments add up to the wire.
    double sum = 0;
    for (int k = 0; k < w.segments; ++k)
        sum += nec::endSegment(w, true) * std::pow(w.taper, k);
    EXPECT_NEAR(sum, 2.4384, 1e-9);
    // Its GW carries no radius; the GC that follows it does, and the ratio.
    nec::Model m;
    m.wires.push_back(w);
    const auto cards = parseDeck(nec::deck(m));
    EXPECT_EQ(find(cards, "GW").numbers[8], 0);
    EXPECT_EQ(find(cards, "GC").numbers, (std::vector<double>{0, 0, w.taper, 0.003175, 0.003175}));
}

TEST(NecSegments, JunctionsAreBalancedAndTheFeedStaysAtTheCentre)
{
    // A long wire meeting a short one of five segments of 0.2 m is cut
    // finer, to segments no longer than 0.4 m; its centre feed stays its
    // centre.
    nec::Model m;
    m.wires.push_back({{0, 0, 0}, {10, 0, 0}, 0.001, 11});
    m.wires.push_back({{10, 0, 0}, {10, 1, 0}, 0.001, 5});
    m.feed = {1, 6};
    m.loads.push_back({{2, 1}, 1, 0, 0});
    nec::balanceJunctions(m);
    EXPECT_EQ(m.wires[0].segments, 25);
    EXPECT_EQ(m.wires[1].segments, 5);
    EXPECT_EQ(m.feed.segment, 13);
    EXPECT_EQ(m.loads[0].at.segment, 1);
}

TEST(NecSegments, ThinWireLimitsAndWiresTooClose)
{
    struct Row {
        const char* name;
        double length, radius;
        int segments;
        double apart; // between the two parallel wires
        bool extendedKernel;
        const char* problem; // the start of the sentence, or none
    };
    const Row rows[] = {
        {"thin wire, long segments", 10, 0.001, 11, 1, false, nullptr},
        {"eight radii: the ordinary kernel", 0.8, 0.01, 10, 1, false, nullptr},
        {"under eight radii: the extended kernel", 0.79, 0.01, 10, 1, true, nullptr},
        {"exactly two radii", 0.2, 0.01, 10, 1, true, nullptr},
        {"just under two radii", 0.199, 0.01, 10, 1, true, "Wire 2: "},
        {"wires closer than twice their radii", 10, 0.01, 11, 0.021, false, "Wires 1 and 2"},
    };
    for (const Row& r : rows) {
        nec::Model model;
        model.wires.push_back({{0, 0, 0}, {r.length, 0, 0}, 0.001, 1});
        model.wires.push_back({{0, 0, r.apart}, {r.length, 0, r.apart}, r.radius, r.segments});
        EXPECT_EQ(nec::needsExtendedKernel(model), r.extendedKernel) << r.name;
        const bool ek = nec::deck(model).find("\nEK\n") != std::string::npos;
        EXPECT_EQ(ek, r.extendedKernel) << r.name;
        const auto problems = nec::thinWireProblems(model);
        ASSERT_EQ(problems.size(), r.problem ? 1u : 0u) << r.name;
        if (r.problem) {
            EXPECT_EQ(problems[0].rfind(r.problem, 0), 0u) << problems[0];
        }
    }
}

} // namespace
