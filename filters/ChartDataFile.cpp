#include "ChartDataFile.h"

#include "Errors.h"
#include "Folders.h"
#include "NumberText.h"

#include <QFile>

QString chartDataFile()
{
    return folders::dataFolder() + QStringLiteral("chartdata.csv");
}

QByteArray chartDataText(const std::vector<QPointF>& points)
{
    QByteArray text;
    // About 30 characters a line; one allocation for the whole curve.
    text.reserve(qsizetype(points.size()) * 40);
    for (const QPointF& p : points) {
        numtext::appendGeneralPoint(text, p.x());
        text += ',';
        numtext::appendGeneralPoint(text, p.y());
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
