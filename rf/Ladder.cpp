#include "Ladder.h"

namespace rf {

Ladder withQ(Ladder ladder, double inductorQ, double capacitorQ)
{
    for (Branch& b : ladder.branches)
        for (Component& c : b.parts)
            c.q = c.part == Part::Inductor ? inductorQ : capacitorQ;
    return ladder;
}

std::vector<Component> componentsOf(const Ladder& ladder)
{
    std::vector<Component> all;
    for (const Branch& b : ladder.branches)
        all.insert(all.end(), b.parts.begin(), b.parts.end());
    return all;
}

} // namespace rf
