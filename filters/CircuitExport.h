#pragma once
// "Export": the designed circuit written for the circuit simulator into its
// folder under a name the user types: the schematic from its template with
// the placeholders replaced, the plot settings, and a plain SPICE netlist of
// the same circuit beside them, with its Touchstone file where there is one;
// then the schematic is opened.

#include <QByteArray>
#include <QString>

#include <string>
#include <utility>
#include <vector>

struct CircuitExport {
    QString schematicTemplate; // "PassiveLP.asc"
    QString plotTemplate;      // "Elliptical.plt"
    // The two templates' texts themselves, where they are made for the
    // design instead of read from the shipped files.
    QByteArray schematicText;
    QByteArray plotText;
    std::vector<std::pair<QString, QString>> replacements; // applied in order, to both templates
    std::string netlist;       // the same circuit as a SPICE netlist, written as <name>.cir
    QString folder;            // the simulator's folder, ending with a slash
    std::string touchstone;    // the built filter's S-parameters, written as <name>.s2p when given
};

// Nothing is written when the dialog is cancelled, when the name is blank
// (it is said so) or when it would reach outside the simulator's folder. An
// extension typed with the name (".asc", ".cir", ".plt", ".s2p") is dropped. The files are
// written together (fileexport::writeAll): the user is asked before any is replaced, and a
// failure leaves the earlier files as they were. Failures to read a template or write a file
// raise RbError with the file's name.
void ExportCircuit(const CircuitExport& job);
