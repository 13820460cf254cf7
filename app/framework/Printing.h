#pragma once
// Printing on the default printer. The window itself never prints: the
// printer support arrives with the panel library, which installs it here.
#include "UiServices.h"

#include <functional>

class QTextDocument;

namespace printing {

using Printer = std::function<void(QTextDocument& document, const QString& title, PrintOrientation orientation)>;

// Prints through the installed printer support; with none installed, the
// user is told that nothing was printed.
void printOnDefaultPrinter(QTextDocument& document, const QString& title, PrintOrientation orientation);
void install(Printer printer);
// What the user is told when there is no printer to print on.
QString noPrinterMessage();

// The printer support over Qt Print Support (in the panel library).
void printWithQt(QTextDocument& document, const QString& title, PrintOrientation orientation);

} // namespace printing
