#pragma once
// The calculator database's three tables as the Coaxial Cable, Wire AWG and
// RF Toroids panels read them: the keys for a panel's list, and one record
// by its key. Only this reader knows the tables' column names.
//
// The database opens at its first use (the first keys or record call), not
// at start-up. A database that cannot be opened, or lacks a table or column
// the records read, is reported once: that first call raises an RbError with
// the problem, which the caller's guarded handler shows in the standard error
// box. From then on the tables read as empty (no further boxes) until
// close(), after which the next use tries again.
#include "DataModule.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace calculatordb {

enum class Table { Coax, Wire, Cores };

// A stored figure: its text as the table holds it, which panels show as it
// is, and its value for arithmetic (read with a decimal point whatever the
// locale); no value when the text is empty or no number.
struct Figure {
    QString text;
    std::optional<long double> value;

    // The text followed by its unit as results show it (" pF/ft"); empty
    // when nothing is stored.
    QString textWith(const char* unit) const { return text.isEmpty() ? text : text + QString::fromUtf8(unit); }
};

// A row of CoaxTables.
struct CoaxCable {
    QString type;
    Figure impedance; // ohms
    QString dielectric; // its code: "PE", "FE", ...
    Figure capacitance; // pF per foot
    Figure outsideDiameter; // inches
    Figure loss150MHz; // dB per 100 ft at 150 MHz
    Figure loss400MHz; // dB per 100 ft at 400 MHz
    QString maximumVoltage; // with its unit: "3700 V"
    QString shield;
    Figure velocityFactor; // as the maker publishes it; empty when not published
    QString velocityFactorSource; // where the published figure comes from
};

// A row of WireTables: a copper gauge.
struct WireGauge {
    QString awg; // "0000" ... "40"
    Figure diameterInches;
    Figure diameterMm;
    Figure crossSectionMm2;
    Figure ohmsPer1000ft;
    Figure ohmsPerKm;
    Figure ampsChassisWiring; // ampacity as chassis wiring
    Figure ampsPowerTransmission; // ampacity for power transmission
    QString skinDepthFrequency; // with its unit: "... kHz"
    QString breakingForce; // with its units: "... lbf"
};

// A row of Cores: a toroid core.
struct ToroidCore {
    QString partNumber; // "T-50-2"
    Figure al; // nH per turn squared
    Figure outsideInches, outsideMm;
    Figure insideInches, insideMm;
    Figure heightInches, heightMm;
    QString frequencyRange; // the mix's application, as stored
};

// The key column of every row, in storage order.
QStringList keys(Table table);

// The first row whose key equals key (compared exactly); none when there is
// no such row or the tables read as empty.
std::optional<CoaxCable> coaxCable(const QString& type);
std::optional<WireGauge> wireGauge(const QString& awg);
std::optional<ToroidCore> toroidCore(const QString& partNumber);

// Opens the database file now, read-only, and checks that it holds every
// table and column the records read. Returns the problem, empty on success;
// after a problem the connection stays closed and the tables read as empty
// until close(). Without a path: the file the first use opens.
QString open();
QString open(const QString& path);

// Closes the connection and forgets that it was tried: the next use opens
// the database again. Called when a main window closes.
void close();

// The file the first use opens: datamodule::calculatorDatabasePath() unless
// another was chosen here (tests); an empty path chooses that one again.
// Takes effect at the next open.
void setDatabasePath(const QString& path);

} // namespace calculatordb
