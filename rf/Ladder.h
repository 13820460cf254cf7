#pragma once
// A ladder network between two equal terminations: the branches from the
// source to the load, each one component or two (in series or side by side),
// placed in the signal path or from it to ground. The one description serves
// the response, the SPICE netlist and the simulator schematic, so they always
// describe the same circuit. Values are SI (farads, henries, ohms).
#include <string>
#include <vector>

namespace rf {

enum class Part { Capacitor, Inductor };

struct Component {
    Part part;
    std::string name; // "C1", "L2": the designer's name, also the placeholder "%C1%"
    double value = 0;
    // Unloaded Q at every frequency; 0 is a lossless part. An inductor's loss
    // is a series resistance wL/Q, a capacitor's a parallel conductance wC/Q.
    double q = 0;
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

struct Ladder {
    double impedance = 50; // source and load resistance, ohms
    std::vector<Branch> branches; // from the source to the load
};

// The same ladder with every inductor given inductorQ and every capacitor
// capacitorQ (0 for lossless).
Ladder withQ(Ladder ladder, double inductorQ, double capacitorQ);

// Every component of the ladder, from the source to the load.
std::vector<Component> componentsOf(const Ladder& ladder);

} // namespace rf
