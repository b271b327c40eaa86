#pragma once

#include "core/figure.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QMimeData;

// A figure out of the window: as a vector file (SVG, PDF, TikZ), as pixels (PNG), on the
// clipboard. Every vector file has the figure's layout size, one layout pixel to 1/96 inch
// (one CSS pixel in SVG), each segment a line and each text real text. Texts need the fonts of a
// QGuiApplication; without a display the offscreen platform will do.
namespace ui {

enum class FigureFormat { Svg, Pdf, Png, Tikz };

// The format a file name's extension names, in any case: .svg, .pdf, .png, .tex.
std::optional<FigureFormat> figureFormatOf(const QString &path);

// The figure's pixels at scale device pixels per layout pixel: (width x height) x scale, the
// figure's background behind it, drawn as a screen of that resolution draws it; a null image
// when there is no memory for its pixels.
QImage figureImage(const core::Figure &figure, int scale);

// SVG comes from the export module (ui/export_loader.h): figureSvg throws core::OutputError
// "Cannot make the SVG picture: <why>" when the module cannot be opened, figureMimeData
// "Cannot copy the figure: <why>", and writeFigure "Cannot write file <path>: <why>".
QByteArray figureSvg(const core::Figure &figure);
QByteArray figurePdf(const core::Figure &figure);
// A PNG of figureImage, its pixels marked as 96 x scale per inch so it prints at layout size.
// Throws core::OutputError "Cannot make the PNG picture: <why>" when the picture cannot be had
// (no memory for its pixels) or encoded; figureMimeData and writeFigure then throw theirs.
QByteArray figurePng(const core::Figure &figure, int scale);

// The figure as a PNG at pngScale and as SVG ("image/svg+xml"), for pasting into other programs.
QMimeData *figureMimeData(const core::Figure &figure, int pngScale);

// Writes the figure to the file in the format its extension names (PNG at pngScale: 1, 2 or 4),
// through saveFileAtomically, so a failure leaves an earlier file whole. Throws
// core::OutputError "Cannot write file <path>: unknown format, use .svg, .pdf, .png or .tex"
// for another extension, "Cannot write file <path>: PNG scale must be 1, 2 or 4" for another
// scale, and the errors of saveFileAtomically ("Cannot create file <path>", "Cannot write file
// <path>: <reason>").
void writeFigure(const core::Figure &figure, const QString &path, int pngScale = 1);

} // namespace ui
