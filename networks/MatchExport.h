#pragma once
// The one export of every matching design: its circuit as "<name>.cir" (an
// ngspice netlist printing the input impedance) and "<name>.s1p" (that
// input's reflection) over the band its Smith chart shows, in the Documents
// folder, under the title line "<name>: <title>".
#include "Circuit.h"

#include <QString>

namespace matchexport {

// What the export says while there is no design to export.
QString nothingYet();

// "25 - j40 ohms", numbers with a point: a load in a title line.
QString impedanceText(double r, double x);

// Asks the name, writes both files at designHz and says where they went;
// nothing when the name is cancelled or refused, or replacing is declined.
// title: the rest of the title line, numbers with a point whatever the
// locale: other programs read it.
void save(const rf::Circuit& circuit, double designHz, const QString& title);

} // namespace matchexport
