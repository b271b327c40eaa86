/*
 * Draws a line as a filled rectangle with the two ends as corners.
 */
#include "pixel_line.h"

#include <QPainter>
#include <QRect>

namespace ui {

void pixelLine(QPainter &painter, QPoint from, QPoint to, const QColor &colour)
{
    painter.fillRect(QRect(from, to).normalized(), colour);
}

} // namespace ui
