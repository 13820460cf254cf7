#include "WireAntennaText.h"

#include "NumberText.h"
#include "Units.h"

namespace wireantenna {

namespace {

// The band table lines up its columns by inserting each piece into a line of
// blanks at a fixed position, every insertion pushing the rest to the right;
// a column therefore starts at its position whatever the width before it.
constexpr int kLineWidth = 151;
constexpr int kFirstColumn = 20;
constexpr int kColumnWidth = 15;

QString columns(const QString& head, const QStringList& cells)
{
    QString line(kLineWidth, u' ');
    line.insert(0, head);
    for (int j = 0; j < cells.size(); ++j)
        line.insert(kFirstColumn + kColumnWidth * j, cells[j]);
    return line.trimmed();
}

} // namespace

QStringList verticalTable(const AntennaType& antenna, const Unit& unit)
{
    QStringList lines{QString::fromLatin1(antenna.title), QString()};
    const QString unitText = QStringLiteral(" ") + QString::fromLatin1(unit.text);
    double step = 0;
    for (const Band& band : kBands) {
        // A column header of frequency offsets over the rows that step by
        // them: again wherever the step changes (0.01 MHz below 3 MHz).
        if (bandStep(band.mhz) != step) {
            step = bandStep(band.mhz);
            QStringList offsets;
            for (int i = 0; i < kBandSteps; ++i)
                offsets << numtext::fixed(i * step, 2);
            // The header keeps the blanks before its first column.
            lines << QString(kFirstColumn, u' ') + columns({}, offsets);
        }
        QStringList cells;
        for (const double f : bandFrequencies(band.mhz))
            cells << numtext::fixed(lengthMetres(antenna.k, f * units::kMHz) / units::kFoot * unit.fromFeet, 2)
                         + unitText;
        lines << columns(QString::fromLatin1(band.name) + QStringLiteral(" -- ") + numtext::general(band.mhz)
                             + QStringLiteral("Mhz"),
                         cells);
    }
    return lines;
}

QStringList sweepTable(const AntennaType& antenna, const Unit& unit, long double lower, long double upper,
                       const std::vector<SweepRow>& rows)
{
    QStringList lines{QString::fromLatin1(antenna.title) + u' ' + numtext::general(static_cast<double>(lower))
                          + QStringLiteral(" - ") + numtext::general(static_cast<double>(upper))
                          + QStringLiteral(" Mhz"),
                      QStringLiteral("Frequency\tLength (") + QString::fromLatin1(unit.text) + QStringLiteral(")  ")};
    for (const SweepRow& row : rows)
        lines << numtext::significant(static_cast<double>(row.hertz / units::kMHz), 3) + QStringLiteral("\t\t")
                     + numtext::significant(row.metres / units::kFoot * unit.fromFeet, 3);
    return lines;
}

} // namespace wireantenna
