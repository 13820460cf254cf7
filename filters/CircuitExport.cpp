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

} // namespace

void ExportCircuit(const CircuitExport& job)
{
    const auto name = ui().inputQuery(QStringLiteral("LTSpice Filename"),
                                      QStringLiteral("Enter a unique name for this filter"), QString());
    if (!name || name->isEmpty())
        return;
    // The name is a file in the simulator's folder, never a path elsewhere.
    if (reachesOutside(*name)) {
        ui().message(QStringLiteral("The name \"%1\" may not contain \"/\", \"\\\" or \"..\": enter a plain file name")
                         .arg(*name));
        return;
    }
    const QString base = LTspiceFolder() + *name;

    QString text = QString::fromUtf8(readTemplate(job.schematicTemplate));
    for (const auto& [placeholder, value] : job.replacements)
        text.replace(placeholder, value);
    writeFile(base + QStringLiteral(".asc"), text.toUtf8());
    writeFile(base + QStringLiteral(".plt"), readTemplate(job.plotTemplate));
    writeFile(base + QStringLiteral(".cir"), QByteArray::fromStdString(job.netlist));
    ui().shellOpen(base + QStringLiteral(".asc"));
}
