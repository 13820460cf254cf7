// The simulator templates that ship with the program: each is what the
// designer's circuit description makes, and its drawing connects the same
// components to the same nodes as the netlist of that description.
#include "BandPassMath.h"
#include "EllipticMath.h"
#include "LowPassMath.h"
#include "SpiceNetlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Point = std::pair<int, int>;
using Nets = std::multiset<std::set<std::string>>; // each node as the components that touch it

class Points {
public:
    Point find(Point p)
    {
        auto it = parent_.find(p);
        if (it == parent_.end() || it->second == p)
            return p;
        return parent_[p] = find(it->second);
    }
    void join(Point a, Point b) { parent_[find(a)] = find(b); }

private:
    std::map<Point, Point> parent_;
};

// The pins of a symbol placed at (x, y), unrotated or turned by 90 degrees.
std::vector<Point> pins(const std::string& kind, int x, int y, bool turned)
{
    std::vector<Point> offsets;
    if (kind == "cap")
        offsets = {{16, 0}, {16, 64}};
    else if (kind == "voltage")
        offsets = {{0, 16}, {0, 96}};
    else
        offsets = {{16, 16}, {16, 96}};
    std::vector<Point> out;
    for (auto [dx, dy] : offsets)
        out.push_back(turned ? Point{x - dy, y + dx} : Point{x + dx, y + dy});
    return out;
}

Nets schematicNets(const std::string& text)
{
    Points points;
    std::vector<std::pair<std::string, std::vector<Point>>> symbols;
    std::map<Point, std::string> flags;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "WIRE") {
            int x1, y1, x2, y2;
            words >> x1 >> y1 >> x2 >> y2;
            points.join({x1, y1}, {x2, y2});
        } else if (what == "FLAG") {
            int x, y;
            std::string net;
            words >> x >> y >> net;
            flags[{x, y}] = net;
        } else if (what == "SYMBOL") {
            std::string kind, rotation;
            int x, y;
            words >> kind >> x >> y >> rotation;
            symbols.push_back({kind, pins(kind, x, y, rotation == "R90")});
        } else if (what == "SYMATTR") {
            std::string attr, value;
            words >> attr >> value;
            if (attr == "InstName")
                symbols.back().first = value;
        }
    }
    // Flags of the same name are one node.
    std::map<std::string, Point> named;
    for (const auto& [p, net] : flags)
        if (auto [it, fresh] = named.emplace(net, p); !fresh)
            points.join(p, it->second);
    std::map<Point, std::set<std::string>> nodes;
    for (const auto& [name, ps] : symbols)
        for (Point p : ps)
            nodes[points.find(p)].insert(name);
    Nets nets;
    for (const auto& [p, names] : nodes)
        nets.insert(names);
    return nets;
}

Nets netlistNets(const std::string& netlist)
{
    std::map<std::string, std::set<std::string>> nodes;
    std::istringstream in(netlist);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '*' || line[0] == '.')
            continue;
        std::istringstream words(line);
        std::string name, a, b;
        words >> name >> a >> b;
        nodes[a].insert(name);
        nodes[b].insert(name);
    }
    Nets nets;
    for (const auto& [node, names] : nodes)
        nets.insert(names);
    return nets;
}

std::string shipped(const std::string& name)
{
    std::ifstream in(std::string(RIGBENCH_SOURCE_DIR "/resources/data/") + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SimulatorTemplates, ShippedTemplatesDrawTheDesignersCircuits)
{
    const std::pair<const char*, filters::Circuit> designs[] = {
        {"PassiveLP.asc", lowpass::circuit({})},
        {"Elliptical.asc", elliptic::circuit({}, 50)},
        {"PassiveBP.asc", bandpass::circuit({}, 50)},
    };
    for (const auto& [file, circuit] : designs) {
        const std::string stop = std::string(file) == "PassiveBP.asc" ? "%STOP%" : "30Meg";
        const std::string text = filters::schematicTemplate(circuit, stop);
        EXPECT_EQ(shipped(file), text) << file << " is not what the circuit description makes";
        EXPECT_EQ(schematicNets(text), netlistNets(filters::spiceNetlist(circuit, "x", 1e6, 30e6))) << file;
        for (const auto& branch : circuit.branches)
            for (const auto& part : branch.parts)
                EXPECT_NE(text.find("SYMATTR Value %" + part.name + "%"), std::string::npos) << part.name;
        for (const char* placeholder : {"%IMP%", "%START%", "%NAME%"})
            EXPECT_NE(text.find(placeholder), std::string::npos) << file << " " << placeholder;
    }
    EXPECT_EQ(shipped("Elliptical.plt"), filters::plotSettings());
    EXPECT_EQ(shipped("PassiveBP.plt"), filters::plotSettings());
}

} // namespace
