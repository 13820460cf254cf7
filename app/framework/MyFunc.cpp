#include "MyFunc.h"

#include "BuildSettings.h"
#include "Errors.h"
#include "NumberText.h"
#include "UpdateCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

bool CheckNumber(const QString& text, long double& value, const QString& fieldName)
{
    if (numtext::tryToExtended(text, value))
        return true;
    ui().message(QStringLiteral("The value entered for ") + fieldName + QStringLiteral(" is not a numerical value. Try again"));
    return false;
}

DlgButton MessageDlgCentered(QWidget* form, const QString& message, DlgKind kind, int buttons)
{
    return ui().messageDlg(form, message, kind, buttons);
}

void HttpsGet(const QString& url, QObject* owner, std::function<void(const TextReply&)> done)
{
    net().getText(url, owner, std::move(done));
}

void IsInternetAvailable(QObject* owner, std::function<void(bool)> done)
{
    net().probe(buildsettings::probeHost(), owner, std::move(done));
}

void IsNewVersionAvailable(QObject* owner, std::function<void(bool)> done)
{
    const QString url = buildsettings::serverFileUrl(QStringLiteral("rigkit.version"));
    // A version text anyone on the way could change would fake the banner.
    if (!updatecheck::secureSource(url))
        throw RbError(updatecheck::insecureSourceMessage(url).toStdString());
    HttpsGet(url, owner, [done = std::move(done)](const TextReply& r) {
        if (!r.ok)
            throw RbError(r.error.toStdString());
        const QString local = GetEXEVersionData(QCoreApplication::applicationFilePath()).FileVersion;
        done(updatecheck::isNewerVersion(r.text, local));
    });
}

void LoadStandardCapacitorValues(const QString& fileName, std::vector<long double>& values)
{
    values.clear();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw RbError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, f.errorString()).toStdString());
    QTextStream in(&f);
    QString line;
    while (in.readLineInto(&line)) {
        // The file that ships with the program is written with a decimal point;
        // a list the user wrote in the locale's own form reads as well.
        long double v = 0;
        if (!numtext::tryToExtended(line, v) && !numtext::tryToExtendedPoint(line, v))
            throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(line).toStdString());
        values.push_back(v);
    }
}
