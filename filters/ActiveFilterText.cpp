#include "ActiveFilterText.h"

#include "ActiveFilterDesign.h"
#include "NumberText.h"
#include "Units.h"

#include <cmath>

namespace activefiltertext {

namespace {

QString shown(double value, const activefilter::ShownUnit& unit)
{
    return numtext::significant(value / unit.size, 2) + u' ' + QString::fromUtf8(unit.symbol);
}

} // namespace

QString shownCapacitor(double farads)
{
    return shown(farads, activefilter::shownCapacitorUnit(farads));
}

QString shownResistor(double ohms)
{
    return shown(ohms, activefilter::shownResistorUnit(ohms));
}

// The schematic is read by the simulator: a point, whatever the user's
// locale, and only the letters p, n, u and K, which it reads as it should
// (its "M" would be milli).
QString exportedCapacitor(double farads)
{
    if (farads <= 1e-10)
        return numtext::fixedPoint(farads / units::kPicofarad, 2) + u'p';
    if (farads <= 1e-7)
        return numtext::fixedPoint(farads / units::kNanofarad, 2) + u'n';
    return numtext::fixedPoint(farads / units::kMicrofarad, 2) + u'u';
}

QString exportedResistor(double ohms)
{
    if (ohms < 1000)
        return numtext::fixedPoint(std::trunc(ohms), 0);
    return numtext::fixedPoint(ohms * 0.001, 1) + QStringLiteral("K");
}

} // namespace activefiltertext
