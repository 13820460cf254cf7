#pragma once
// The wire-antenna tables as the user reads, saves and prints them: lines of
// a monospaced text with the user's decimal separator.
#include "WireAntennaMath.h"

#include <QString>
#include <QStringList>

namespace wireantenna {

// The vertical-antenna table over the bands: the title, an empty line, and
// one row a band, under a column header of the frequency offsets its
// columns step by (a header wherever the step changes).
QStringList verticalTable(const AntennaType& antenna, const Unit& unit);

// The sweep table: a heading with the band edges, the column header, one row
// a frequency.
QStringList sweepTable(const AntennaType& antenna, const Unit& unit, long double lower, long double upper,
                       const std::vector<SweepRow>& rows);

} // namespace wireantenna
