#include "ComponentText.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace componenttext {

using numtext::decimalsForDigits;

QString shown(double value, double scale, int precision, int decimals, const QString& unit)
{
    const double x = value / scale;
    // An integer part wider than `precision` digits is rounded to that many
    // significant digits, with no decimals.
    if (std::fabs(x) >= std::pow(10.0, precision))
        return numtext::rounded(x, precision) + unit;
    const int places = std::max(decimals, decimalsForDigits(x, 3));
    const int significant = decimalsForDigits(x, precision);
    const double rounded =
        significant >= 0 && significant < places ? std::round(x * std::pow(10.0, significant)) / std::pow(10.0, significant)
                                                 : x;
    return numtext::fixed(rounded, places) + unit;
}

QString exported(double value, double scale, int decimals, const QString& letter)
{
    const double x = value / scale;
    // Read by the simulator, which takes only a point.
    return numtext::fixedPoint(x, std::max(decimals, decimalsForDigits(x, 4))) + letter;
}

long double StrToValue(const QString& text, long double unit)
{
    static const std::pair<QChar, long double> kLetters[] = {{u'M', 1e6L},    {u'K', 1e3L},    {u'k', 1e3L},
                                                             {u'm', 1e-3L},   {u'u', 1e-6L},   {u'\u00B5', 1e-6L},
                                                             {u'\u03BC', 1e-6L}, {u'n', 1e-9L}, {u'p', 1e-12L}};
    qsizetype first = -1;
    long double multiplier = unit;
    for (const auto& [letter, scale] : kLetters) {
        const qsizetype at = text.indexOf(letter);
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            multiplier = scale;
        }
    }
    return numtext::toDouble(first < 0 ? text : text.left(first)) * multiplier;
}

} // namespace componenttext
