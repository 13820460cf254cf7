#pragma once
// What the filter arithmetic tests share: a SPICE netlist simulated by
// ngspice, and the standard capacitor values that ship with the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// (frequency in Hz, output in dB) as ngspice prints them for ".print ac vdb(out)".
inline std::vector<std::pair<double, double>> simulate(const std::string& netlist)
{
    const auto file = std::filesystem::temp_directory_path() / ("rigbench-netlist-" + std::to_string(::getpid()) + ".cir");
    std::ofstream(file) << netlist;
    const std::string command = "ngspice -b " + file.string() + " 2>/dev/null";
    std::vector<std::pair<double, double>> points;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, pipe)) {
            std::istringstream in(line);
            int index = 0;
            double f = 0, db = 0;
            if (line[0] >= '0' && line[0] <= '9' && (in >> index >> f >> db))
                points.emplace_back(f, db);
        }
        ::pclose(pipe);
    }
    std::filesystem::remove(file);
    return points;
}

inline std::vector<long double> shippedStandardValues()
{
    std::vector<long double> values;
    std::ifstream in(RIGBENCH_SOURCE_DIR "/resources/data/scv.csv");
    for (long double v; in >> v;)
        values.push_back(v);
    return values;
}
