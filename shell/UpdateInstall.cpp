// The update the banner offers: fetched into the downloads folder and started,
// and the program closes for it.
#include "Main.h"

#include "BuildSettings.h"
#include "Errors.h"
#include "FileDownload.h"
#include "Folders.h"
#include "MyFunc.h"

#include <QDir>
#include <QFile>

namespace {

const QString kInstallMessage = QStringLiteral(
    "Download is complete, Click ok to begin installation. Program will close automatically");

const QString kRetryAdvice = QStringLiteral("Check the network connection and click the banner to try again.");

} // namespace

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
    if (!downloadFile(this, buildsettings::serverFileUrl(name), target, kRetryAdvice))
        return;
#ifndef Q_OS_WIN
    // Saved files are not executable here; the installer has to be.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
#endif
    MessageDlgCentered(this, kInstallMessage, DlgKind::Confirmation, mbOK);
    ui().shellOpen(target);
    close();
}
