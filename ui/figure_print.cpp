#include "figure_print.h"

#include "core/errors.h"
#include "ui/figure_painter.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace ui {

namespace {

[[noreturn]] void cannotPrint(const QPrinter &printer)
{
    const QString where =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    throw core::OutputError(
            ("Cannot print: the printer " + where + " cannot be started").toStdString());
}

} // namespace

void printFigure(QPrinter &printer, const core::Figure &figure)
{
    QPainter painter;
    if (!painter.begin(&printer))
        cannotPrint(printer);
    const qreal scale = printer.resolution() / 96.0;
    painter.scale(scale, scale);
    paintFigure(painter, figure);
    if (!painter.end())
        cannotPrint(printer);
}

void printText(QPrinter &printer, const QString &text, const QFont &font)
{
    if (!printer.isValid())
        cannotPrint(printer);
    // A size in pixels means layout pixels, 96 to the inch, on paper as on the screen: the same
    // size in points, which the printer's resolution does not change.
    QFont printed = font;
    if (font.pixelSize() > 0)
        printed.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    QTextDocument document;
    document.setDefaultFont(printed);
    document.setPlainText(text);
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error)
        cannotPrint(printer);
}

} // namespace ui
