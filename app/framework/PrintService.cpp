#include "Printing.h"

namespace printing {

namespace {

Printer& installed()
{
    static Printer printer;
    return printer;
}

} // namespace

QString noPrinterMessage()
{
    return QStringLiteral("No printer is installed, so nothing was printed.  Install a printer, or save the table "
                          "and print the file.");
}

void install(Printer printer)
{
    installed() = std::move(printer);
}

void printOnDefaultPrinter(QTextDocument& document, const QString& title, PrintOrientation orientation)
{
    if (!installed()) {
        ui().message(noPrinterMessage());
        return;
    }
    installed()(document, title, orientation);
}

} // namespace printing
