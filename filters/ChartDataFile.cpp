#include "ChartDataFile.h"

#include "Errors.h"
#include "Folders.h"
#include "NumberText.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// numtext::general's text appended straight to the bytes: the same digits
// and rules, without its allocations and locale look-up for every number,
// which took most of the time of a 30,000-point plot.
void appendGeneral(QByteArray& out, double value, const QByteArray& separator)
{
    if (!std::isfinite(value)) {
        numtext::general(value); // raises the floating-point error
        return;
    }
    if (value == 0) {
        out += '0';
        return;
    }
    // 15 significant digits: one before the point and 14 after it.
    char buf[64];
    const char* const end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
    const char* p = buf;
    if (*p == '-') {
        out += '-';
        ++p;
    }
    const char* const e = std::find(p, end, 'e');
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    char digits[32];
    int n = 0;
    for (const char* c = p; c < e; ++c)
        if (*c != '.')
            digits[n++] = *c;
    while (n > 1 && digits[n - 1] == '0')
        --n;
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            out += '0';
            out += separator;
            out.append(qsizetype(-exponent - 1), '0');
            out.append(digits, n);
        } else if (n <= exponent + 1) {
            out.append(digits, n);
            out.append(qsizetype(exponent + 1 - n), '0');
        } else {
            out.append(digits, exponent + 1);
            out += separator;
            out.append(digits + exponent + 1, n - exponent - 1);
        }
    } else {
        out += digits[0];
        if (n > 1) {
            out += separator;
            out.append(digits + 1, n - 1);
        }
        out += 'E';
        out += QByteArray::number(exponent);
    }
}

} // namespace

QString chartDataFile()
{
    return folders::dataFolder() + QStringLiteral("chartdata.csv");
}

QByteArray chartDataText(const std::vector<QPointF>& points)
{
    const QByteArray separator = QString(numtext::decimalSeparator()).toLocal8Bit();
    QByteArray text;
    // About 30 characters a line; one allocation for the whole curve.
    text.reserve(qsizetype(points.size()) * 40);
    for (const QPointF& p : points) {
        appendGeneral(text, p.x(), separator);
        text += ',';
        appendGeneral(text, p.y(), separator);
        text += "\r\n";
    }
    return text;
}

void writeChartData(const QByteArray& bytes)
{
    const QString path = chartDataFile();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw RbError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()).toStdString());
}
