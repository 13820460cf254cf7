#pragma once
// nec2c run by a panel test on a deck the panel exported: the feed
// impedance of the last frequency solved (the design frequency, solved for
// the patterns after the sweep), as the analysis writes it: "R + jX" to a
// tenth of an ohm.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>

inline QString lastFeedImpedance(const QString& deckPath)
{
    QTemporaryDir run;
    QProcess nec2c;
    nec2c.start(QStringLiteral("nec2c"), {QStringLiteral("-i") + deckPath, QStringLiteral("-o") + run.filePath("out")});
    if (!nec2c.waitForFinished(30000))
        return {};
    QFile out(run.filePath("out"));
    if (!out.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromLatin1(out.readAll()).split(u'\n');
    QString last;
    for (qsizetype i = 0; i + 3 < lines.size(); ++i)
        if (lines[i].contains(QStringLiteral("ANTENNA INPUT PARAMETERS"))) {
            const QStringList f = lines[i + 3].split(u' ', Qt::SkipEmptyParts);
            const double r = f[6].toDouble(), x = f[7].toDouble();
            const bool negative = x < 0 && QString::number(std::fabs(x), 'f', 1) != QStringLiteral("0.0");
            last = QStringLiteral("%1 %2 j%3")
                       .arg(r, 0, 'f', 1)
                       .arg(negative ? QStringLiteral("-") : QStringLiteral("+"))
                       .arg(std::fabs(x), 0, 'f', 1);
        }
    return last;
}
