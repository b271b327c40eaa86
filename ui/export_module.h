#pragma once

#include "core/figure.h"

#include <QByteArray>
#include <QString>

class QFont;
class QPainter;
class QPrinter;
class QWidget;

// SVG and printing need Qt SVG and Qt Print Support, whose loading and relocation would cost
// every start of the program a few per cent. Their code is a module of its own,
// libfigurama_export.so (ui/export_module.cpp), which the program opens the first time a
// figure goes out as SVG or onto paper (ui/export_loader.h). The module draws with the
// program's own painter, handed to it, and returns its failures as texts; the program turns
// them into its errors.
namespace ui {

// The program's figure painter, ui::paintFigure.
using FigurePainterFunction = void (*)(QPainter &painter, const core::Figure &figure);

// Raised with every change to this table, so that a module of another build is refused.
constexpr int kExportModuleInterface = 2;

// A print into a file. Qt's printer would write the chosen file itself, in place and keeping a
// failed write to itself; the module leaves the file alone and hands the pages back, for the
// program to write as it writes every file (ui/output_files.h).
struct PrintedFile
{
    QString name; // the file chosen in the print dialog; empty when printed on a printer
    QByteArray pages; // the PDF, exactly as the printer makes it
};

struct ExportModule
{
    int interface; // kExportModuleInterface of the module's build
    // The figure as SVG, drawn by paint on its background, one unit a layout pixel.
    QByteArray (*svg)(const core::Figure &figure, FigurePainterFunction paint);
    // A high-resolution printer for the document's name, and its end.
    QPrinter *(*newPrinter)(const QString &documentName);
    void (*deletePrinter)(QPrinter *printer);
    // The platform's print dialog; true when the user chose to print.
    bool (*choosePrinter)(QWidget *parent, QPrinter &printer);
    // Print on the printer, or into file when the printer prints into a file; an empty text
    // when all went well, else why it failed.
    QString (*printFigure)(QPrinter &printer, const core::Figure &figure,
                           FigurePainterFunction paint, PrintedFile &file);
    QString (*printText)(QPrinter &printer, const QString &text, const QFont &font,
                         PrintedFile &file);
};

} // namespace ui

// The module's one exported symbol, looked up by this name.
extern "C" const ui::ExportModule *figuramaExportModule();
namespace ui {
constexpr char kExportModuleEntry[] = "figuramaExportModule";
} // namespace ui
