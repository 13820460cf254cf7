#include "MatchExport.h"

#include "FileExport.h"
#include "Folders.h"
#include "MatchFilesMath.h"
#include "NumberText.h"
#include "UiServices.h"

#include <QDir>

#include <cmath>

namespace matchexport {

QString nothingYet()
{
    return QStringLiteral("There is no network to export yet: press Compute first");
}

QString impedanceText(double r, double x)
{
    return numtext::generalPoint(r) + (x < 0 ? QStringLiteral(" - j") : QStringLiteral(" + j"))
           + numtext::generalPoint(std::fabs(x)) + QStringLiteral(" ohms");
}

void save(const rf::Circuit& circuit, double designHz, const QString& title)
{
    const auto name = fileexport::askName(QStringLiteral("Export Filename"),
                                          QStringLiteral("Enter a name for this network's files"),
                                          QStringLiteral("the network's files"), {".cir", ".s1p"});
    if (!name)
        return;
    const matchfiles::Files files =
        matchfiles::of(circuit, designHz, (*name + QStringLiteral(": ") + title).toStdString());

    // A fresh desktop may have no Documents folder yet.
    const QString folder = folders::documentsFolder();
    QDir().mkpath(folder);
    const QString base = folder + u'/' + *name;
    if (!fileexport::writeAll({{base + QStringLiteral(".cir"), QByteArray::fromStdString(files.netlist)},
                               {base + QStringLiteral(".s1p"), QByteArray::fromStdString(files.touchstone)}}))
        return;
    ui().message(QStringLiteral("Files Saved to: ") + base + QStringLiteral(".cir and ") + *name
                 + QStringLiteral(".s1p"));
}

} // namespace matchexport
