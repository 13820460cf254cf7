#pragma once
// "Export": the designed circuit written for the circuit simulator into its
// folder under a name the user types: the schematic from its template with
// the placeholders replaced, the plot settings, and a plain SPICE netlist of
// the same circuit beside them; then the schematic is opened.

#include <QString>

#include <string>
#include <utility>
#include <vector>

struct CircuitExport {
    QString schematicTemplate; // "PassiveLP.asc"
    QString plotTemplate;      // "Elliptical.plt"
    std::vector<std::pair<QString, QString>> replacements; // applied in order
    std::string netlist;       // the same circuit as a SPICE netlist, written as <name>.cir
    QString folder;            // the simulator's folder, ending with a slash
};

// Nothing is written when the dialog is cancelled, when the name is blank
// (it is said so) or when it would reach outside the simulator's folder. An
// extension typed with the name (".asc", ".cir", ".plt") is dropped. Failures to read a
// template or write a file raise RbError with the file's name.
void ExportCircuit(const CircuitExport& job);
