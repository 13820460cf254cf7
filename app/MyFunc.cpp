#include "MyFunc.h"

#include "BuildSettings.h"
#include "Errors.h"
#include "NumberText.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QTcpSocket>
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

namespace {

QSslConfiguration tlsConfiguration()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString extraCa = QString::fromLocal8Bit(qgetenv("FIELDKIT_EXTRA_CA"));
    if (!extraCa.isEmpty()) {
        auto roots = conf.caCertificates();
        roots += QSslCertificate::fromPath(extraCa, QSsl::Pem);
        conf.setCaCertificates(roots);
    }
    return conf;
}

QString decodeBody(const QByteArray& body, const QString& contentType)
{
    QString charset;
    for (const QString& part : contentType.split(u';')) {
        const QString p = part.trimmed();
        if (p.startsWith(QStringLiteral("charset="), Qt::CaseInsensitive))
            charset = p.mid(8).remove(u'"').trimmed();
    }
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

} // namespace

QString HttpsGet(const QString& url)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setSslConfiguration(tlsConfiguration());
    request.setTransferTimeout(30000);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (reply->error() != QNetworkReply::NoError)
        throw RbError(reply->errorString().toStdString());
    return decodeBody(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString());
}

bool IsInternetAvailable()
{
    QString host = buildsettings::probeHost();
    quint16 port = 80;
    const auto colon = host.lastIndexOf(u':');
    if (colon > 0) {
        bool ok = false;
        const uint p = host.mid(colon + 1).toUInt(&ok);
        if (ok && p > 0 && p < 65536)
            port = quint16(p);
        host = host.left(colon);
    }
    QTcpSocket socket;
    socket.connectToHost(host, port);
    const bool connected = socket.waitForConnected(2000);
    socket.abort();
    return connected;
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
