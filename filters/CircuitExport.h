#pragma once
// "Export": the designed circuit written for the circuit simulator into its
// folder under a name the user types: the schematic from its template with
// the placeholders replaced, the plot settings, and a plain SPICE netlist of
// the same circuit beside them; then the schematic is opened.
#include "LadderCircuit.h"
#include "ResponseSweep.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

struct CircuitExport {
    QString schematicTemplate; // "PassiveLP.asc"
    QString plotTemplate;      // "Elliptical.plt"
    std::vector<std::pair<QString, QString>> replacements; // applied in order
    filters::Circuit circuit;  // with the design's values, for the netlist
    QString title;             // the netlist's title line
    double startHz = filters::kSweepStartHz;
    double stopHz = filters::kSweepStopHz;
};

// Nothing is written when the dialog is cancelled or left empty, or when the
// name would reach outside the simulator's folder. Failures to read a
// template or write a file raise RbError with the file's name.
void ExportCircuit(const CircuitExport& job);

// The same for a circuit that is no ladder: the netlist is written as given
// and job.circuit is not used.
void ExportCircuit(const CircuitExport& job, const std::string& netlist);
