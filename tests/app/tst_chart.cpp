// Charts as scripts and tests see them: series filled in one step and
// described with their extent, and every point on request.
#include "Chart.h"
#include "ControlDescription.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Fills a two-series chart with one fillAll call and reads it back through the JSON that
// describeControl builds: a summary first, then the points, then the state after clearSeries. The
// numbers returned by addSeries are the positions in the curve list, so the series are added
// before the list is filled.
TEST(ChartTest, DescribesEachSeriesWithItsExtent)
{
    Chart chart(QStringLiteral("Chart1"), QStringLiteral("Response"));
    const int loss = chart.addSeries(QStringLiteral("db Loss"));
    const int ratio = chart.addSeries(QStringLiteral("Ratio"), Chart::Side::Right);
    std::vector<std::vector<QPointF>> curves(2);
    curves[size_t(loss)] = {{1, -0.01}, {15, -3}, {30, -92.4}};
    curves[size_t(ratio)] = {{1, 1.5}, {30, 40}};
    chart.fillAll(curves);

    const QJsonObject d = describeControl(&chart, &chart, false);
    EXPECT_EQ(d.value(QStringLiteral("class")).toString(), "chart");
    EXPECT_EQ(d.value(QStringLiteral("text")).toString(), "Response");
    const QJsonArray series = d.value(QStringLiteral("series")).toArray();
    ASSERT_EQ(series.size(), 2);
    const QJsonObject first = series[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("title")).toString(), "db Loss");
    EXPECT_EQ(first.value(QStringLiteral("count")).toInt(), 3);
    EXPECT_EQ(first.value(QStringLiteral("first")).toArray(), (QJsonArray{1, -0.01}));
    EXPECT_EQ(first.value(QStringLiteral("last")).toArray(), (QJsonArray{30, -92.4}));
    // The curve falls all the way, so the lowest y comes from its last point and the highest from
    // its first.
    EXPECT_DOUBLE_EQ(first.value(QStringLiteral("minY")).toDouble(), -92.4);
    EXPECT_DOUBLE_EQ(first.value(QStringLiteral("maxY")).toDouble(), -0.01);
    EXPECT_FALSE(first.contains(QStringLiteral("points")));

    const QJsonArray withPoints = describeControl(&chart, &chart, true).value(QStringLiteral("series")).toArray();
    EXPECT_EQ(withPoints[1].toObject().value(QStringLiteral("points")).toArray(),
              (QJsonArray{QJsonArray{1, 1.5}, QJsonArray{30, 40}}));

    chart.clearSeries();
    // Clearing takes the points but keeps the series, so entry 0 is still there to read; with a
    // count of 0 there is no first point to give, and the key is left out.
    const QJsonObject cleared = describeControl(&chart, &chart, false).value(QStringLiteral("series")).toArray()[0].toObject();
    EXPECT_EQ(cleared.value(QStringLiteral("count")).toInt(), 0);
    EXPECT_FALSE(cleared.contains(QStringLiteral("first")));
}

} // namespace
