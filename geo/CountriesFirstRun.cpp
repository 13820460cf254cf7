// The countries database arrives as an archive on the program's first run
// and again after it was found damaged.
#include "CountriesFirstRun.h"

#include "BuildSettings.h"
#include "DataModule.h"
#include "Errors.h"
#include "FileDownload.h"
#include "Folders.h"
#include "MyFunc.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kFirstRunMessage = QStringLiteral(
    "This appears to be the first time to run the version.  We will now download the countries data file.  "
    "This make take a few moments.  Click OK to begin");

const QString kFetchAdvice = QStringLiteral(
    "The Countries calculator lists no cities without it. Check the network connection and start the program "
    "again: it fetches the file at every start until it arrives.");

QString damagedMessage(const QString& database, const QString& problem, const QString& aside, bool fetchNow)
{
    return QStringLiteral("The countries database %1 is damaged (%2). It has been moved to %3. ")
               .arg(database, problem, aside)
        + (fetchNow ? QStringLiteral("We will now download the countries data file again.  Click OK to begin")
                    : QStringLiteral("The countries data file will be downloaded again at the next start."));
}

} // namespace

namespace countries {

bool ensureDatabase(QWidget* window, bool networkAllowed)
{
    const QString database = datamodule::countriesDatabasePath();
    QString askFirst = kFirstRunMessage;
    if (QFileInfo::exists(database)) {
        const QString problem = datamodule::countriesProblem(database);
        if (problem.isEmpty())
            return true;
        // Checked once here, before anything reads it: a damaged file goes
        // aside (kept for a look, never read again) and is fetched anew.
        const QString aside = database + QStringLiteral(".damaged");
        datamodule::close(datamodule::kCountriesConnection);
        QFile::remove(aside);
        if (!QFile::rename(database, aside))
            throw RbError(QStringLiteral("The countries database %1 is damaged (%2) and cannot be moved aside")
                              .arg(database, problem)
                              .toStdString());
        askFirst = damagedMessage(database, problem, aside, networkAllowed);
        if (!networkAllowed) {
            ui().message(askFirst);
            return false;
        }
    }
    // The automation mode and the panel tests fetch nothing unless asked to.
    if (!networkAllowed)
        return false;
    ui().message(askFirst);
    const QString folder = folders::dataFolder();
    const QString archive = folder + QStringLiteral("countries.zip");
    // The downloader has told the user why when the archive did not arrive;
    // an earlier archive is not unpacked in its place.
    if (!downloadFile(window, buildsettings::serverFileUrl(QStringLiteral("countries.zip")), archive, kFetchAdvice))
        return false;
    // Unpacked beside the data, not into it: only countries.db moves in, so
    // whatever else the archive holds never lands among the user's files.
    QTemporaryDir scratch(folder + QStringLiteral("unpacking-XXXXXX"));
    if (!scratch.isValid())
        throw RbError(QStringLiteral("Unable to create a folder in %1: %2").arg(folder, scratch.errorString()).toStdString());
    ziparchive::extractAll(archive, scratch.path());
    const QString unpacked = scratch.filePath(QStringLiteral("countries.db"));
    if (!QFileInfo(unpacked).isFile())
        throw RbError(QStringLiteral("The archive %1 holds no countries.db").arg(archive).toStdString());
    if (const QString problem = datamodule::countriesProblem(unpacked); !problem.isEmpty())
        throw RbError(QStringLiteral("The archive %1 holds a damaged countries.db (%2)").arg(archive, problem).toStdString());
    if (!QFile::rename(unpacked, database))
        throw RbError(QStringLiteral("Unable to move countries.db into %1").arg(folder).toStdString());
    return true;
}

} // namespace countries
