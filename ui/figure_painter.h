#pragma once

#include "core/figure.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

// Draws a figure onto any painter: a paint box on the screen, an image, a vector file or a
// printer page. One unit of the painter's coordinates is one layout pixel of the figure.
namespace ui {

// At one device pixel per layout pixel (a screen or image at scale 1) each line is the plain
// one-pixel line. Anywhere finer (a high-resolution screen, an image at scale 2 or 4, a vector
// file, a printer) a line is a stroke one layout pixel wide through the middle of each layout
// pixel it covers, and a text's background is filled in the whole layout pixels it covers at
// scale 1, so the picture is that of scale 1 drawn finer.
void paintFigure(QPainter &painter, const core::Figure &figure);

// The layout pixels that painting the figure can change: the box of its paths' points with a
// pixel round it, or the whole figure where it has texts.
QRect figureBounds(const core::Figure &figure);

core::Font fromQFont(const QFont &font);
QColor toQColor(core::Colour colour);
core::Colour fromQColor(const QColor &colour);

} // namespace ui
