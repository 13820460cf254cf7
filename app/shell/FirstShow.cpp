// The main window's connected steps: the countries database that arrives as
// an archive on the first run, the update check and the update itself.
#include "Main.h"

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
#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kFirstRunMessage = QStringLiteral(
    "This appears to be the first time to run the version.  We will now download the countries data file.  "
    "This make take a few moments.  Click OK to begin");

const QString kInstallMessage = QStringLiteral(
    "Download is complete, Click ok to begin installation. Program will close automatically");

} // namespace

bool TMainForm::ensureCountriesDatabase()
{
    const QString database = datamodule::countriesDatabasePath();
    if (QFileInfo::exists(database))
        return true;
    // The automation mode and the panel tests fetch nothing unless asked to.
    if (!networkAllowed_)
        return false;
    ui().message(kFirstRunMessage);
    const QString archive = folders::dataFolder() + QStringLiteral("countries.zip");
    // The downloader has told the user why when the archive did not arrive;
    // an earlier archive is not unpacked in its place.
    if (!downloadFile(this, buildsettings::serverFileUrl(QStringLiteral("countries.zip")), archive))
        return false;
    ziparchive::extractAll(archive, folders::dataFolder());
    if (!QFileInfo::exists(database))
        throw RbError(QStringLiteral("The archive %1 holds no countries.db").arg(archive).toStdString());
    return true;
}

void TMainForm::openCountriesDatabase()
{
    const QString problem = datamodule::openReadOnly(datamodule::kCountriesConnection, datamodule::countriesDatabasePath());
    if (!problem.isEmpty())
        throw RbError(problem.toStdString());
    LoadCountryNames();
}

void TMainForm::LoadCountryNames()
{
    CountryNames().clear();
    QSqlQuery query(datamodule::countries());
    if (!query.exec(QStringLiteral("SELECT name FROM iso3166 ORDER BY name")))
        throw RbError(query.lastError().text().toStdString());
    while (query.next())
        CountryNames() << query.value(0).toString();
}

void TMainForm::checkForUpdate()
{
    if (!networkAllowed_)
        return;
    IsNewVersionAvailable(this, [this](bool newer) { StaticText1->setVisible(newer); });
}

void TMainForm::StaticText1Click()
{
    DownloadAndInstallUpdate();
}

void TMainForm::DownloadAndInstallUpdate()
{
    const QString folder = folders::downloadsFolder();
    if (!QDir().mkpath(folder))
        throw RbError(QStringLiteral("Unable to create the folder %1").arg(folder).toStdString());
    const QString name = buildsettings::installerName();
    const QString target = QDir(folder).filePath(name);
    if (!downloadFile(this, buildsettings::serverFileUrl(name), target))
        return;
#ifndef Q_OS_WIN
    // Saved files are not executable here; the installer has to be.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
#endif
    MessageDlgCentered(this, kInstallMessage, DlgKind::Confirmation, mbOK);
    ui().shellOpen(target);
    close();
}
