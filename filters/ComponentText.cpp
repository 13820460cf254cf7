#include "ComponentText.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace componenttext {

namespace {

// Decimals that keep `digits` significant digits of x.
int decimalsForDigits(double x, int digits)
{
    if (!(std::fabs(x) > 0) || !std::isfinite(x))
        return 0;
    return digits - 1 - int(std::floor(std::log10(std::fabs(x))));
}

} // namespace

QString shown(double value, double scale, int precision, int decimals, const QString& unit)
{
    const double x = value / scale;
    const int places = std::max(decimals, decimalsForDigits(x, 3));
    // Rounded to `precision` significant digits first; an integer part wider
    // than that goes to exponent form.
    if (std::fabs(x) >= std::pow(10.0, precision))
        return numtext::general(x) + unit;
    const int significant = decimalsForDigits(x, precision);
    const double rounded =
        significant >= 0 && significant < places ? std::round(x * std::pow(10.0, significant)) / std::pow(10.0, significant)
                                                 : x;
    return numtext::fixed(rounded, places) + unit;
}

QString exported(double value, double scale, int decimals, const QString& letter)
{
    const double x = value / scale;
    return numtext::fixed(x, std::max(decimals, decimalsForDigits(x, 4))) + letter;
}

long double StrToValue(const QString& text)
{
    static const std::pair<QChar, long double> kLetters[] = {
        {u'M', 1e6L}, {u'K', 1e3L}, {u'm', 1e-3L}, {u'u', 1e-6L}, {u'n', 1e-9L}, {u'p', 1e-12L}};
    for (const auto& [letter, multiplier] : kLetters) {
        const qsizetype at = text.indexOf(letter);
        if (at >= 0)
            return numtext::toDouble(text.left(at)) * multiplier;
    }
    return numtext::toDouble(text);
}

} // namespace componenttext
