#include "CircuitExport.h"

#include "AppContext.h"
#include "Errors.h"
#include "Folders.h"
#include "UiServices.h"

#include <QFile>

namespace {

QByteArray readTemplate(const QString& name)
{
    QFile file(folders::locateDataFile(name));
    if (!file.open(QIODevice::ReadOnly))
        throw RbError(QStringLiteral("Cannot open file \"%1\". %2").arg(name, file.errorString()).toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw RbError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()).toStdString());
}

bool reachesOutside(const QString& name)
{
    return name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral(".."));
}

// The name as the user means it: blanks around it dropped, and an extension
// of the files we write ("x.asc") dropped too, so no "x.asc.asc" is made.
QString plainName(const QString& typed)
{
    QString name = typed.trimmed();
    for (const char* extension : {".asc", ".cir", ".plt", ".s2p"}) {
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
            name.chop(4);
            break;
        }
    }
    return name.trimmed();
}

} // namespace

void ExportCircuit(const CircuitExport& job)
{
    const auto name = ui().inputQuery(QStringLiteral("LTSpice Filename"),
                                      QStringLiteral("Enter a unique name for this filter"), QString());
    if (!name)
        return;
    const QString plain = plainName(*name);
    if (plain.isEmpty()) {
        ui().message(QStringLiteral("The name is blank: enter a name for the filter's files"));
        return;
    }
    // The name is a file in the simulator's folder, never a path elsewhere.
    if (reachesOutside(plain)) {
        ui().message(QStringLiteral("The name \"%1\" may not contain \"/\", \"\\\" or \"..\": enter a plain file name")
                         .arg(plain));
        return;
    }
    const QString base = job.folder + plain;

    QString text = QString::fromUtf8(readTemplate(job.schematicTemplate));
    for (const auto& [placeholder, value] : job.replacements)
        text.replace(placeholder, value);
    writeFile(base + QStringLiteral(".asc"), text.toUtf8());
    writeFile(base + QStringLiteral(".plt"), readTemplate(job.plotTemplate));
    writeFile(base + QStringLiteral(".cir"), QByteArray::fromStdString(job.netlist));
    if (!job.touchstone.empty())
        writeFile(base + QStringLiteral(".s2p"), QByteArray::fromStdString(job.touchstone));
    ui().shellOpen(base + QStringLiteral(".asc"));
}
