#pragma once
// A designed network as one description: its parts, named as the design
// names them, placed from the source to the load, and its terminations. A
// filter is a two-port between two equal resistances; a matching network
// is a one-port, its far end a complex load. The response, the Smith path,
// the value labels, the schematic, the SPICE netlist and the Touchstone
// file are all read from it, so they always describe the same circuit.
// Values are SI (farads, henries, ohms).
#include "Reflection.h"

#include <optional>
#include <string>
#include <vector>

namespace rf {

enum class Part { Capacitor, Inductor, Resistor, Line };

struct Component {
    Part part;
    std::string name; // "C1", "L2": the designer's name, also its label and its SPICE name
    // The value it is built with: F, H or ohms; a line's electrical length
    // in degrees at lineHz.
    double value = 0;
    // Unloaded Q at every frequency; 0 is a lossless part. An inductor's loss
    // is a series resistance wL/Q, a capacitor's a parallel conductance wC/Q.
    double q = 0;
    // The value designed, where the built one was snapped to a series; 0
    // where the two are the same.
    double designed = 0;
    // The part's tolerance as a fraction (0.05 for 5 %); 0 where none is given.
    double tolerance = 0;
    double lineZ0 = 0; // a line's characteristic impedance, ohms
    double lineHz = 0; // the frequency a line's length is given at

    double designedValue() const { return designed != 0 ? designed : value; }
};

enum class Placement {
    Series, // in the signal path; a line is always here
    Shunt,  // from the signal path to ground
};

enum class Joint {
    Single,   // one component
    InSeries, // two components one after the other: a series resonator
    Parallel, // two components side by side: a parallel resonator
    // Four components: parts 0 and 1 one after the other, and that pair
    // side by side with parts 2 and 3, which are side by side themselves.
    // A series L-C across a parallel L-C: what a trap (L || C) in a series
    // arm becomes under the band-pass or band-stop transformation. Each pair
    // lists its inductor first. Only ever a series arm.
    SeriesAcrossParallel,
};

struct Branch {
    Placement placement;
    Joint joint;
    std::vector<Component> parts;
};

// The far end of a one-port: a resistance with a reactance given at one
// frequency and made by an inductor (X > 0) or a capacitor (X < 0), so it
// follows the frequency as a real load would.
struct Load {
    double r = 0;       // ohms
    double x = 0;       // ohms at atHz
    double atHz = 0;
    Complex at(double hz) const;
};

struct Circuit {
    // The source's resistance, ohms; a two-port's load is the same unless
    // loadResistance says otherwise.
    double impedance = 50;
    std::vector<Branch> branches; // from the source to the load
    // A one-port ends in this load instead.
    std::optional<Load> load = std::nullopt;
    // A two-port's load resistance where it differs from the source's, ohms;
    // 0 where the two are equal.
    double loadResistance = 0;

    double loadOhms() const { return loadResistance > 0 ? loadResistance : impedance; }
};

// A branch of one part.
Branch single(Placement placement, Part part, const std::string& name, double value, double q = 0);
// A transmission-line section of lineZ0 ohms, degreesAtHz long at atHz.
Branch line(const std::string& name, double lineZ0, double degreesAtHz, double atHz);

// The same circuit with every inductor given inductorQ and every capacitor
// capacitorQ (0 for lossless).
Circuit withQ(Circuit circuit, double inductorQ, double capacitorQ);

// Every component of the circuit, from the source to the load.
std::vector<Component> componentsOf(const Circuit& circuit);

} // namespace rf
