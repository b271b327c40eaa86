/*
 * Passes printer creation, the dialog and both print jobs to the export module, and turns a
 * failure text it returns into a core::OutputError.
 */
#include "figure_print.h"

#include "core/errors.h"
#include "ui/export_loader.h"
#include "ui/figure_painter.h"
#include "ui/output_files.h"

#include <QFont>
#include <QString>

namespace ui {

namespace {

const ExportModule &printing()
{
    return exportModule(QStringLiteral("Cannot print"));
}

// A print into a file comes back as its pages, written here as every file is.
void finish(const QString &failure, const PrintedFile &file)
{
    // Checked before the name, so a failed print saves nothing; an empty name leaves no pages to
    // save.
    if (!failure.isEmpty())
        throw core::OutputError(failure.toStdString());
    if (!file.name.isEmpty())
        saveFileAtomically(file.name, file.pages);
}

} // namespace

Printer makePrinter(const QString &documentName)
{
    const ExportModule &module = printing();
    return Printer(module.newPrinter(documentName), PrinterDeleter{ module.deletePrinter });
}

bool choosePrinterInDialog(QWidget *parent, QPrinter &printer)
{
    return printing().choosePrinter(parent, printer);
}

void printFigure(QPrinter &printer, const core::Figure &figure)
{
    PrintedFile file;
    // The module call is finish's argument, so it has filled file before finish reads it;
    // paintFigure goes along as the drawing callback.
    finish(printing().printFigure(printer, figure, paintFigure, file), file);
}

void printText(QPrinter &printer, const QString &text, const QFont &font)
{
    PrintedFile file;
    finish(printing().printText(printer, text, font, file), file);
}

} // namespace ui
