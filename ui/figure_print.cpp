#include "figure_print.h"

#include "core/errors.h"
#include "ui/export_loader.h"
#include "ui/figure_painter.h"

#include <QFont>
#include <QString>

namespace ui {

namespace {

const ExportModule &printing()
{
    return exportModule(QStringLiteral("Cannot print"));
}

void throwIfFailed(const QString &failure)
{
    if (!failure.isEmpty())
        throw core::OutputError(failure.toStdString());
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
    throwIfFailed(printing().printFigure(printer, figure, paintFigure));
}

void printText(QPrinter &printer, const QString &text, const QFont &font)
{
    throwIfFailed(printing().printText(printer, text, font));
}

} // namespace ui
