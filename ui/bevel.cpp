/*
 * Draws a sunken edge along the widget's outermost pixels and leaves the inside unpainted.
 */
#include "bevel.h"

#include "ui/pixel_line.h"

#include <QPainter>

namespace ui {

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // Both dark lines stop a pixel short, leaving the top-right and bottom-left corners to the
    // light ones.
    pixelLine(painter, { 0, 0 }, { right - 1, 0 }, dark);
    pixelLine(painter, { 0, 0 }, { 0, bottom - 1 }, dark);
    pixelLine(painter, { right, 0 }, { right, bottom }, light);
    pixelLine(painter, { 0, bottom }, { right, bottom }, light);
}

} // namespace ui
