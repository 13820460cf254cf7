// The chart data file's numbers: the general number format, digit for
// digit, always with a point (the comma parts the two columns), one CR LF
// line a point, whatever the user's locale.
#include "ChartDataFile.h"
#include "NumberText.h"
#include "PanelHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartDataFile, NumbersInTheGeneralFormatWithAPoint)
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
                (numtext::generalPoint(v) + u',' + numtext::generalPoint(-v) + QStringLiteral("\r\n")).toLatin1();
            EXPECT_EQ(chartDataText({QPointF(v, -v)}), expected) << v;
        }
        // A line as another program reads it, written out by hand.
        EXPECT_EQ(chartDataText({QPointF(10.0034370115067, -2.89e-15), QPointF(1e-5, 0.1 + 0.2)}),
                  QByteArray("10.0034370115067,-2.89E-15\r\n0.00001,0.3\r\n"));
    }
}

} // namespace
