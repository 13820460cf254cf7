#include "VersionData.h"

#include "Errors.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <functional>
#include <string_view>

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
    // Mapped rather than read: only the pages up to the block are touched.
    const qint64 size = f.size();
    const uchar* mapped = size > 0 ? f.map(0, size) : nullptr;
    const QByteArray whole = mapped ? QByteArray() : f.readAll();
    const std::string_view data = mapped ? std::string_view(reinterpret_cast<const char*>(mapped), size_t(size))
                                         : std::string_view(whole.constData(), size_t(whole.size()));
    const QByteArray m = marker();
    const auto start = std::boyer_moore_horspool_searcher(m.cbegin(), m.cend());
    const auto found = std::search(data.begin(), data.end(), start);
    if (found == data.end())
        throw RbError(QStringLiteral("The specified resource type cannot be found in the image file \"%1\"").arg(fileName).toStdString());
    const std::string_view rest = data.substr(size_t(found - data.begin()) + size_t(m.size()));
    const QByteArray block(rest.data(), qsizetype(std::min(rest.find(std::string_view("\0\0", 2)), rest.size())));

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
