// The settings store over its INI file with the empty-named section.
#include "Errors.h"
#include "Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The bytes of a literal, NULs included.
template <size_t N>
QByteArray bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL, hence N - 1. Passing the length keeps NULs inside the
    // text, where a plain const char* would end at the first one.
    return QByteArray(text, N - 1);
}

// Each test gets a new fixture object and with it an empty temporary folder, so config.ini does
// not exist until a test or the store writes it.
class SettingsFile : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("config.ini")); }
    // Replaces the whole file. It is opened without text mode, so line endings and stray bytes
    // reach the disk exactly as given. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void write(const QByteArray& text)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A file that cannot be opened reads as empty, so a missing file and an empty one look the
    // same to the tests.
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(SettingsFile, FreshFileGetsTheEmptySectionInWriteOrder)
{
    TSettings s(path());
    // With no file yet, each read hands back the caller's default.
    EXPECT_EQ(s.GetSetting(QStringLiteral("Left"), 17), 17);
    EXPECT_EQ(s.GetSetting(QStringLiteral("Latitude"), ""), "");
    // Top goes in before Left, so the text expected below shows keys in the order of saving, not
    // sorted.
    s.SaveSetting(QStringLiteral("Top"), 120);
    s.SaveSetting(QStringLiteral("Left"), -8);
    EXPECT_EQ(read(), "[]\nTop=120\nLeft=-8\n");
    s.SaveSetting(QStringLiteral("left"), 44); // keys match without regard to case
    // The matching line keeps its place but takes the spelling of the latest save, so Left becomes
    // left and no second line appears.
    EXPECT_EQ(read(), "[]\nTop=120\nleft=44\n");
    EXPECT_EQ(s.GetSetting(QStringLiteral("LEFT"), 0), 44);
}

TEST_F(SettingsFile, OnlyTheEmptyNamedSectionCounts)
{
    write("[Main]\nLeft=7\n\n[]\nTop=3\n\n[Other]\nTop=9\n");
    TSettings s(path());
    // Left exists only under [Main], so the default comes back; Top is 3 from the empty-named
    // section, not 9 from the later one.
    EXPECT_EQ(s.GetSetting(QStringLiteral("Left"), -1), -1);
    EXPECT_EQ(s.GetSetting(QStringLiteral("Top"), -1), 3);
    s.SaveSetting(QStringLiteral("Left"), 5);
    // The new key follows the last setting of its section and stays ahead of the blank line that
    // parts it from [Other].
    EXPECT_EQ(read(), "[Main]\nLeft=7\n\n[]\nTop=3\nLeft=5\n\n[Other]\nTop=9\n");
}

TEST_F(SettingsFile, ValueForms)
{
    // Integers may be decimal or hexadecimal with 0x, 0X or $. Quotes and the spaces around them
    // are not part of a text value.
    write("[]\nA=0x20\nB=$20\nC=abc\nD= \"quoted text\" \nE=5\nF=0\nG=2.5\nH=x2.5\nI=-12\nJ=0XFFFFFFFF\n");
    TSettings s(path());
    EXPECT_EQ(s.GetSetting(QStringLiteral("A"), 0), 32);
    EXPECT_EQ(s.GetSetting(QStringLiteral("B"), 0), 32);
    // Text that is no integer quietly gives the default, unlike the floating-point read of H
    // below, which throws.
    EXPECT_EQ(s.GetSetting(QStringLiteral("C"), 99), 99);
    EXPECT_EQ(s.GetSetting(QStringLiteral("I"), 0), -12);
    // FFFFFFFF fills all 32 bits, which as a signed int is -1.
    EXPECT_EQ(s.GetSetting(QStringLiteral("J"), 0), -1);
    EXPECT_EQ(s.GetSetting(QStringLiteral("D"), ""), "quoted text");
    EXPECT_TRUE(s.GetSetting(QStringLiteral("E"), false));
    EXPECT_FALSE(s.GetSetting(QStringLiteral("F"), true));
    EXPECT_TRUE(s.GetSetting(QStringLiteral("missing"), true));
    EXPECT_DOUBLE_EQ(s.GetSetting(QStringLiteral("G"), 0.0), 2.5);
    EXPECT_DOUBLE_EQ(s.GetSetting(QStringLiteral("missing"), 1.25), 1.25);
    try {
        s.GetSetting(QStringLiteral("H"), 0.0);
        // Reached only if the read returns instead of throwing.
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'x2.5' is not a valid floating point value for Double type");
    }
    s.SaveSetting(QStringLiteral("K"), true);
    s.SaveSetting(QStringLiteral("L"), 1.0 / 3);
    // A bool is stored as 1, and a double with 15 significant digits, so a third does not read
    // back to its last bit.
    EXPECT_TRUE(read().endsWith("K=1\nL=0.333333333333333\n"));
}

TEST_F(SettingsFile, LongValuesReadBackCutTo2047Characters)
{
    TSettings s(path());
    const QString longText(3000, u'x');
    s.SaveSetting(QStringLiteral("Latitude"), longText);
    // The cut is checked on reading; how much of the 3000 characters stands in the file is not
    // tested here.
    EXPECT_EQ(s.GetSetting(QStringLiteral("Latitude"), "").size(), 2047);
}

TEST_F(SettingsFile, RefusedWritesRaiseAndLeaveTheFileAlone)
{
    write("[]\nTop=1\n");
    // Takes away the write permission, so the store can still read the file but a save has to
    // fail.
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    TSettings s(path());
    try {
        s.SaveSetting(QStringLiteral("Top"), 2);
        FAIL();
    } catch (const RbError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Unable to write to ") + path());
    }
    // A refused save must not have emptied or shortened the file before it failed.
    EXPECT_EQ(read(), "[]\nTop=1\n");

    // The folder does not exist. Constructing the store must still work, since it stands outside
    // the EXPECT_THROW; the error belongs to the save.
    TSettings nowhere(dir.filePath(QStringLiteral("missing/config.ini")));
    EXPECT_THROW(nowhere.SaveSetting(QStringLiteral("Top"), 2), RbError);
}

TEST_F(SettingsFile, DamagedLinesAreReportedOnceAndTheRestStillReads)
{
    // Only the garbage line counts as damage: the message says 1 line, so the comment starting
    // with a semicolon is passed over.
    write("[]\n\x01\x02garbage\nLeft=12\n; a comment\n");
    TSettings s(path());
    EXPECT_EQ(s.problem(), QStringLiteral("The settings file %1 is damaged: 1 line that is not a setting was ignored")
                               .arg(path()));
    EXPECT_EQ(s.GetSetting(QStringLiteral("Left"), 0), 12);
    // A missing file is not a damaged one and gives no message.
    EXPECT_TRUE(TSettings(dir.filePath(QStringLiteral("none.ini"))).problem().isEmpty());

    QByteArray noise = "[]\nTop=3\n";
    for (int i = 0; i < 391; ++i)
        noise += QByteArray("\x80\xff garbage ") + QByteArray::number(i) + (i % 2 ? "\r\n" : "\n");
    // The store s was built on the earlier content, so the new count and the new value of Top show
    // that it follows the file as it is now, not as it was at construction.
    write(noise);
    EXPECT_EQ(s.problem(), QStringLiteral("The settings file %1 is damaged: 391 lines that are not settings were ignored")
                               .arg(path()));
    EXPECT_EQ(s.GetSetting(QStringLiteral("Top"), 0), 3);
}

TEST_F(SettingsFile, WritesLeaveEveryOtherByteAsItWas)
{
    // The file contents are byte arrays because several rows hold bytes that are not valid UTF-8
    // and one holds a NUL; a QString would change them.
    struct Row {
        const char* name;
        QByteArray before;
        const char* key;
        QString value;
        QByteArray after;
    };
    // Each row saves one key and gives the whole file expected after it. An existing line keeps
    // its own ending, or none if it had none; an added line takes the ending used around it. A
    // missing section is added at the end, after the last line has been closed.
    const Row rows[] = {
        {"Latin-1 in another section", "[Station]\nOperator=J\xf6rg\nCall=\xe9\n\n[]\nTop=1\n", "Top", "5",
         "[Station]\nOperator=J\xf6rg\nCall=\xe9\n\n[]\nTop=5\n"},
        {"CRLF kept, new line ends likewise", "[]\r\nTop=1\r\n\r\n[Station]\r\nOperator=J\xf6rg\r\n", "Left", "7",
         "[]\r\nTop=1\r\nLeft=7\r\n\r\n[Station]\r\nOperator=J\xf6rg\r\n"},
        {"mixed endings, last line unended", "[]\r\nTop=1\nLeft=2", "top", "9", "[]\r\ntop=9\nLeft=2"},
        {"unended last line gets an ending before an addition", "[Station]\nOperator=J\xf6rg", "Top", "5",
         "[Station]\nOperator=J\xf6rg\n[]\nTop=5\n"},
        {"binary noise elsewhere", bytes("[Other]\nx\0\xc3\n\xff\xfe=\x01\n[]\nA=1\n"), "A", "2",
         bytes("[Other]\nx\0\xc3\n\xff\xfe=\x01\n[]\nA=2\n")},
        {"byte-order mark", "\xef\xbb\xbf[]\nTop=1\n", "Top", "2", "\xef\xbb\xbf[]\nTop=2\n"},
        {"new text is UTF-8", "[]\nName=J\xf6rg\n", "Call", QStringLiteral(u"J\u00f6rg"),
         "[]\nName=J\xf6rg\nCall=J\xc3\xb6rg\n"},
    };
    for (const Row& row : rows) {
        write(row.before);
        // A fresh store for each row, so nothing read from the previous row's file can carry over.
        TSettings(path()).SaveSetting(QString::fromLatin1(row.key), row.value);
        EXPECT_EQ(read(), row.after) << row.name;
    }
}

TEST_F(SettingsFile, LinesThatAreNotUtf8ReadAsLatin1)
{
    // The encoding is chosen line by line: F6 and E9 are not valid UTF-8 where they stand and read
    // as Latin-1, while C3 B6 is valid and reads as one ö. The byte-order mark must not hide the
    // section header behind it.
    write("\xef\xbb\xbf[]\nName=J\xf6rg\nCall=D\xe9\nCity=K\xc3\xb6ln\n");
    TSettings s(path());
    EXPECT_EQ(s.GetSetting(QStringLiteral("Name"), ""), QStringLiteral(u"J\u00f6rg"));
    EXPECT_EQ(s.GetSetting(QStringLiteral("Call"), ""), QStringLiteral(u"D\u00e9"));
    EXPECT_EQ(s.GetSetting(QStringLiteral("City"), ""), QStringLiteral(u"K\u00f6ln"));
}

} // namespace
