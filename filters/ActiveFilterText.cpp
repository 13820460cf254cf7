#include "ActiveFilterText.h"

#include "NumberText.h"
#include "Units.h"

#include <cmath>

namespace activefiltertext {

namespace {

// The boundaries (written as the literals the values are typed as) belong to
// the smaller unit: 100 pF stays "100.00 pF".
struct Scale {
    double unit;
    const char* shown;
    const char* letter;
};

Scale capacitorScale(double farads)
{
    if (farads <= 1e-10)
        return {units::kPicofarad, " pF", "p"};
    if (farads <= 1e-7)
        return {units::kNanofarad, " nF", "n"};
    return {units::kMicrofarad, " uF", "u"};
}

} // namespace

QString shownCapacitor(double farads)
{
    const Scale s = capacitorScale(farads);
    return numtext::fixed(farads / s.unit, 2) + QString::fromLatin1(s.shown);
}

QString shownResistor(double ohms)
{
    if (ohms < 1000)
        return numtext::fixed(ohms, 2) + QStringLiteral(" \u03A9");
    return numtext::fixed(ohms / 1000, 2) + QStringLiteral(" K\u03A9");
}

QString exportedCapacitor(double farads)
{
    const Scale s = capacitorScale(farads);
    return numtext::fixed(farads / s.unit, 2) + QString::fromLatin1(s.letter);
}

QString exportedResistor(double ohms)
{
    if (ohms < 1000)
        return numtext::fixed(std::trunc(ohms), 0);
    return numtext::fixed(ohms * 0.001, 1) + QStringLiteral("K");
}

} // namespace activefiltertext
