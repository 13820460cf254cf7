#include "ActiveFilterText.h"

#include "ActiveFilterDesign.h"
#include "NumberText.h"
#include "Units.h"

#include <cmath>

namespace activefiltertext {

namespace {

const char* capacitorLetter(double unit)
{
    if (unit == units::kPicofarad)
        return "p";
    if (unit == units::kNanofarad)
        return "n";
    return "u";
}

} // namespace

QString shownCapacitor(double farads)
{
    const double unit = activefilter::shownCapacitorUnit(farads);
    return numtext::significant(farads / unit, 2) + u' ' + QString::fromLatin1(capacitorLetter(unit))
           + QStringLiteral("F");
}

QString shownResistor(double ohms)
{
    const double unit = activefilter::shownResistorUnit(ohms);
    return numtext::significant(ohms / unit, 2) + (unit == 1 ? QStringLiteral(" \u03A9") : QStringLiteral(" K\u03A9"));
}

// The schematic is read by the simulator: a point, whatever the user's locale.
QString exportedCapacitor(double farads)
{
    const double unit = activefilter::shownCapacitorUnit(farads);
    return numtext::fixedPoint(farads / unit, 2) + QString::fromLatin1(capacitorLetter(unit));
}

QString exportedResistor(double ohms)
{
    if (ohms < 1000)
        return numtext::fixedPoint(std::trunc(ohms), 0);
    return numtext::fixedPoint(ohms * 0.001, 1) + QStringLiteral("K");
}

} // namespace activefiltertext
