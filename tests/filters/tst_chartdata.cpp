// The chart data file's numbers: the general number format, digit for
// digit, in the user's decimal separator, one CR LF line a point.
#include "ChartDataFile.h"
#include "NumberText.h"
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartDataFile, NumbersInTheGeneralFormat)
{
    // Both sides of the fixed/exponent limits, 15-digit rounding, tiny and huge.
    const double values[] = {0,         1,       -1,        1e-5,        9.99e-6,           -1.5e-7,
                             123.456,   1e15,    9.99e14,   2e20,        1e-300,            0.1 + 0.2,
                             299990,    -3.0102999566398,   0.000123,    99991.123456789012,
                             1234567890123456,   -4.3e-15};
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::German)}) {
        ScopedLocale scoped(locale);
        for (double v : values) {
            const QByteArray expected =
                (numtext::general(v) + u',' + numtext::general(-v) + QStringLiteral("\r\n")).toLocal8Bit();
            EXPECT_EQ(chartDataText({QPointF(v, -v)}), expected) << v;
        }
    }
}

} // namespace
