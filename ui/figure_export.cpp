/*
 * Turns a figure into SVG, PDF, PNG or TikZ bytes, for a file, the clipboard or the caller. PDF
 * and PNG are drawn here with paintFigure, SVG by the export module with that same painter, and
 * TikZ is made as text by core. writeFigure picks the format from the path and has all the bytes
 * in memory before it saves them. Failures found here are thrown as core::OutputError, with a text
 * that opens with what could not be done.
 */
#include "figure_export.h"

#include "core/errors.h"
#include "core/figure_tikz.h"
#include "ui/export_loader.h"
#include "ui/figure_painter.h"
#include "ui/isolated_text.h"
#include "ui/output_files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace ui {

namespace {

[[noreturn]] void cannotWrite(const QString &path, const QString &reason)
{
    throw core::OutputError(
            ("Cannot write file " + isolatedText(path) + ": " + reason).toStdString());
}

// The SVG comes from the export module, which failure names when it cannot be opened.
QByteArray svgOf(const core::Figure &figure, const QString &failure)
{
    return exportModule(failure).svg(figure, paintFigure);
}

QSize sizeOf(const core::Figure &figure)
{
    // At least one pixel each way, so that an empty figure still gives a valid image and page: 0 x
    // 50 becomes 1 x 50.
    return { std::max(figure.width, 1), std::max(figure.height, 1) };
}

// The PNG, or an error that failure begins: a picture whose pixels cannot be had or encoded is
// never an empty file, nor an empty picture on the clipboard.
QByteArray pngOf(const core::Figure &figure, int scale, const QString &failure)
{
    const auto fail = [&failure](const QString &why) {
        throw core::OutputError((failure + ": " + why).toStdString());
    };
    // A null image is the sign that the pixels could not be allocated; it is caught here, before
    // encoding, so that the error can name the size asked for.
    const QImage image = figureImage(figure, scale);
    if (image.isNull()) {
        const QSize pixels = sizeOf(figure) * scale;
        fail(QStringLiteral("not enough memory for a picture of %1 x %2 pixels")
                     .arg(pixels.width())
                     .arg(pixels.height()));
    }
    QString error;
    QByteArray bytes = encodedPicture(image, scale, "png", error);
    if (!error.isEmpty())
        fail(error);
    return bytes;
}

} // namespace

std::optional<FigureFormat> figureFormatOf(const QString &path)
{
    // Only the part after the last dot counts, in any case: "plot.v2.PNG" gives "png".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return FigureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return FigureFormat::Pdf;
    if (suffix == QLatin1String("png"))
        return FigureFormat::Png;
    if (suffix == QLatin1String("tex"))
        return FigureFormat::Tikz;
    return std::nullopt;
}

QImage figureImage(const core::Figure &figure, int scale)
{
    QImage image(sizeOf(figure) * scale, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // The painter goes on in layout pixels while the image holds scale times as many each way: 300
    // x 200 at scale 2 is 600 x 400 pixels.
    image.setDevicePixelRatio(scale);
    // A new image's pixels are uninitialised, so the background has to cover them all before the
    // figure is drawn.
    image.fill(toQColor(figure.background));
    QPainter painter(&image);
    paintFigure(painter, figure);
    return image;
}

QByteArray figureSvg(const core::Figure &figure)
{
    return svgOf(figure, QStringLiteral("Cannot make the SVG picture"));
}

QByteArray figurePdf(const core::Figure &figure)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the painter first and then the writer, so the PDF is complete in bytes
        // before it is returned.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Figurama figure"));
        pdf.setCreator(QStringLiteral("Figurama"));
        // A page of exactly the figure, 72 points per 96 layout pixels, without margins.
        const QSizeF points = QSizeF(sizeOf(figure)) * 72.0 / 96.0;
        // A figure 400 layout pixels wide makes a page of 400 * 72 / 96 = 300 points; at the
        // resolution of 96 set below, one painter unit is again one layout pixel.
        pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        pdf.setResolution(96);
        QPainter painter(&pdf);
        painter.fillRect(QRect(QPoint(0, 0), sizeOf(figure)), toQColor(figure.background));
        paintFigure(painter, figure);
    }
    return bytes;
}

QByteArray figurePng(const core::Figure &figure, int scale)
{
    return pngOf(figure, scale, QStringLiteral("Cannot make the PNG picture"));
}

QMimeData *figureMimeData(const core::Figure &figure, int pngScale)
{
    const QString failure = QStringLiteral("Cannot copy the figure");
    // Both pictures are made before the QMimeData is allocated, so a failure in either throws
    // without leaking it or leaving it half filled. The caller owns the result.
    const QByteArray svg = svgOf(figure, failure);
    const QByteArray png = pngOf(figure, pngScale, failure);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    data->setData(QStringLiteral("image/svg+xml"), svg);
    return data;
}

void writeFigure(const core::Figure &figure, const QString &path, int pngScale)
{
    const std::optional<FigureFormat> format = figureFormatOf(path);
    if (!format)
        cannotWrite(path, QStringLiteral("unknown format, use .svg, .pdf, .png or .tex"));
    QByteArray bytes;
    switch (*format) {
    case FigureFormat::Svg:
        bytes = svgOf(figure, "Cannot write file " + isolatedText(path));
        break;
    case FigureFormat::Pdf:
        bytes = figurePdf(figure);
        break;
    case FigureFormat::Png:
        // The scale matters only to PNG, so the other formats accept any value. The check stands
        // before the drawing: a scale of 3 throws and no image is made.
        if (pngScale != 1 && pngScale != 2 && pngScale != 4)
            cannotWrite(path, QStringLiteral("PNG scale must be 1, 2 or 4"));
        bytes = pngOf(figure, pngScale, "Cannot write file " + isolatedText(path));
        break;
    case FigureFormat::Tikz:
        bytes = QByteArray::fromStdString(core::tikzPicture(figure));
        break;
    }
    // Reached only once the bytes are made: an error in any format above leaves the file at path
    // untouched.
    saveFileAtomically(path, bytes);
}

} // namespace ui
