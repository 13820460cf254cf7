#include "Printing.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace printing {

void printWithQt(QTextDocument& document, const QString& title, PrintOrientation orientation)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        ui().message(noPrinterMessage());
        return;
    }
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageOrientation(orientation == PrintOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error)
        ui().error(QStringLiteral("The printer %1 did not take the job \"%2\"").arg(target.printerName(), title));
}

} // namespace printing
