#include "FileExport.h"

#include "Errors.h"
#include "UiServices.h"

#include <QFile>

#include <cstring>

namespace fileexport {

namespace {

bool reachesOutside(const QString& name)
{
    return name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral(".."));
}

QString plainName(const QString& typed, std::initializer_list<const char*> extensions)
{
    QString name = typed.trimmed();
    for (const char* extension : extensions) {
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
            name.chop(qsizetype(std::strlen(extension)));
            break;
        }
    }
    return name.trimmed();
}

} // namespace

std::optional<QString> askName(const QString& caption, const QString& prompt, const QString& what,
                               std::initializer_list<const char*> extensions)
{
    const auto typed = ui().inputQuery(caption, prompt, QString());
    if (!typed)
        return std::nullopt;
    const QString name = plainName(*typed, extensions);
    if (name.isEmpty()) {
        ui().message(QStringLiteral("The name is blank: enter a name for ") + what);
        return std::nullopt;
    }
    // The name is a file in the export's folder, never a path elsewhere.
    if (reachesOutside(name)) {
        ui().message(QStringLiteral("The name \"%1\" may not contain \"/\", \"\\\" or \"..\": enter a plain file name")
                         .arg(name));
        return std::nullopt;
    }
    return name;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw RbError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()).toStdString());
}

} // namespace fileexport
