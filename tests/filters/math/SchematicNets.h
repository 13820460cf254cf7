#pragma once
// A simulator schematic and a SPICE netlist reduced to the same thing: each
// node as the set of components that touch it, so a drawing can be compared
// with the netlist it stands for whatever the node names and coordinates.
//
// Symbol pins, unrotated at (x, y): res and ind (x+16, y+16), (x+16, y+96);
// cap (x+16, y), (x+16, y+64); voltage (x, y+16), (x, y+96); the ideal
// opamp (x-32, y+80) non-inverting input, (x-32, y+48) inverting input,
// (x+32, y+64) output. R90 turns an offset (dx, dy) into (-dy, dx).
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace schematicnets {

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

inline bool isOpamp(const std::string& kind)
{
    return kind.size() >= 5 && kind.compare(kind.size() - 5, 5, "opamp") == 0;
}

// The pins of a symbol placed at (x, y), unrotated or turned by 90 degrees.
inline std::vector<Point> pins(const std::string& kind, int x, int y, bool turned)
{
    std::vector<Point> offsets;
    if (kind == "cap")
        offsets = {{16, 0}, {16, 64}};
    else if (kind == "voltage")
        offsets = {{0, 16}, {0, 96}};
    else if (isOpamp(kind))
        offsets = {{-32, 80}, {-32, 48}, {32, 64}};
    else
        offsets = {{16, 16}, {16, 96}};
    std::vector<Point> out;
    for (auto [dx, dy] : offsets)
        out.push_back(turned ? Point{x - dy, y + dx} : Point{x + dx, y + dy});
    return out;
}

inline Nets schematicNets(const std::string& text)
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

// Two-terminal elements and subcircuit calls (X name, nodes, subcircuit);
// the bodies of subcircuit definitions are not part of the circuit.
inline Nets netlistNets(const std::string& netlist)
{
    std::map<std::string, std::set<std::string>> nodes;
    std::istringstream in(netlist);
    bool inDefinition = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(".subckt", 0) == 0)
            inDefinition = true;
        if (line.rfind(".ends", 0) == 0) {
            inDefinition = false;
            continue;
        }
        if (inDefinition || line.empty() || line[0] == '*' || line[0] == '.')
            continue;
        std::istringstream words(line);
        std::string name;
        std::vector<std::string> rest;
        words >> name;
        for (std::string w; words >> w;)
            rest.push_back(w);
        if (name[0] == 'X' || name[0] == 'x') {
            for (std::size_t i = 0; i + 1 < rest.size(); ++i)
                nodes[rest[i]].insert(name);
        } else if (rest.size() >= 2) {
            nodes[rest[0]].insert(name);
            nodes[rest[1]].insert(name);
        }
    }
    Nets nets;
    for (const auto& [node, names] : nodes)
        nets.insert(names);
    return nets;
}

inline std::string shippedData(const std::string& name)
{
    std::ifstream in(std::string(RIGBENCH_SOURCE_DIR "/resources/data/") + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace schematicnets
