#pragma once
// The plotted curve as text for other programs: DataFolder + "chartdata.csv",
// one "x,y" line a point in curve order (general number format, the user's
// decimal separator), CR LF after every line, written anew each plot.
#include <QByteArray>
#include <QPointF>
#include <QString>

#include <vector>

QString chartDataFile();

// The file's bytes, in the system's 8-bit code page. Safe on any thread.
QByteArray chartDataText(const std::vector<QPointF>& points);

// Replaces the file with the text; raises RbError "Cannot create file ..."
// when it cannot be written.
void writeChartData(const QByteArray& text);
