#include "NumberText.h"

#include "Errors.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace numtext {

namespace {

std::optional<QLocale>& installedLocale()
{
    static std::optional<QLocale> loc;
    return loc;
}

// Accepts the grammar of the locale conversion and returns the text with a
// '.' separator for from_chars, or nothing when the text is not a number.
std::optional<std::string> canonical(const QString& text, QChar separator)
{
    const QString t = text.trimmed();
    std::string out;
    out.reserve(size_t(t.size()));
    int i = 0;
    const int n = int(t.size());
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        if (t[i] == u'-')
            out += '-';
        ++i;
    }
    int digits = 0;
    bool separatorSeen = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            out += char(c.unicode());
            ++digits;
        } else if (c == separator && !separatorSeen) {
            out += '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        out += 'e';
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) {
            out += char(t[i].unicode());
            ++i;
        }
        int expDigits = 0;
        for (; i < n && t[i] >= u'0' && t[i] <= u'9'; ++i, ++expDigits)
            out += char(t[i].unicode());
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return out;
}

// Exponents beyond what any long double holds would make from_chars report
// out_of_range without telling overflow from underflow; long double's wide
// range lets us tell them apart by magnitude instead.
bool parseLong(const QString& text, long double& value, QChar separator)
{
    const auto c = canonical(text, separator);
    if (!c)
        return false;
    long double v = 0;
    const auto [ptr, ec] = std::from_chars(c->data(), c->data() + c->size(), v);
    if (ptr != c->data() + c->size())
        return false;
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not a number.
        const auto e = c->find('e');
        if (e == std::string::npos || c->find('-', e) == std::string::npos)
            return false;
        v = 0;
    } else if (ec != std::errc()) {
        return false;
    }
    value = v;
    return true;
}

QString withSeparator(std::string s, QChar sep)
{
    QString out = QString::fromLatin1(s.data(), qsizetype(s.size()));
    if (sep != u'.')
        out.replace(u'.', sep);
    return out;
}

[[noreturn]] void raiseNonFinite(double value)
{
    if (std::isnan(value))
        throw RbError("Invalid floating point operation");
    throw RbError("Floating point overflow");
}

} // namespace

QLocale locale()
{
    return installedLocale() ? *installedLocale() : QLocale::system();
}

void setLocale(const QLocale& locale)
{
    installedLocale() = locale;
}

QChar decimalSeparator()
{
    const QString dp = locale().decimalPoint();
    return dp.isEmpty() ? QChar(u'.') : dp.front();
}

namespace {

// The general format with a point into buf (at least 32 characters), with
// no allocation: a 30,000-point curve is written through here. Returns the
// length.
int generalChars(double value, char* buf)
{
    if (!std::isfinite(value))
        raiseNonFinite(value);
    if (value == 0) {
        buf[0] = '0';
        return 1;
    }
    // 15 significant digits: one before the point and 14 after it.
    char sci[40];
    const char* const end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14).ptr;
    const char* p = sci;
    int n = 0;
    if (*p == '-') {
        buf[n++] = '-';
        ++p;
    }
    const char* const e = std::find(p, end, 'e');
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    char digits[20];
    int count = 0;
    for (const char* c = p; c < e; ++c)
        if (*c != '.')
            digits[count++] = *c;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    const auto put = [&](const char* from, int length) {
        std::memcpy(buf + n, from, size_t(length));
        n += length;
    };
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            put("0.", 2);
            for (int i = 0; i < -exponent - 1; ++i)
                buf[n++] = '0';
            put(digits, count);
        } else if (count <= exponent + 1) {
            put(digits, count);
            for (int i = count; i < exponent + 1; ++i)
                buf[n++] = '0';
        } else {
            put(digits, exponent + 1);
            buf[n++] = '.';
            put(digits + exponent + 1, count - exponent - 1);
        }
    } else {
        buf[n++] = digits[0];
        if (count > 1) {
            buf[n++] = '.';
            put(digits + 1, count - 1);
        }
        buf[n++] = 'E';
        n = int(std::to_chars(buf + n, buf + n + 8, exponent).ptr - buf);
    }
    return n;
}

std::string generalDigits(double value)
{
    char buf[40];
    return std::string(buf, size_t(generalChars(value, buf)));
}

std::string fixedDigits(double value, int decimals)
{
    if (!std::isfinite(value))
        raiseNonFinite(value);
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}

} // namespace

QString general(double value)
{
    return withSeparator(generalDigits(value), decimalSeparator());
}

QString fixed(double value, int decimals)
{
    return withSeparator(fixedDigits(value, decimals), decimalSeparator());
}

QString generalPoint(double value)
{
    return withSeparator(generalDigits(value), u'.');
}

void appendGeneralPoint(QByteArray& out, double value)
{
    char buf[40];
    out.append(buf, generalChars(value, buf));
}

QString fixedPoint(double value, int decimals)
{
    return withSeparator(fixedDigits(value, decimals), u'.');
}

int decimalsForDigits(double value, int digits)
{
    if (!(std::fabs(value) > 0) || !std::isfinite(value))
        return 0;
    return digits - 1 - int(std::floor(std::log10(std::fabs(value))));
}

QString rounded(double value, int digits)
{
    if (!std::isfinite(value) || value == 0)
        return general(value);
    const int places = decimalsForDigits(value, digits);
    const double scale = std::pow(10.0, std::abs(places));
    return general(places >= 0 ? std::round(value * scale) / scale : std::round(value / scale) * scale);
}

QString significant(double value, int decimals, int digits)
{
    return fixed(value, std::max(decimals, decimalsForDigits(value, digits)));
}

bool tryToExtended(const QString& text, long double& value)
{
    long double v = 0;
    if (!parseLong(text, v, decimalSeparator()) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool tryToExtendedPoint(const QString& text, long double& value)
{
    long double v = 0;
    if (!parseLong(text, v, u'.') || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool tryToDouble(const QString& text, double& value)
{
    long double v = 0;
    if (!parseLong(text, v, decimalSeparator()) || std::fabs(v) > DBL_MAX)
        return false;
    value = double(v);
    return true;
}

double toDouble(const QString& text)
{
    double v = 0;
    if (!tryToDouble(text, v))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    return v;
}

QString withUnit(double value, int decimals, const QString& unit)
{
    return fixed(value, decimals) + unit;
}

} // namespace numtext
