#include "CircuitExport.h"

#include "AppContext.h"
#include "Errors.h"
#include "FileExport.h"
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

} // namespace

void ExportCircuit(const CircuitExport& job)
{
    const auto name = fileexport::askName(QStringLiteral("LTSpice Filename"),
                                          QStringLiteral("Enter a unique name for this filter"),
                                          QStringLiteral("the filter's files"), {".asc", ".cir", ".plt", ".s2p"});
    if (!name)
        return;
    const QString base = job.folder + *name;

    // The plot settings take the same values, so that they plot the range
    // the schematic analyses.
    const auto filled = [&job](const QString& templateName, const QByteArray& given) {
        QString text = QString::fromUtf8(given.isEmpty() ? readTemplate(templateName) : given);
        for (const auto& [placeholder, value] : job.replacements)
            text.replace(placeholder, value);
        return text.toUtf8();
    };
    std::vector<fileexport::File> files{{base + QStringLiteral(".asc"), filled(job.schematicTemplate, job.schematicText)},
                                        {base + QStringLiteral(".plt"), filled(job.plotTemplate, job.plotText)},
                                        {base + QStringLiteral(".cir"), QByteArray::fromStdString(job.netlist)}};
    if (!job.touchstone.empty())
        files.push_back({base + QStringLiteral(".s2p"), QByteArray::fromStdString(job.touchstone)});
    if (!fileexport::writeAll(files))
        return;
    ui().shellOpen(base + QStringLiteral(".asc"));
}
