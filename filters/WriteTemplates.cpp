// Writes the simulator templates the designers export with, from the same
// circuit descriptions their sweeps and netlists use:
//   rigbench_filter_templates <folder>
// The templates are kept in resources/data; a test checks that they are what
// this writes.
#include "BandPassMath.h"
#include "EllipticMath.h"
#include "LowPassMath.h"
#include "SchematicTemplate.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: rigbench_filter_templates <folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
    };
    write("PassiveLP.asc", filters::schematicTemplate(lowpass::circuit({})));
    write("Elliptical.asc", filters::schematicTemplate(elliptic::circuit({}, 50)));
    write("PassiveBP.asc", filters::schematicTemplate(bandpass::circuit({}, 50)));
    write("Elliptical.plt", filters::plotSettings());
    write("PassiveBP.plt", filters::plotSettings());
    return 0;
}
