#include "VersionData.h"

#include "Errors.h"

#include <QFile>
#include <QList>

namespace {

// The marker is stored here shifted by one so that this reader does not
// itself contain the bytes it searches for.
QByteArray marker()
{
    QByteArray m("SCCJOGP.WFSTJPO.CMPDL;"); // "RBBINFO-VERSION-BLOCK:" shifted by one
    for (char& c : m)
        c = char(c - 1);
    return m;
}

} // namespace

TEXEVersionData GetEXEVersionData(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw RbError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, f.errorString()).toStdString());
    const QByteArray data = f.readAll();
    const QByteArray m = marker();
    const auto start = data.indexOf(m);
    if (start < 0)
        throw RbError(QStringLiteral("The specified resource type cannot be found in the image file \"%1\"").arg(fileName).toStdString());
    const auto end = data.indexOf(QByteArray("\0\0", 2), start);
    const QByteArray block = data.mid(start + m.size(), end < 0 ? -1 : end - start - m.size());

    TEXEVersionData v;
    const QList<QPair<const char*, QString*>> fields = {
        {"CompanyName", &v.CompanyName},     {"FileDescription", &v.FileDescription},
        {"FileVersion", &v.FileVersion},     {"InternalName", &v.InternalName},
        {"LegalCopyright", &v.LegalCopyright}, {"LegalTrademarks", &v.LegalTrademarks},
        {"OriginalFileName", &v.OriginalFileName}, {"ProductName", &v.ProductName},
        {"ProductVersion", &v.ProductVersion}, {"Comments", &v.Comments},
        {"PrivateBuild", &v.PrivateBuild},   {"SpecialBuild", &v.SpecialBuild},
    };
    for (const QByteArray& entry : block.split('\0')) {
        const auto eq = entry.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray name = entry.left(eq);
        for (const auto& [fieldName, target] : fields)
            if (name == fieldName)
                *target = QString::fromUtf8(entry.mid(eq + 1));
    }
    return v;
}
