// Shared routines: the numeric-entry check, interpolation, date-time texts,
// the version block and the solar line.
#include "About.h"
#include "DateTime.h"
#include "Errors.h"
#include "MyFunc.h"
#include "QtUiServices.h"
#include "RecordingUi.h"
#include "SolarData.h"
#include "PanelHarness.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Installs the recording UI for one test.
class Recording : public ::testing::Test {
protected:
    // Takes the raw pointer before the move, as the unique_ptr is empty afterwards. The service
    // that was installed is kept for TearDown.
    void SetUp() override
    {
        auto r = std::make_unique<RecordingUi>();
        ui = r.get();
        previous = installUiServices(std::move(r));
    }
    // Puts the former service back, so that later tests do not talk to this test's recorder.
    void TearDown() override { installUiServices(std::move(previous)); }

    // Borrowed: the installed service owns the recorder, so this is valid only while the recorder
    // stays installed.
    RecordingUi* ui = nullptr;
    std::unique_ptr<UiServices> previous;
};

using CheckNumberTest = Recording;

TEST_F(CheckNumberTest, NamesTheFieldOnFailure)
{
    long double v = 0;
    // Empty text is refused like any other text that is not a number; it does not count as zero.
    EXPECT_FALSE(CheckNumber(QString(), v, QStringLiteral("Lower Frequency")));
    EXPECT_FALSE(CheckNumber(QStringLiteral("12,5"), v, QStringLiteral("Bandwidth")));
    EXPECT_EQ(ui->texts(QStringLiteral("message")),
              (std::vector<QString>{"The value entered for Lower Frequency is not a numerical value. Try again",
                                    "The value entered for Bandwidth is not a numerical value. Try again"}));
    EXPECT_TRUE(CheckNumber(QStringLiteral("1E-6"), v, QStringLiteral("C")));
    // Compared exactly with a long double literal, so a value parsed only to double precision
    // would fail here.
    EXPECT_EQ(v, 1e-6L);
    EXPECT_TRUE(CheckNumber(QStringLiteral("-3.5"), v, QStringLiteral("C")));
    EXPECT_EQ(v, -3.5L);
    // Still the two events from the failures: a number that is accepted shows nothing to the user.
    EXPECT_EQ(ui->events().size(), 2u);

    // From here to the end of the test the comma is the decimal sign, so the same 12,5 that was
    // refused above is now accepted.
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(CheckNumber(QStringLiteral("12,5"), v, QStringLiteral("C")));
    EXPECT_EQ(v, 12.5L);
}

TEST(MessageDlgCenteredTest, CentresOverTheFormEvenOffScreen)
{
    // The real dialog, closed from the event loop once it is up.
    auto previous = installUiServices(std::make_unique<QtUiServices>());
    QWidget form;
    // A negative left edge and a large top, so that a dialog moved back onto the screen would end
    // up away from the form's centre.
    form.setGeometry(-300, 2000, 400, 300);
    QRect dialogFrame;
    // Queued before the dialog opens, since the call below does not return until a button is
    // pressed. The frame is measured while the box is up, then No is clicked to end it.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            dialogFrame = box->frameGeometry();
            box->button(QMessageBox::No)->click();
        }
    });
    const DlgButton answer = MessageDlgCentered(&form, QStringLiteral("Install now?"), DlgKind::Confirmation, mbYes | mbNo);
    // Restored ahead of the checks, because a failing ASSERT leaves the test at once and would
    // skip it.
    installUiServices(std::move(previous));
    EXPECT_EQ(answer, mbNo);
    // The rectangle is still null if the timer found no message box, and the positions below would
    // then mean nothing.
    ASSERT_FALSE(dialogFrame.isNull());
    const QRect f = form.frameGeometry();
    // Half the spare width goes on each side: a dialog 200 wide over a frame 400 wide at -300
    // would start at -300 + 100 = -200.
    EXPECT_EQ(dialogFrame.left(), f.left() + (f.width() - dialogFrame.width()) / 2);
    EXPECT_EQ(dialogFrame.top(), f.top() + (f.height() - dialogFrame.height()) / 2) << "not clamped to the screen";
}

TEST(DateTimeTest, DaysSince1899AndPatterns)
{
    EXPECT_DOUBLE_EQ(datetime::encode(1899, 12, 30), 0);
    // Two days after 30 December 1899, and noon adds half a day.
    EXPECT_DOUBLE_EQ(datetime::encode(1900, 1, 1, 12), 2.5);
    const TDateTime t = datetime::encode(2024, 6, 21, 18, 5, 9);
    EXPECT_EQ(datetime::format(QStringLiteral("mmmm dd yyyy"), t), "June 21 2024");
    EXPECT_EQ(datetime::format(QStringLiteral("hh:nn:ss"), t), "18:05:09");
    EXPECT_EQ(datetime::format(QStringLiteral("hh:mm"), t), "18:05") << "mm after hh is minutes";
    EXPECT_EQ(datetime::format(QStringLiteral("dd/mm/yyyy"), t), "21/06/2024");
    ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(datetime::format(QStringLiteral("mmmm dd yyyy"), datetime::encode(2024, 3, 1)), "März 01 2024");
    // The slash in a pattern stands for the locale's date separator, so the same pattern and date
    // give points under the German locale.
    EXPECT_EQ(datetime::format(QStringLiteral("dd/mm/yyyy"), t), "21.06.2024");
}

TEST(DateTimeTest, UtcToLocalFollowsTheZoneOfThatDate)
{
    const QByteArray oldTz = qgetenv("TZ");
    // A rule spelled out in full, so the result does not hang on the machine's zone: five hours
    // behind UTC, and four from the second Sunday in March to the first in November.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    // The C library keeps the zone it has read; tzset makes it look at TZ again, here and after
    // the restore.
    tzset();
    const TDateTime winter = datetime::utcToLocal(datetime::encode(2024, 1, 15, 12));
    const TDateTime summer = datetime::utcToLocal(datetime::encode(2024, 7, 15, 12));
    qputenv("TZ", oldTz);
    tzset();
    // Noon UTC less five hours in January and less four in July: the offset comes from the date
    // converted, not from today's.
    EXPECT_EQ(datetime::format(QStringLiteral("hh:nn"), winter), "07:00");
    EXPECT_EQ(datetime::format(QStringLiteral("hh:nn"), summer), "08:00");
}

TEST(VersionBlockTest, ReadsTheProgramsOwnBlockAndRefusesOtherFiles)
{
    const TEXEVersionData v = GetEXEVersionData(QStringLiteral(RIGBENCH_EXE));
    EXPECT_EQ(v.FileVersion, RIGBENCH_VERSION);
    // Three points separate four numbers.
    EXPECT_EQ(v.FileVersion.count(u'.'), 3) << "four-part file version";
    EXPECT_EQ(v.InternalName, "Rigbench");
    EXPECT_EQ(v.ProductName, "Rigbench");
    EXPECT_FALSE(v.LegalCopyright.isEmpty());
    EXPECT_TRUE(v.LegalTrademarks.isEmpty());

    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain.bin")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("no version block in here");
    // Closed so that the text is on disk before it is read by name; the error must come from the
    // lack of a version block, not from an empty file.
    plain.close();
    EXPECT_THROW(GetEXEVersionData(plain.fileName()), RbError);
    EXPECT_THROW(GetEXEVersionData(dir.filePath(QStringLiteral("missing"))), RbError);
}

TEST(AboutTest, OperatingSystemNames)
{
    EXPECT_EQ(GetOS(19045), "Windows 10, Version 22H1");
    EXPECT_EQ(GetOS(2600), "Windows XP, Service Pack 3");
    EXPECT_EQ(GetOS(22621), "Windows 11, Version 22H2");
    // Build numbers match exactly: 22631 lies just above the known 22621 and is still Undefined,
    // not rounded down to it.
    EXPECT_EQ(GetOS(22631), "Undefined");
    EXPECT_EQ(GetOS(0), "Undefined");
}

TEST(SolarLineTest, PicksTheIndicesOutOfTheBulletin)
{
    // Cut at its full stops, this text has the flux and A-index in piece 3, counted from 0, and
    // the K-index sentence in piece 4, which ends at "was 2". That agrees with the 2 expected for
    // 2.33. A full stop added or removed further up, as in wwv.txt, would shift the pieces.
    const QString bulletin = QStringLiteral(
        ":Product: Geophysical Alert Message wwv.txt\n:Issued: 2024 Jun 21 1805 UTC\n"
        "# Prepared by the space weather service.\n#\n"
        "Solar-terrestrial indices for 20 June follow.\nSolar flux 179 and estimated planetary A-index 8.\n"
        "The estimated planetary K-index at 1800 UTC on 21 June was 2.33.\n");
    EXPECT_EQ(solarLine(bulletin), "SFI:179    A-Index:8   K-Index:2    2024 Jun 21 1805 UTC");
}

TEST(SolarLineTest, ShortOrMalformedBulletinsGiveTheFallback)
{
    // Texts of 14 and 15 characters both give the fallback, as does the longer one below, whose
    // piece at index 3 is just "d".
    EXPECT_EQ(solarLine(QStringLiteral("14 characters!")), kSolarFallback);
    EXPECT_EQ(solarLine(QStringLiteral("fifteen chars!!")), kSolarFallback);
    EXPECT_EQ(solarLine(QStringLiteral("a.b.c.d.e.f and more text")), kSolarFallback) << "P[3] has one word";
    // Empty pieces are kept, at both ends and between neighbouring separators: "", a, "", b, "".
    // Dropping them would renumber the pieces after them.
    EXPECT_EQ(splitAll(QStringLiteral(".a..b."), u'.').size(), 5);
}

TEST(StandardValuesTest, ReadsInFileOrderAndStopsAtTheFirstBadLine)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.csv"));
    const QString bad = dir.filePath(QStringLiteral("bad.csv"));
    for (const auto& [path, text] : {std::pair{good, QByteArray("1.0\n1.1\n9100\n")},
                                     std::pair{bad, QByteArray("1.0\n2.2\nabc\n3.3\n")}}) {
        // The file closes at the end of each pass, so both are complete before they are loaded.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    std::vector<long double> values;
    LoadStandardCapacitorValues(good, values);
    EXPECT_EQ(values, (std::vector<long double>{1.0L, 1.1L, 9100.0L}));
    try {
        // The vector still holds the good file's values; the result below shows that a load
        // replaces them and does not append.
        LoadStandardCapacitorValues(bad, values);
        FAIL();
    } catch (const RbError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
    // What was read ahead of the bad line stays, and the 3.3 after it is never reached.
    EXPECT_EQ(values, (std::vector<long double>{1.0L, 2.2L}));
    EXPECT_THROW(LoadStandardCapacitorValues(dir.filePath(QStringLiteral("none.csv")), values), RbError);
    // When the file cannot be opened, the values of the previous load are gone as well.
    EXPECT_TRUE(values.empty());
}

TEST(StandardValuesTest, ShippedFileIsTheAscendingE24Series)
{
    std::vector<long double> values;
    LoadStandardCapacitorValues(QStringLiteral(RIGBENCH_SOURCE_DIR "/resources/data/scv.csv"), values);
    // Four decades of 24 values. This has to stop the test on failure, since the lines below index
    // the vector up to 95.
    ASSERT_EQ(values.size(), 96u);
    EXPECT_EQ(values.front(), 1.0L);
    EXPECT_EQ(values.back(), 9100.0L);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    const long double e24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                               3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
    // Entry decade * 24 + i is the E24 value times a power of ten: decade 2 and i = 7 is entry 55,
    // 2.0 * 100 = 200. The multiplication rounds, hence the small tolerance.
    for (int decade = 0; decade < 4; ++decade)
        for (int i = 0; i < 24; ++i)
            EXPECT_NEAR(double(values[size_t(decade * 24 + i)]), double(e24[i]) * std::pow(10, decade), 1e-9);
}

} // namespace
