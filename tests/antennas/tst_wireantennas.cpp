// "Antenna 1" and "Antenna 2": the tables, the choices that enable the
// input, the refused sweeps, and the table saved as RTF and printed.
#include "PanelHarness.h"

#include <QDir>
#include <QJsonArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A Documents folder of the test's own, for the saved tables.
class Documents {
public:
    // Members are initialised in the order they are declared, so the folder exists and the old
    // value is saved before the body points the variable at the folder.
    Documents()
        : old_(qgetenv("FIELDKIT_DOCUMENTS_DIR"))
    {
        qputenv("FIELDKIT_DOCUMENTS_DIR", dir_.path().toLocal8Bit());
    }
    // The variable is put back before the members are destroyed, so it no longer names the folder
    // when QTemporaryDir removes it. A panel declared after this object is destroyed earlier
    // still, and so has the folder for its whole life.
    ~Documents() { qputenv("FIELDKIT_DOCUMENTS_DIR", old_); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // A file that cannot be opened reads as empty, so a check that some text is absent proves
    // nothing alone; pair it with one for text that must be there.
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

// Empty lines are kept, so the indexes and sizes the tests use count the blank line under the
// title too.
QStringList lines(const PanelHarness& h, const char* box)
{
    return h.text(box).split(u'\n');
}

// Returns the first line that begins with the text, or an empty string if none does. The match is
// case-sensitive, which matters because the table writes both "160m" and "160M".
QString rowOf(const QStringList& table, const QString& start)
{
    for (const QString& line : table)
        if (line.startsWith(start))
            return line;
    return {};
}

TEST(Antenna1Panel, EmptyUntilAChoiceThenTheBandTable)
{
    PanelHarness h(QStringLiteral("Antenna 1"));
    EXPECT_EQ(h.text("Ant1Memo1"), "");
    h.step("pick:rgbWaveLenght=1/2 Wave");
    const QStringList table = lines(h, "Ant1Memo1");
    // The title and a blank line, two header lines, and 22 band rows: 26 lines. It is an ASSERT
    // because the lines below index into the list.
    ASSERT_EQ(table.size(), 2 + 2 + 22);
    EXPECT_EQ(table[0], "1/2 Wave Vertical Antenna");
    EXPECT_EQ(table[1], "");
    // The two 160 m rows step by 0.01 MHz, the others by 0.1: each group
    // under a header of its own offsets.
    EXPECT_EQ(table[2], QString(20, u' ') + "0.00           0.01           0.02           0.03           0.04           0.05");
    EXPECT_TRUE(table[3].startsWith("160m -- 1.85Mhz"));
    EXPECT_TRUE(table[4].startsWith("160M -- 1.9Mhz"));
    EXPECT_EQ(table[5], QString(20, u' ') + "0.00           0.10           0.20           0.30           0.40           0.50");
    EXPECT_TRUE(table[6].startsWith("80M -- 3.5Mhz"));
    // Feet until a unit is chosen; 468 / 14 MHz.
    EXPECT_EQ(rowOf(table, "20M -- 14Mhz").mid(20, 8), "33.43 ft");
}

TEST(Antenna1Panel, ColumnsAndUnits)
{
    PanelHarness h(QStringLiteral("Antenna 1"));
    h.step("pick:rgbWaveLenght=1/4 Wave");
    QStringList table = lines(h, "Ant1Memo1");
    // The whole row is compared to fix the column widths: the band name is padded to 20 characters
    // and each length but the last to 15, so column n starts at 20 + 15 x n. The checks that cut
    // out a single cell rely on this.
    EXPECT_EQ(rowOf(table, "160m -- 1.85Mhz"),
              "160m -- 1.85Mhz     126.49 ft      125.81 ft      125.13 ft      124.47 ft      123.81 ft      "
              "123.16 ft");
    // The "0.01" column of 1.85 MHz is 234 / 1.86 = 125.81 ft.
    EXPECT_EQ(rowOf(table, "160m -- 1.85Mhz").mid(35, 9), "125.81 ft");
    // A quarter wave is 234 / f in feet: 234 / 14 = 16.71 in the first column and 234 / 14.5 =
    // 16.14 in the last, whose offset is 0.50 MHz.
    const QString twenty = rowOf(table, "20M -- 14Mhz");
    EXPECT_EQ(twenty.mid(20, 8), "16.71 ft");
    EXPECT_TRUE(twenty.endsWith("16.14 ft")) << twenty.toStdString();

    // Picking a unit or a wavelength rewrites the table at once, with no button to click, so the
    // box has to be read again after each pick. 234 / 28.5 = 8.21 ft, which is 2.50 m.
    h.step("pick:rgbMeasure=Meters");
    EXPECT_EQ(rowOf(lines(h, "Ant1Memo1"), "10M -- 28.5Mhz").mid(20, 6), "2.50 M");
    h.step("pick:rgbWaveLenght=5/8 Wave");
    table = lines(h, "Ant1Memo1");
    EXPECT_EQ(table[0], "5/8 Wave Vertical Antenna");
    // 6.26 M here and 6256.42 mm below are one length, 585 / 28.5 = 20.526 ft, so the millimetres
    // are converted from the full value and not from the rounded metres.
    EXPECT_EQ(rowOf(table, "10M -- 28.5Mhz").mid(20, 6), "6.26 M");
    h.step("pick:rgbMeasure=Millimeters");
    EXPECT_EQ(rowOf(lines(h, "Ant1Memo1"), "10M -- 28.5Mhz").mid(20, 10), "6256.42 mm");
}

TEST(Antenna2Panel, InputWaitsForTypeAndUnit)
{
    PanelHarness h(QStringLiteral("Antenna 2"));
    EXPECT_FALSE(h.control("gbAnt2UserInput").value("enabled").toBool());
    // The type alone must not open the input; it takes the unit as well.
    h.step("pick:rgAnt2Type=Full Wave Loop");
    EXPECT_FALSE(h.control("gbAnt2UserInput").value("enabled").toBool());
    h.step("pick:gbAnt2UOM=Inches");
    EXPECT_TRUE(h.control("gbAnt2UserInput").value("enabled").toBool());
}

TEST(Antenna2Panel, SweepTable)
{
    PanelHarness h(QStringLiteral("Antenna 2"));
    h.steps({"pick:rgAnt2Type=1/2 Wave Dipole", "pick:gbAnt2UOM=Feet", "set:edAnt2Lower=7", "set:edAnt2Upper=7.5",
             "set:edAnt2Increment=0.25", "click:btnAnt2Compute"});
    // Lengths are 468 / f in feet, and the sweep runs one step past the upper edge, to 7.750. The
    // extra parentheses around the list keep the macro from taking its commas as separate
    // arguments.
    EXPECT_EQ(lines(h, "edAnt2Results"),
              (QStringList{"1/2 Wavelength Dipole 7 - 7.5 Mhz", "Frequency\tLength (ft)  ", "7.000\t\t66.857",
                           "7.250\t\t64.552", "7.500\t\t62.400", "7.750\t\t60.387"}));
    EXPECT_TRUE(h.messages().empty());
}

// Whole steps from the lower edge to one past the upper, whatever the
// binary rounding of the increment: 468 / 7.4 = 63.243 ft, 468 / 29.8 =
// 15.705 ft.
TEST(Antenna2Panel, RowsEndOneWholeStepPastTheUpperEdge)
{
    struct Row {
        const char* lower;
        const char* upper;
        int rows;
        const char* last;
    };
    // 7 to 7.3 by 0.1 makes 7.0, 7.1, 7.2, 7.3 and then 7.4: five rows. In binary (7.3 - 7) / 0.1
    // comes out just under 3, and (29.7 - 28) / 0.1 just under 17, so a step count that is simply
    // truncated would lose a row.
    const Row rows[] = {
        {"7", "7.3", 5, "7.400\t\t63.243"},
        {"28", "29.7", 19, "29.800\t\t15.705"},
        // At 10 GHz, 468 / 10000.1 = 0.0468 ft keeps three significant digits.
        {"10000", "10000.05", 2, "10000.100\t\t0.0468"},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Antenna 2"));
        h.steps({"pick:rgAnt2Type=1/2 Wave Dipole", "pick:gbAnt2UOM=Feet", "set:edAnt2Increment=0.1"});
        h.step(QStringLiteral("set:edAnt2Lower=%1").arg(QLatin1String(row.lower)));
        h.step(QStringLiteral("set:edAnt2Upper=%1").arg(QLatin1String(row.upper)));
        h.step("click:btnAnt2Compute");
        const QStringList table = lines(h, "edAnt2Results");
        // Two heading lines come before the rows. No line break follows the last row, or the last
        // line checked below would be empty.
        EXPECT_EQ(table.size(), 2 + row.rows) << row.lower;
        EXPECT_EQ(table.back(), row.last) << row.lower;
    }
}

// Each refusal puts the focus in the field it names and keeps the table; an
// entry beyond what can be shown, or a length beyond it, clears the table,
// which no longer answers the entries.
TEST(Antenna2Panel, RefusedEntries)
{
    struct Row {
        const char* field;
        const char* text;
        const char* message;
        bool clears = false;
    };
    // Each row spoils one field of a good sweep, 7 to 7.5 by 0.25, so the message can only be
    // about that field. A lower edge of 8 thus lies above the upper one, and an increment of
    // 0.000001 would need about 500,000 rows.
    const Row rows[] = {
        {"edAnt2Lower", "seven", "The value entered for Lower Frequency is not a numerical value. Try again"},
        {"edAnt2Upper", "7,5", "The value entered for Upper Frequency is not a numerical value. Try again"},
        {"edAnt2Increment", "", "The value entered for Frequency Increment is not a numerical value. Try again"},
        {"edAnt2Lower", "8", "Lower Frequency must not be above the Upper Frequency, try again"},
        {"edAnt2Increment", "0", "Frequency Increment must be greater than zero, try again"},
        {"edAnt2Increment", "-0.1", "Frequency Increment must be greater than zero, try again"},
        {"edAnt2Lower", "0", "Lower Frequency must be greater than zero, try again"},
        {"edAnt2Increment", "0.000001",
         "That would make more than 100000 rows; choose a larger Frequency Increment, try again"},
        {"edAnt2Upper", "1e300", "Upper Frequency is too large, try again", true},
        {"edAnt2Lower", "1e-300", "Lower Frequency is too small, try again", true},
        {"edAnt2Increment", "1e-300", "Frequency Increment is too small, try again", true},
        // 468 ft MHz at 1E-9 MHz is 4.68E11 ft, 1.4E14 mm.
        {"edAnt2Lower", "1e-9", "Length would be too large to show, check the values entered", true},
    };
    for (const Row& row : rows) {
        PanelHarness h(QStringLiteral("Antenna 2"));
        h.steps({"pick:rgAnt2Type=1/2 Wave Dipole", "pick:gbAnt2UOM=Millimeters", "set:edAnt2Lower=7",
                 "set:edAnt2Upper=7.5", "set:edAnt2Increment=0.25", "click:btnAnt2Compute"});
        const QString before = h.text("edAnt2Results");
        // Makes sure there is a table to lose; without it, "kept" could mean an empty box compared
        // with an empty box. 468 / 7 = 66.857 ft, x 304.8 = 20378.057 mm.
        ASSERT_TRUE(before.contains(QStringLiteral("7.000\t\t20378.057"))) << before.toStdString();
        h.step(QStringLiteral("set:%1=%2").arg(QString::fromLatin1(row.field), QString::fromUtf8(row.text)));
        h.step("click:btnAnt2Compute");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message});
        EXPECT_EQ(h.focus(), row.field) << row.message;
        // A refused entry leaves the earlier table unchanged to the letter, while a cleared box is
        // entirely empty, with no title or heading left.
        EXPECT_EQ(h.text("edAnt2Results"), row.clears ? QString() : before) << row.message;
        EXPECT_TRUE(h.errors().empty()) << row.message;
    }
}

TEST(WireAntennaSave, WritesRtfAndOverwrites)
{
    Documents docs;
    PanelHarness h(QStringLiteral("Antenna 1"));
    h.steps({"pick:rgbWaveLenght=1/4 Wave", "click:btnAnt1Save"});
    const QString message = "File Saved to: " + docs.path("myVerticalAntenna.rtf");
    EXPECT_EQ(h.messages(), std::vector<QString>{message});
    const QByteArray first = docs.read("myVerticalAntenna.rtf");
    EXPECT_TRUE(first.startsWith("{\\rtf1")) << first.left(40).toStdString();
    EXPECT_TRUE(first.contains("Courier New"));
    EXPECT_TRUE(first.contains("\\landscape"));
    EXPECT_TRUE(first.contains("160m -- 1.85Mhz     126.49 ft"));

    // The new unit changes the table, so the second save has different text for the same file
    // name. The old feet must be gone and the metres present (126.486 ft = 38.55 m), which shows
    // that the file was replaced and not added to or left alone.
    h.steps({"pick:rgbMeasure=Meters", "click:btnAnt1Save"});
    // The harness gathers messages over all its steps, so the first save's message is still in the
    // list.
    EXPECT_EQ(h.messages(), (std::vector<QString>{message, message}));
    const QByteArray second = docs.read("myVerticalAntenna.rtf");
    EXPECT_FALSE(second.contains("126.49 ft"));
    EXPECT_TRUE(second.contains("38.55 M"));
}

// Nothing to save or print before there is a table: a message, and a table
// saved earlier stays as it was.
TEST(WireAntennaSave, AnEmptyTableIsNeitherSavedNorPrinted)
{
    // The print rows have no file, so their null pointer must be tested before it is used as a
    // name.
    struct Row {
        const char* entry;
        const char* button;
        const char* file;
        const char* message;
    };
    const Row rows[] = {
        {"Antenna 1", "btnAnt1Save", "myVerticalAntenna.rtf", "There is no table to save yet"},
        {"Antenna 2", "btnAnt2Save", "myAntennas.rtf", "There is no table to save yet"},
        {"Antenna 1", "btnAnt1Print", nullptr, "There is no table to print yet"},
        {"Antenna 2", "btnAnt2Print", nullptr, "There is no table to print yet"},
    };
    for (const Row& row : rows) {
        Documents docs;
        QTemporaryDir out;
        // Set for every row, so that a job printed by mistake would land in this folder, where its
        // absence can be checked.
        qputenv("FIELDKIT_PRINT_PDF", out.filePath("job.pdf").toLocal8Bit());
        // The block closes the file at its end, so the earlier table is on the disk before the
        // panel gets a chance to touch it.
        if (row.file) {
            QFile earlier(docs.path(row.file));
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier table");
        }
        PanelHarness h(QString::fromLatin1(row.entry));
        // Antenna 2's buttons wait for a type and a unit.
        if (QLatin1String(row.entry) == QLatin1String("Antenna 2"))
            h.steps({"pick:rgAnt2Type=Full Wave Loop", "pick:gbAnt2UOM=Meters"});
        h.step(QStringLiteral("click:%1").arg(QLatin1String(row.button)));
        qunsetenv("FIELDKIT_PRINT_PDF");
        EXPECT_EQ(h.messages(), std::vector<QString>{row.message}) << row.button;
        EXPECT_TRUE(h.errors().empty()) << row.button;
        if (row.file) {
            EXPECT_EQ(docs.read(row.file), "an earlier table") << row.button;
        }
        // Printing is ruled out in two ways, by the panel's own record of events and by the PDF
        // that would have been made.
        for (const QJsonValue& e : h.document().value("events").toArray())
            EXPECT_NE(e.toObject().value("kind").toString(), "print") << row.button;
        EXPECT_FALSE(QFile::exists(out.filePath("job.pdf"))) << row.button;
    }
}

TEST(WireAntennaSave, MakesAMissingDocumentsFolder)
{
    Documents docs;
    const QString missing = docs.path("no/such/Documents");
    // This replaces the folder that docs has just set. The destructor still restores the value
    // from before the test, because that was saved first, and the new folders lie inside the
    // temporary one and are removed with it.
    qputenv("FIELDKIT_DOCUMENTS_DIR", missing.toLocal8Bit());
    PanelHarness h(QStringLiteral("Antenna 1"));
    h.steps({"pick:rgbWaveLenght=1/2 Wave", "click:btnAnt1Save"});
    EXPECT_TRUE(h.errors().empty());
    EXPECT_EQ(h.messages(), std::vector<QString>{"File Saved to: " + missing + "/myVerticalAntenna.rtf"});
    EXPECT_TRUE(QFile::exists(missing + "/myVerticalAntenna.rtf"));
}

TEST(WireAntennaSave, UnwritableFolderIsAnError)
{
    Documents docs;
    // A folder where the file should go cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(docs.path("myAntennas.rtf")));
    PanelHarness h(QStringLiteral("Antenna 2"));
    h.steps({"pick:rgAnt2Type=Full Wave Loop", "pick:gbAnt2UOM=Meters", "set:edAnt2Lower=14", "set:edAnt2Upper=14.35",
             "set:edAnt2Increment=0.05", "click:btnAnt2Compute", "click:btnAnt2Save"});
    // A failed write must not announce "File Saved to"; it is reported among the errors and not
    // among the messages.
    EXPECT_TRUE(h.messages().empty());
    // The size is asserted first because the next line reads the first error, which an empty list
    // does not have.
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_TRUE(h.errors()[0].startsWith("Unable to write " + docs.path("myAntennas.rtf"))) << h.errors()[0].toStdString();
}

// The saved file, opened by a word processor, keeps each band row on one
// line with its six lengths in order: converted to PDF and read back.
TEST(WireAntennaSave, WordProcessorKeepsTheTable)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing tool fails the test instead of skipping it, so the check cannot quietly stop
    // running.
    ASSERT_FALSE(office.isEmpty()) << "soffice is installed by tools/setup.sh";
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is installed by tools/setup.sh";
    Documents docs;
    PanelHarness h(QStringLiteral("Antenna 1"));
    h.steps({"pick:rgbWaveLenght=5/8 Wave", "pick:rgbMeasure=Centimeters", "click:btnAnt1Save"});
    // The table on the screen is the reference that the converted page is compared with.
    const QStringList table = lines(h, "Ant1Memo1");

    QTemporaryDir out;
    QProcess convert;
    // The lambda is called on the spot. It starts from a copy of the whole environment, so that
    // the program still finds its path and other settings, and changes only HOME.
    convert.setProcessEnvironment([&] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), out.path()); // a profile of its own
        return env;
    }());
    // soffice names its output after the input, with the new extension, in the folder given by
    // --outdir; the name read by pdftotext below depends on that.
    convert.start(office, {"--headless", "--convert-to", "pdf", "--outdir", out.path(),
                           docs.path("myVerticalAntenna.rtf")});
    ASSERT_TRUE(convert.waitForFinished(180000)) << "soffice did not finish";
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    QProcess text;
    // -layout keeps the columns of a row side by side on one line, which the comparison by row
    // needs, and the final "-" sends the text to standard output.
    text.start(pdftotext, {"-layout", out.filePath("myVerticalAntenna.pdf"), "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QStringList page = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');

    int rows = 0;
    for (const QString& line : table) {
        // Only band rows hold "Mhz"; the title, the blank line and the offset headers are passed
        // over.
        if (!line.contains("Mhz"))
            continue;
        // A row such as "10M -- 28.5Mhz ..." splits into the name, the dashes, the frequency and
        // then a number and a unit for each length, so cells[2] is the frequency. Both sides are
        // split on runs of spaces, as the PDF text may space its columns differently.
        const QStringList cells = line.split(' ', Qt::SkipEmptyParts);
        // Band names repeat ("10M"); the name with its frequency does not.
        const QString found = rowOf(page, cells[0] + " -- " + cells[2]);
        ASSERT_FALSE(found.isEmpty()) << line.toStdString();
        EXPECT_EQ(found.split(' ', Qt::SkipEmptyParts), cells) << found.toStdString();
        ++rows;
    }
    // Guards the loop itself: had no line matched "Mhz", every check inside it would have been
    // skipped and the test would pass without comparing anything.
    EXPECT_EQ(rows, 22);
    EXPECT_TRUE(page.join('\n').contains("5/8 Wave Vertical Antenna"));
}

TEST(WireAntennaPrint, PrintsTheTableOnItsPaper)
{
    QTemporaryDir out;
    const QString pdf = out.filePath("job.pdf");
    qputenv("FIELDKIT_PRINT_PDF", pdf.toLocal8Bit());
    PanelHarness h(QStringLiteral("Antenna 1"));
    h.steps({"pick:rgbWaveLenght=1/2 Wave", "click:btnAnt1Print"});
    PanelHarness h2(QStringLiteral("Antenna 2"));
    h2.steps({"pick:rgAnt2Type=1/2 Wave Dipole", "pick:gbAnt2UOM=Feet", "set:edAnt2Lower=7", "set:edAnt2Upper=7.5",
              "set:edAnt2Increment=0.25", "click:btnAnt2Compute"});
    const QString pdf2 = out.filePath("job2.pdf");
    // The second panel was built while the variable still named job.pdf. It has to be changed
    // before the click, and the panel has to read it after being built, or both jobs would go to
    // the same file.
    qputenv("FIELDKIT_PRINT_PDF", pdf2.toLocal8Bit());
    h2.step("click:btnAnt2Print");
    qunsetenv("FIELDKIT_PRINT_PDF");

    // Gives the first print event, or an empty object if there is none; its values then read as
    // empty strings, so the checks below fail instead of crashing.
    const auto printEvent = [](const PanelHarness& p) {
        for (const QJsonValue& e : p.document().value("events").toArray())
            if (e.toObject().value("kind") == "print")
                return e.toObject();
        return QJsonObject();
    };
    EXPECT_TRUE(printEvent(h).value("title").toString().startsWith("Vertical Antenna - "));
    EXPECT_EQ(printEvent(h).value("orientation").toString(), "landscape");
    EXPECT_TRUE(printEvent(h2).value("title").toString().startsWith("Antenna Calculations - "));
    EXPECT_EQ(printEvent(h2).value("orientation").toString(), "portrait");

    // The page's shape as the PDF gives it: /MediaBox [0 0 width height].
    const auto mediaBox = [](const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QList<double>();
        const QByteArray data = f.readAll();
        const qsizetype at = data.indexOf("/MediaBox");
        // Takes what lies between the brackets: with '[' at 100 and ']' at 112 it copies 11 bytes
        // from 101, for example "0 0 842 595".
        const QByteArray box = data.mid(data.indexOf('[', at) + 1, data.indexOf(']', at) - data.indexOf('[', at) - 1);
        QList<double> values;
        for (const QByteArray& v : box.simplified().split(' '))
            values << v.toDouble();
        return values;
    };
    const QList<double> landscape = mediaBox(pdf);
    const QList<double> portrait = mediaBox(pdf2);
    ASSERT_EQ(landscape.size(), 4);
    ASSERT_EQ(portrait.size(), 4);
    // The recorded orientation only says what was asked for; the page itself must also be wider
    // than high for Antenna 1 and higher than wide for Antenna 2. Comparing the sides avoids
    // depending on one paper size.
    EXPECT_GT(landscape[2], landscape[3]);
    EXPECT_LT(portrait[2], portrait[3]);
}

} // namespace
