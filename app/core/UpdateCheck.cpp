#include "UpdateCheck.h"

#include "Errors.h"

#include <QStringList>
#include <QUrl>

namespace updatecheck {

std::array<int, 4> parseVersion(const QString& text)
{
    const QStringList pieces = text.trimmed().split(u'.');
    std::array<int, 4> v{};
    for (size_t i = 0; i < v.size(); ++i) {
        const QString piece = pieces.value(qsizetype(i));
        bool ok = false;
        v[i] = piece.toInt(&ok);
        // toInt would take blanks around a piece; the strict conversion does not.
        if (!ok || piece != piece.trimmed())
            throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(piece).toStdString());
    }
    return v;
}

bool isNewerVersion(const QString& server, const QString& local)
{
    const auto s = parseVersion(server);
    const auto l = parseVersion(local);
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] != l[i])
            return s[i] > l[i];
    return false;
}

bool secureSource(const QString& url)
{
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == u"https" || scheme == u"file");
}

QString insecureSourceMessage(const QString& url)
{
    return QStringLiteral("The maker's files are fetched only from https:// or file:// addresses, not %1").arg(url);
}

} // namespace updatecheck
