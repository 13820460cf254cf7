#include "Circuit.h"

namespace rf {

Complex Load::at(double hz) const
{
    if (x > 0)
        return {r, x * hz / atHz};
    if (x < 0)
        return {r, x * atHz / hz};
    return {r, 0};
}

Branch single(Placement placement, Part part, const std::string& name, double value, double q)
{
    return {placement, Joint::Single, {{part, name, value, q}}};
}

Branch line(const std::string& name, double lineZ0, double degreesAtHz, double atHz)
{
    Component c{Part::Line, name, degreesAtHz};
    c.lineZ0 = lineZ0;
    c.lineHz = atHz;
    return {Placement::Series, Joint::Single, {c}};
}

Circuit withQ(Circuit circuit, double inductorQ, double capacitorQ)
{
    for (Branch& b : circuit.branches)
        for (Component& c : b.parts) {
            if (c.part == Part::Inductor)
                c.q = inductorQ;
            else if (c.part == Part::Capacitor)
                c.q = capacitorQ;
        }
    return circuit;
}

std::vector<Component> componentsOf(const Circuit& circuit)
{
    std::vector<Component> all;
    for (const Branch& b : circuit.branches)
        all.insert(all.end(), b.parts.begin(), b.parts.end());
    return all;
}

} // namespace rf
