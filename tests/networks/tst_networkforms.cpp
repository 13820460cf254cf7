// The six matching-network forms: every field of the arithmetic has exactly
// one entry, so no complaint names a field the form cannot focus and no value
// is read as a silent zero.
#include "NetworkForms.h"

#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace
