#pragma once

#include "core/figure.h"

#include <memory>

class QFont;
class QPrinter;
class QString;
class QWidget;

// Printing, done by the export module (ui/export_loader.h): every function here throws
// core::OutputError "Cannot print: <why>" when the module cannot be opened.
namespace ui {

// Ends a printer where it was made, in the module.
struct PrinterDeleter
{
    void (*deletePrinter)(QPrinter *printer) = nullptr;
    void operator()(QPrinter *printer) const { deletePrinter(printer); }
};
using Printer = std::unique_ptr<QPrinter, PrinterDeleter>;

// A high-resolution printer with the document's name, for the print dialog to set up.
Printer makePrinter(const QString &documentName);

// The platform's print dialog for the printer; true when the user chose to print.
bool choosePrinterInDialog(QWidget *parent, QPrinter &printer);

// Prints the figure on one page at its physical size, 96 layout pixels to the inch, from the
// top-left corner of the printable area. Throws core::OutputError "Cannot print: <reason>" when
// the printer cannot be started.
void printFigure(QPrinter &printer, const core::Figure &figure);

// Prints plain text in the font, on as many pages as it needs, lines wrapped at the page's
// width. Throws as printFigure does.
void printText(QPrinter &printer, const QString &text, const QFont &font);

} // namespace ui
