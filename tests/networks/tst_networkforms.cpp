// The six matching-network forms: every field of the arithmetic has exactly
// one entry, so no complaint names a field the form cannot focus and no value
// is read as a silent zero; small parts keep three significant digits.
#include "NetworkForms.h"
#include "PanelHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

template <class Field, class Values>
void expectEachFieldOnce(const FormDescription<Field, Values>& form, std::initializer_list<Field> fields)
{
    EXPECT_EQ(form.inputs.size(), fields.size());
    for (Field f : fields)
        EXPECT_EQ(std::count_if(form.inputs.begin(), form.inputs.end(), [f](const auto& in) { return in.field == f; }),
                  1)
            << int(f);
    if (!form.readOrder.empty()) {
        EXPECT_TRUE(std::is_permutation(form.readOrder.begin(), form.readOrder.end(), fields.begin(), fields.end()));
    }
}

TEST(NetworkForms, EveryFieldHasOneEntry)
{
    const networkforms::LNetworkNames l{"a", "b", "c", "d", "e", "f", "g", "h"};
    for (auto t : {lnetwork::Topology::Normal, lnetwork::Topology::Reverse, lnetwork::Topology::Inverted})
        expectEachFieldOnce(networkforms::lNetwork(t, l, {}),
                            {lnetwork::Field::R1, lnetwork::Field::R2, lnetwork::Field::Frequency});

    const networkforms::MatchingNames m{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    for (auto t : {matching::Topology::Pi, matching::Topology::SplitCapacitor, matching::Topology::ThreeElement})
        expectEachFieldOnce(networkforms::matchingNetwork(t, m, {}, {}),
                            {matching::Field::R1, matching::Field::R2, matching::Field::Frequency, matching::Field::Q});
}

// Parts of a fraction of a nanohenry or a picofarad, worked by hand:
// L network, Q = sqrt(R2/R1 - 1), XL = Q R1, XC1 = R2 / Q; pi network,
// Q2 = sqrt((R2 (Q^2 + 1) - R1) / R1), XL = (Q R1 + Q2 R1) / (Q^2 + 1);
// L = XL / w, C = 1 / (w XC).
TEST(NetworkForms, SmallPartsKeepThreeSignificantDigits)
{
    struct Row {
        const char* name;
        const char* entry;
        std::vector<const char*> steps;
        std::vector<std::pair<const char*, const char*>> shown;
    };
    const Row rows[] = {
        // Q = sqrt(0.02) = 0.141421: XL = 7.0711 ohms, L = 7.0711 / (2 pi 1.296e9) = 0.868 nH;
        // XC1 = 360.62 ohms, C1 = 0.341 pF.
        {"L Network 50 to 51 ohms at 1296 MHz", "L Network",
         {"set:edln_r1=50", "set:edln_r2=51", "set:edln_freq=1296", "click:btnln_compute"},
         {{"lblln_l", "0.000868 uh"}, {"lblln_c1", "0.341 pf"}, {"lblln_xl", "7.07 ohms"}}},
        // XL = 86.603 ohms: L = 10.6 nH.
        {"L Network 50 to 200 ohms at 1296 MHz", "L Network",
         {"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=1296", "click:btnln_compute"},
         {{"lblln_l", "0.0106 uh"}, {"lblln_c1", "1.06 pf"}}},
        // Q2 = sqrt(1.02) = 1.00995: XL = (500 + 50.4975) / 101 = 5.4505 ohms, L = 6.02 nH.
        {"Pi 50 to 1 ohm, Q 10, at 144 MHz", "Pi Network",
         {"set:edpi_r1=50", "set:edpi_r2=1", "set:edpi_q=10", "set:edpi_freq=144", "click:btnswr_compute"},
         {{"lblpi_l", "0.00602 uh"}, {"lblpi_xc2", "0.990 ohms"}}},
        // Two decimals stay where they already give three digits or more.
        {"L Network 50 to 200 ohms at 14 MHz", "L Network",
         {"set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14", "click:btnln_compute"},
         {{"lblln_l", "0.985 uh"}, {"lblln_c1", "98.45 pf"}, {"lblln_xl", "86.60 ohms"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PanelHarness h(QString::fromLatin1(row.entry));
        for (const char* step : row.steps)
            h.step(QString::fromLatin1(step));
        ASSERT_TRUE(h.messages().empty()) << h.messages().front().toStdString();
        for (const auto& [control, text] : row.shown)
            EXPECT_EQ(h.text(QString::fromLatin1(control)).toStdString(), text) << control;
    }
}

} // namespace
