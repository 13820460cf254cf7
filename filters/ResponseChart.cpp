#include "ResponseChart.h"

Chart* makeResponseChart(QWidget* parent, const Chart::Range& bottom, const Chart::Range& left,
                         const Chart::Range& right)
{
    auto* chart = new Chart(QStringLiteral("Chart1"), QString(), parent);
    chart->addSeries(QStringLiteral("db Loss"), Chart::Side::Left);
    chart->addSeries(QStringLiteral("SWR"), Chart::Side::Right);
    chart->setSeriesColor(0, Qt::red, 1);
    chart->setSeriesColor(1, Qt::blue, 1);
    chart->setAxisTitles(QStringLiteral("Frequency (MHZ)"), QStringLiteral("Frequency Response : dB"),
                         QStringLiteral("SWR"));
    chart->setAxisTitleColors(Qt::red, Qt::blue);
    chart->fixRanges(bottom, left, right);
    chart->chart()->legend()->hide();
    chart->setMinimumHeight(260);
    // 2,901 points a curve are denser than the pixels: thin, unsmoothed
    // lines look the same and draw several times faster.
    chart->setRenderHint(QPainter::Antialiasing, false);
    return chart;
}

void showResponse(Chart* chart, const std::vector<filters::TFrec>& samples)
{
    std::vector<std::vector<QPointF>> points(2);
    points[0].reserve(samples.size());
    points[1].reserve(samples.size());
    for (const filters::TFrec& s : samples) {
        points[0].emplace_back(s.Frequency, s.loss);
        points[1].emplace_back(s.Frequency, s.swr);
    }
    chart->fillAll(points);
}
