// The settings store over its INI file with the empty-named section.
#include "app/Errors.h"
#include "app/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("config.ini")); }
    void write(const QByteArray& text)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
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
    EXPECT_EQ(s.GetSetting(QStringLiteral("Left"), 17), 17);
    EXPECT_EQ(s.GetSetting(QStringLiteral("Latitude"), ""), "");
    s.SaveSetting(QStringLiteral("Top"), 120);
    s.SaveSetting(QStringLiteral("Left"), -8);
    EXPECT_EQ(read(), "[]\nTop=120\nLeft=-8\n");
    s.SaveSetting(QStringLiteral("left"), 44); // keys match without regard to case
    EXPECT_EQ(read(), "[]\nTop=120\nleft=44\n");
    EXPECT_EQ(s.GetSetting(QStringLiteral("LEFT"), 0), 44);
}

TEST_F(SettingsFile, OnlyTheEmptyNamedSectionCounts)
{
    write("[Main]\nLeft=7\n\n[]\nTop=3\n\n[Other]\nTop=9\n");
    TSettings s(path());
    EXPECT_EQ(s.GetSetting(QStringLiteral("Left"), -1), -1);
    EXPECT_EQ(s.GetSetting(QStringLiteral("Top"), -1), 3);
    s.SaveSetting(QStringLiteral("Left"), 5);
    EXPECT_EQ(read(), "[Main]\nLeft=7\n\n[]\nTop=3\nLeft=5\n\n[Other]\nTop=9\n");
}

TEST_F(SettingsFile, ValueForms)
{
    write("[]\nA=0x20\nB=$20\nC=abc\nD= \"quoted text\" \nE=5\nF=0\nG=2.5\nH=x2.5\nI=-12\nJ=0XFFFFFFFF\n");
    TSettings s(path());
    EXPECT_EQ(s.GetSetting(QStringLiteral("A"), 0), 32);
    EXPECT_EQ(s.GetSetting(QStringLiteral("B"), 0), 32);
    EXPECT_EQ(s.GetSetting(QStringLiteral("C"), 99), 99);
    EXPECT_EQ(s.GetSetting(QStringLiteral("I"), 0), -12);
    EXPECT_EQ(s.GetSetting(QStringLiteral("J"), 0), -1);
    EXPECT_EQ(s.GetSetting(QStringLiteral("D"), ""), "quoted text");
    EXPECT_TRUE(s.GetSetting(QStringLiteral("E"), false));
    EXPECT_FALSE(s.GetSetting(QStringLiteral("F"), true));
    EXPECT_TRUE(s.GetSetting(QStringLiteral("missing"), true));
    EXPECT_DOUBLE_EQ(s.GetSetting(QStringLiteral("G"), 0.0), 2.5);
    EXPECT_DOUBLE_EQ(s.GetSetting(QStringLiteral("missing"), 1.25), 1.25);
    try {
        s.GetSetting(QStringLiteral("H"), 0.0);
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'x2.5' is not a valid floating point value for Double type");
    }
    s.SaveSetting(QStringLiteral("K"), true);
    s.SaveSetting(QStringLiteral("L"), 1.0 / 3);
    EXPECT_TRUE(read().endsWith("K=1\nL=0.333333333333333\n"));
}

TEST_F(SettingsFile, LongValuesReadBackCutTo2047Characters)
{
    TSettings s(path());
    const QString longText(3000, u'x');
    s.SaveSetting(QStringLiteral("Latitude"), longText);
    EXPECT_EQ(s.GetSetting(QStringLiteral("Latitude"), "").size(), 2047);
}

TEST_F(SettingsFile, RefusedWritesRaiseAndLeaveTheFileAlone)
{
    write("[]\nTop=1\n");
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    TSettings s(path());
    try {
        s.SaveSetting(QStringLiteral("Top"), 2);
        FAIL();
    } catch (const RbError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Unable to write to ") + path());
    }
    EXPECT_EQ(read(), "[]\nTop=1\n");

    TSettings nowhere(dir.filePath(QStringLiteral("missing/config.ini")));
    EXPECT_THROW(nowhere.SaveSetting(QStringLiteral("Top"), 2), RbError);
}

TEST_F(SettingsFile, DamagedLinesAreReportedAndTheRestStillReads)
{
    write("[]\n\x01\x02garbage\nLeft=12\n; a comment\n");
    TSettings s(path());
    const QStringList problems = s.problems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("line 2")));
    EXPECT_EQ(s.GetSetting(QStringLiteral("Left"), 0), 12);
    EXPECT_TRUE(TSettings(dir.filePath(QStringLiteral("none.ini"))).problems().isEmpty());
}

} // namespace
