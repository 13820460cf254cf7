#include "DateTime.h"

#include "NumberText.h"

#include <QTimeZone>
#include <cmath>

namespace datetime {

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

QChar separatorIn(const QString& localeFormat, QChar fallback)
{
    for (QChar c : localeFormat)
        if (!c.isLetter() && !c.isSpace())
            return c;
    return fallback;
}

} // namespace

TDateTime fromQDateTime(const QDateTime& dt)
{
    const qint64 days = kEpoch.daysTo(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / kMsPerDay;
    return double(days) + frac;
}

QDateTime toQDateTime(TDateTime value, Qt::TimeSpec zone)
{
    // Round to the millisecond first so 0.99999999 of a day does not fall a
    // millisecond short of midnight.
    const qint64 totalMs = qint64(std::llround(value * kMsPerDay));
    qint64 days = totalMs / qint64(kMsPerDay);
    qint64 ms = totalMs % qint64(kMsPerDay);
    if (ms < 0) {
        ms += qint64(kMsPerDay);
        --days;
    }
    return QDateTime(kEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms)), zone);
}

TDateTime encode(int year, int month, int day, int hour, int minute, int second, int msec)
{
    return fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC));
}

QString format(const QString& pattern, TDateTime value)
{
    const QDateTime dt = toQDateTime(value, Qt::UTC);
    const QLocale loc = numtext::locale();
    const QChar dateSep = separatorIn(loc.dateFormat(QLocale::ShortFormat), u'/');
    const QChar timeSep = separatorIn(loc.timeFormat(QLocale::ShortFormat), u':');
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };

    QString out;
    bool afterHour = false;
    const QString p = pattern.toLower();
    for (int i = 0; i < p.size();) {
        if (p.mid(i, 4) == u"mmmm") {
            out += loc.monthName(dt.date().month(), QLocale::LongFormat);
            i += 4;
        } else if (p.mid(i, 4) == u"yyyy") {
            out += QStringLiteral("%1").arg(dt.date().year(), 4, 10, QChar(u'0'));
            i += 4;
        } else if (p.mid(i, 2) == u"dd") {
            out += two(dt.date().day());
            i += 2;
        } else if (p.mid(i, 2) == u"hh") {
            out += two(dt.time().hour());
            afterHour = true;
            i += 2;
            continue;
        } else if (p.mid(i, 2) == u"mm") {
            out += afterHour ? two(dt.time().minute()) : two(dt.date().month());
            i += 2;
        } else if (p.mid(i, 2) == u"nn") {
            out += two(dt.time().minute());
            i += 2;
        } else if (p.mid(i, 2) == u"ss") {
            out += two(dt.time().second());
            i += 2;
        } else if (p[i] == u'/') {
            out += dateSep;
            ++i;
        } else if (p[i] == u':') {
            out += timeSep;
            ++i;
            continue; // "hh:mm" still means minutes
        } else {
            out += pattern[i];
            ++i;
        }
        afterHour = false;
    }
    return out;
}

QDateTime currentUtc()
{
    const QByteArray fixedNow = qgetenv("FIELDKIT_NOW");
    if (!fixedNow.isEmpty()) {
        QDateTime dt = QDateTime::fromString(QString::fromLatin1(fixedNow), Qt::ISODateWithMs);
        if (dt.isValid())
            return dt.toUTC();
    }
    return QDateTime::currentDateTimeUtc();
}

TDateTime nowUtc()
{
    return fromQDateTime(currentUtc());
}

TDateTime nowLocal()
{
    return fromQDateTime(currentUtc().toLocalTime());
}

TDateTime utcToLocal(TDateTime utc)
{
    return fromQDateTime(toQDateTime(utc, Qt::UTC).toLocalTime());
}

} // namespace datetime
