// The module libfigurama_export.so: the code that needs Qt SVG or Qt Print Support, opened by
// the program the first time it is needed (ui/export_loader.cpp).

#include "export_module.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <QSvgGenerator>
#include <QTextDocument>

#include <algorithm>

namespace {

QSize sizeOf(const core::Figure &figure)
{
    return { std::max(figure.width, 1), std::max(figure.height, 1) };
}

QByteArray svg(const core::Figure &figure, ui::FigurePainterFunction paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // 96 units per inch and a view box of the figure's pixels: one unit is one CSS pixel.
    svg.setResolution(96);
    svg.setSize(sizeOf(figure));
    svg.setViewBox(QRect(QPoint(0, 0), sizeOf(figure)));
    svg.setTitle(QStringLiteral("Figurama figure"));
    {
        QPainter painter(&svg);
        const core::Colour background = figure.background;
        painter.fillRect(QRect(QPoint(0, 0), sizeOf(figure)),
                         QColor(background.red, background.green, background.blue));
        paint(painter, figure);
    }
    // The generator gives the size in millimetres, rounded; in CSS pixels it is exact.
    const QSize size = sizeOf(figure);
    static const QRegularExpression kSize(QStringLiteral(R"(<svg width="[^"]*" height="[^"]*")"));
    QString text = QString::fromUtf8(bytes);
    const QRegularExpressionMatch match = kSize.match(text);
    if (match.hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(),
                     QStringLiteral(R"(<svg width="%1px" height="%2px")")
                             .arg(size.width())
                             .arg(size.height()));
    return text.toUtf8();
}

QPrinter *newPrinter(const QString &documentName)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(documentName);
    return printer;
}

void deletePrinter(QPrinter *printer)
{
    delete printer;
}

bool choosePrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString cannotPrint(const QPrinter &printer)
{
    const QString where =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return "Cannot print: the printer " + where + " cannot be started";
}

QString printFigure(QPrinter &printer, const core::Figure &figure, ui::FigurePainterFunction paint)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return cannotPrint(printer);
    // At its physical size: 96 layout pixels to the inch.
    const qreal scale = printer.resolution() / 96.0;
    painter.scale(scale, scale);
    paint(painter, figure);
    if (!painter.end())
        return cannotPrint(printer);
    return {};
}

QString printText(QPrinter &printer, const QString &text, const QFont &font)
{
    if (!printer.isValid())
        return cannotPrint(printer);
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
        return cannotPrint(printer);
    return {};
}

constexpr ui::ExportModule kModule{
    ui::kExportModuleInterface,
    svg,
    newPrinter,
    deletePrinter,
    choosePrinter,
    printFigure,
    printText,
};

} // namespace

extern "C" Q_DECL_EXPORT const ui::ExportModule *figuramaExportModule()
{
    return &kModule;
}
