#include "SpiceNetlist.h"

#include "ExactText.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

namespace rf {

std::string analysisLine(const FrequencyGrid& grid)
{
    // The ends to the last digit: a stop rounded below the grid's last
    // point would make the simulator spread its steps over a shorter span.
    if (grid.logarithmic) {
        const int perDecade = int(std::lround((grid.points - 1) / std::log10(grid.stopHz / grid.startHz)));
        // A hair beyond the last point, so that the simulator's stepping
        // does not stop one short of it.
        return ".ac dec " + std::to_string(perDecade) + " " + exactText(grid.startHz) + " "
               + exactText(grid.stopHz * (1 + 1e-9));
    }
    return ".ac lin " + std::to_string(grid.points) + " " + exactText(grid.startHz) + " " + exactText(grid.stopHz);
}

namespace {

// A part's loss as the simulator's resistor of the same value at every
// frequency of an AC analysis ("hertz"): in series with an inductor wL/Q,
// across a capacitor Q/(wC).
std::string lossResistance(const Component& c)
{
    const std::string twoPiF = "6.283185307179586*hertz";
    if (c.part == Part::Inductor)
        return "R='" + twoPiF + "*" + exactText(c.value) + "/" + exactText(c.q) + "'";
    return "R='" + exactText(c.q) + "/(" + twoPiF + "*" + exactText(c.value) + ")'";
}

// Nodes are numbered as they are made from 0, the source's side ("in"); the
// last node of the signal path is the output and is named so ("out") once
// it is known.
class Netlist {
public:
    // Nodes named for what they are: ground, the source's, the one the
    // current is sensed at, the load's reactance.
    static constexpr int kGround = -1, kSource = -2, kSense = -3, kLoadReactance = -4;

    // The circuit's branches from node 0; returns the last node.
    int branches(const Circuit& circuit)
    {
        int node = 0;
        for (const Branch& b : circuit.branches) {
            const bool series = b.placement == Placement::Series;
            const int to = series ? ++made_ : kGround;
            if (b.joint == Joint::InSeries) {
                int a = node;
                for (std::size_t i = 0; i < b.parts.size(); ++i) {
                    const int z = i + 1 == b.parts.size() ? to : ++made_;
                    part(b.parts[i], a, z);
                    a = z;
                }
            } else if (b.joint == Joint::SeriesAcrossParallel) {
                const int inner = ++made_;
                part(b.parts[0], node, inner);
                part(b.parts[1], inner, to);
                part(b.parts[2], node, to);
                part(b.parts[3], node, to);
            } else {
                for (const Component& c : b.parts)
                    part(c, node, to);
            }
            if (series)
                node = to;
        }
        output_ = node;
        return node;
    }

    // An element and its nodes, in the order SPICE lists them.
    void element(const std::string& name, std::vector<int> nodes, const std::string& value)
    {
        elements_.push_back({name, std::move(nodes), value});
    }

    std::string nameOf(int n) const
    {
        switch (n) {
        case kGround:
            return "0";
        case kSource:
            return "src";
        case kSense:
            return "sense";
        case kLoadReactance:
            return "xload";
        }
        if (n == 0)
            return "in";
        return n == output_ ? "out" : "n" + std::to_string(n);
    }

    std::string text() const
    {
        std::string s;
        for (const Element& e : elements_) {
            s += e.name;
            for (int n : e.nodes)
                s += " " + nameOf(n);
            s += " " + e.value + "\n";
        }
        return s;
    }

private:
    struct Element {
        std::string name;
        std::vector<int> nodes;
        std::string value;
    };

    void part(const Component& c, int a, int b)
    {
        if (c.part == Part::Line) {
            const double delay = c.value / 360 / c.lineHz;
            element("T" + c.name, {a, kGround, b, kGround}, "Z0=" + exactText(c.lineZ0) + " TD=" + exactText(delay));
            return;
        }
        if (c.q > 0 && c.part == Part::Inductor) {
            const int inner = ++made_;
            element(c.name, {a, inner}, exactText(c.value));
            element("RQ" + c.name, {inner, b}, lossResistance(c));
            return;
        }
        element(c.name, {a, b}, exactText(c.value));
        if (c.q > 0 && c.part == Part::Capacitor)
            element("RQ" + c.name, {a, b}, lossResistance(c));
    }

    int made_ = 0;
    int output_ = 0;
    std::vector<Element> elements_;
};

} // namespace

std::string spiceNetlist(const Circuit& circuit, const std::string& title, const FrequencyGrid& grid)
{
    Netlist net;
    constexpr int kSource = Netlist::kSource, kSense = Netlist::kSense, kLoadReactance = Netlist::kLoadReactance;
    const std::string r = exactText(circuit.impedance);
    if (!circuit.load) {
        // Twice the load's share, so that vdb(out) is the transducer gain:
        // 0 dB in a lossless matched pass band whatever the two resistances.
        net.element("V1", {kSource, Netlist::kGround},
                    "AC " + exactText(2 * std::sqrt(circuit.loadOhms() / circuit.impedance)));
        net.element("RS", {kSource, 0}, r);
    } else {
        // A zero-volt source in series with the input measures the current
        // the network draws.
        net.element("V1", {kSource, Netlist::kGround}, "DC 0 AC 1");
        net.element("RS", {kSource, kSense}, r);
        net.element("VSENSE", {kSense, 0}, "DC 0");
    }
    const int last = net.branches(circuit);
    if (!circuit.load) {
        net.element("RL", {last, Netlist::kGround}, exactText(circuit.loadOhms()));
    } else if (const Load& load = *circuit.load; load.x == 0) {
        net.element("RLOAD", {last, Netlist::kGround}, exactText(load.r));
    } else {
        // The load's reactance at its frequency, made as Load::at makes it.
        const double w = 2 * std::numbers::pi * load.atHz;
        net.element("RLOAD", {last, kLoadReactance}, exactText(load.r));
        if (load.x > 0)
            net.element("LLOAD", {kLoadReactance, Netlist::kGround}, exactText(load.x / w));
        else
            net.element("CLOAD", {kLoadReactance, Netlist::kGround}, exactText(-1 / (w * load.x)));
    }
    std::ostringstream out;
    out << "* " << title << "\n" << net.text() << analysisLine(grid) << "\n";
    if (!circuit.load)
        out << ".print ac vdb(" << net.nameOf(last) << ")\n";
    else
        out << ".control\nrun\nlet zin = v(in) / i(vsense)\nprint real(zin) imag(zin)\n.endc\n";
    out << ".end\n";
    return out.str();
}

} // namespace rf
