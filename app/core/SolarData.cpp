#include "SolarData.h"

#include <QStringList>

QStringList splitAll(const QString& text, QChar delimiter)
{
    return text.split(delimiter, Qt::KeepEmptyParts);
}

QString solarLine(const QString& bulletin)
{
    if (bulletin.size() <= 14)
        return kSolarFallback;
    const QStringList p = splitAll(bulletin, u'.');
    if (p.size() < 5)
        return kSolarFallback;
    const QStringList w3 = splitAll(p[3], u' ');
    if (w3.size() < 3)
        return kSolarFallback;
    const QString sfi = w3[2];
    const QString a = w3.back();
    const QString k = splitAll(p[4], u' ').back();
    const QStringList w1 = splitAll(p[1], u':');
    if (w1.size() < 3)
        return kSolarFallback;
    const QString time = w1[2].mid(1, 20);
    return QStringLiteral("SFI:") + sfi + QStringLiteral("    A-Index:") + a + QStringLiteral("   K-Index:") + k
         + QStringLiteral("    ") + time;
}
