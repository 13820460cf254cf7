#pragma once
// A filter as the designers build it: a ladder of branches between a source
// and a load of the same resistance. The one description serves the response
// sweep, the SPICE netlist and the simulator schematic, so the three always
// describe the same circuit. Values are SI (farads, henries, ohms).
#include <string>
#include <vector>

namespace filters {

enum class Part { Capacitor, Inductor };

struct Component {
    Part part;
    std::string name; // "C1", "L2": the designer's name, also the placeholder "%C1%"
    double value = 0;
};

enum class Placement {
    Series, // in the signal path
    Shunt,  // from the signal path to ground
};

enum class Joint {
    Single,   // one component
    InSeries, // two components one after the other
    Parallel, // two components side by side
};

struct Branch {
    Placement placement;
    Joint joint;
    std::vector<Component> parts;
};

struct Circuit {
    double impedance = 50; // source and load resistance, ohms
    std::vector<Branch> branches; // from the source to the load
};

} // namespace filters
