#pragma once
// The plotted curve as text for other programs: DataFolder + "chartdata.csv",
// one "x,y" line a point in curve order (general number format, always a
// point as the decimal separator, so the comma only ever parts the columns),
// CR LF after every line, written anew each plot.
#include <QByteArray>
#include <QPointF>
#include <QString>

#include <vector>

QString chartDataFile();

// The file's bytes (plain ASCII). Safe on any thread. A non-finite number
// raises the floating-point error it stands for.
QByteArray chartDataText(const std::vector<QPointF>& points);

// Replaces the file with the text; raises RbError "Cannot create file ..."
// when it cannot be written.
void writeChartData(const QByteArray& bytes);
