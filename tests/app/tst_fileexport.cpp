// An export's files written as a whole: the user is asked before one is
// replaced, and a failure part way (a folder in the way, a file the system
// will not let grow, a missing folder) leaves every earlier file as it was,
// leaves no temporary behind and says the system's reason.
#include "Errors.h"
#include "FileExport.h"
#include "RecordingUi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class FileExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        recorder_ = new RecordingUi;
        previous_ = installUiServices(std::unique_ptr<UiServices>(recorder_));
        for (const char* name : {"f.asc", "f.plt", "f.cir", "f.s2p"})
            paths_.push_back(dir_.filePath(QString::fromLatin1(name)));
    }
    void TearDown() override { installUiServices(std::move(previous_)); }

    // The files of one export: a new text for each of the four names.
    std::vector<fileexport::File> exportOf(const QByteArray& text, qsizetype lastSize = 0) const
    {
        std::vector<fileexport::File> files;
        for (const QString& p : paths_)
            files.push_back({p, text + ' ' + p.toUtf8()});
        if (lastSize > 0)
            files.back().bytes = QByteArray(lastSize, 'x');
        return files;
    }
    void putOldFiles()
    {
        for (const QString& p : paths_)
            put(p, "old " + p.toUtf8());
    }
    void expectOldFilesAndNothingElse()
    {
        for (const QString& p : paths_)
            EXPECT_EQ(contents(p), "old " + p.toUtf8()) << p.toStdString();
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                  qsizetype(paths_.size()))
            << "a temporary file is left behind";
    }
    // The error writeAll raises, or "" when it raises none.
    std::string failureOf(const std::vector<fileexport::File>& files)
    {
        try {
            fileexport::writeAll(files);
        } catch (const RbError& e) {
            return e.what();
        }
        return {};
    }

    QTemporaryDir dir_;
    RecordingUi* recorder_ = nullptr;
    std::unique_ptr<UiServices> previous_;
    std::vector<QString> paths_;
};

TEST_F(FileExportTest, AsksBeforeReplacingAndDecliningWritesNothing)
{
    // A new export asks nothing.
    ASSERT_TRUE(fileexport::writeAll(exportOf("first")));
    EXPECT_TRUE(recorder_->texts(QStringLiteral("message")).empty());
    EXPECT_EQ(contents(paths_[2]), "first " + paths_[2].toUtf8());

    recorder_->queueButton(mbNo);
    EXPECT_FALSE(fileexport::writeAll(exportOf("second")));
    const auto asked = recorder_->texts(QStringLiteral("message"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("\"f.asc\", \"f.plt\", \"f.cir\" and \"f.s2p\" already exist in %1. Replace them?")
                            .arg(QDir::toNativeSeparators(dir_.path())));
    for (const QString& p : paths_)
        EXPECT_EQ(contents(p), "first " + p.toUtf8());

    // Yes replaces them all; one existing file is named alone.
    recorder_->clear();
    ASSERT_TRUE(fileexport::writeAll(exportOf("third")));
    for (const QString& p : paths_)
        EXPECT_EQ(contents(p), "third " + p.toUtf8());
    recorder_->clear();
    QFile::remove(paths_[0]);
    ASSERT_TRUE(fileexport::writeAll({{paths_[0], "new"}, {paths_[1], "again"}}));
    EXPECT_EQ(recorder_->texts(QStringLiteral("message")).at(0),
              QStringLiteral("\"f.plt\" already exists in %1. Replace it?").arg(QDir::toNativeSeparators(dir_.path())));
}

TEST_F(FileExportTest, AFolderInTheWayChangesNoFile)
{
    putOldFiles();
    QFile::remove(paths_[3]);
    ASSERT_TRUE(QDir().mkdir(paths_[3]));
    const std::string error = failureOf(exportOf("new"));
    EXPECT_EQ(error, QStringLiteral("Cannot create file \"%1\". Is a directory. No file was changed.")
                         .arg(QDir::toNativeSeparators(paths_[3]))
                         .toStdString());
    EXPECT_TRUE(recorder_->texts(QStringLiteral("message")).empty()) << "nothing to ask about a failed export";
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(contents(paths_[i]), "old " + paths_[i].toUtf8());
    EXPECT_TRUE(QFileInfo(paths_[3]).isDir());
}

// The system refuses to let a file grow past a limit, as a full disk does
// part way through the last and largest file.
TEST_F(FileExportTest, AFileCutShortChangesNoFile)
{
    putOldFiles();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = failureOf(exportOf("new", 100000));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(error, QStringLiteral("Cannot create file \"%1\". File too large. No file was changed.")
                         .arg(QDir::toNativeSeparators(paths_[3]))
                         .toStdString());
    expectOldFilesAndNothingElse();
}

TEST_F(FileExportTest, AMissingFolderIsSaidByTheSystemsReason)
{
    const QString path = dir_.filePath(QStringLiteral("no/such/f.cir"));
    try {
        fileexport::writeFile(path, "x");
        FAIL() << "no error";
    } catch (const RbError& e) {
        EXPECT_EQ(std::string(e.what()), QStringLiteral("Cannot create file \"%1\". No such file or directory. "
                                                        "No file was changed.")
                                             .arg(QDir::toNativeSeparators(path))
                                             .toStdString());
    }
}

} // namespace
