#pragma once
// An exported matching network run in ngspice: the input impedance it
// prints, (frequency in Hz, R + jX in ohms) for each analysis point. A
// single point is printed as "real(zin) = ..." and "imag(zin) = ..." lines,
// without its frequency (NaN here).
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

inline std::vector<std::pair<double, std::complex<double>>> simulatedInputImpedance(const std::string& netlist)
{
    const auto file =
        std::filesystem::temp_directory_path() / ("rigbench-match-" + std::to_string(::getpid()) + ".cir");
    std::ofstream(file) << netlist;
    const std::string command = "ngspice -b " + file.string() + " 2>/dev/null";
    std::vector<std::pair<double, std::complex<double>>> points;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char line[512];
        double re = 0;
        while (std::fgets(line, sizeof line, pipe)) {
            const std::string text(line);
            if (text.rfind("real(zin) = ", 0) == 0)
                re = std::stod(text.substr(12));
            if (text.rfind("imag(zin) = ", 0) == 0)
                points.emplace_back(std::numeric_limits<double>::quiet_NaN(),
                                    std::complex<double>(re, std::stod(text.substr(12))));
            std::istringstream in(line);
            int index = 0;
            double f = 0, r = 0, x = 0;
            if (line[0] >= '0' && line[0] <= '9' && (in >> index >> f >> r >> x))
                points.emplace_back(f, std::complex<double>(r, x));
        }
        ::pclose(pipe);
    }
    std::filesystem::remove(file);
    return points;
}
