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

    // Azimuth cut: one theta (90) by 73 phi (0..360 in 5); elevation cut:
    // 37 theta (-90..90 in 5) at phi 0.
    EXPECT_EQ(find(cards, "RP", 0).numbers, (std::vector<double>{0, 1, 73, 1000, 90, 0, 0, 5}));
    EXPECT_EQ(find(cards, "RP", 1).numbers, (std::vector<double>{0, 37, 1, 1000, -90, 0, 5, 0}));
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
}

TEST(NecDeck, VerticalStandsOnAPerfectGroundFedAtItsBase)
{
    const auto cards = parseDeck(nec::deck(nec::quarterWaveVertical(5.0, 14.2 * kMHz, 0.002)));
    const Card& gw = find(cards, "GW");
    EXPECT_EQ(std::vector<double>(gw.numbers.begin() + 2, gw.numbers.begin() + 8), (std::vector<double>{0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(find(cards, "GN").numbers, std::vector<double>{1});
    EXPECT_EQ(find(cards, "EX").numbers[2], 1);
}

TEST(NecSegments, NoSegmentLongerThanATwentiethOfAWavelengthAndAnOddCount)
{
    struct Row {
        const char* name;
        double length, wavelength;
        int segments;
    };
    const Row rows[] = {
        {"half wave: exactly 10 twentieths, made odd", 10, 20, 11},
        {"a little over 9 twentieths", 9.2, 20, 11},
        {"exactly 9 twentieths", 9, 20, 9},
        {"quarter wave", 5, 20, 5},
        {"short stub, at least one", 0.01, 20, 1},
        {"just over one twentieth", 1.01, 20, 3},
        {"full wave loop side", 20.0, 20, 21},
    };
    for (const Row& r : rows) {
        const int n = nec::segmentCount(r.length, r.wavelength);
        EXPECT_EQ(n, r.segments) << r.name;
        EXPECT_LE(r.length / n, r.wavelength / 20 + 1e-12) << r.name;
    }
}

TEST(NecSegments, SegmentsShorterThanThreeRadiiAreNamed)
{
    struct Row {
        const char* name;
        double length, radius;
        int segments;
        bool problem;
    };
    const Row rows[] = {
        {"thin wire, long segments", 10, 0.001, 11, false},
        {"exactly three radii", 0.3, 0.01, 10, false},
        {"just under three radii", 0.299, 0.01, 10, true},
        {"fat tube, many segments", 1, 0.05, 21, true},
    };
    for (const Row& r : rows) {
        nec::Model model;
        model.wires.push_back({{0, 0, 0}, {r.length, 0, 0}, 0.001, 1});
        model.wires.push_back({{0, 0, 1}, {r.length, 0, 1}, r.radius, r.segments});
        const auto problems = nec::thinWireProblems(model);
        ASSERT_EQ(problems.size(), r.problem ? 1u : 0u) << r.name;
        if (r.problem) {
            EXPECT_NE(problems[0].find("Wire 2"), std::string::npos) << problems[0];
        }
    }
}

} // namespace
