#pragma once

#include <QColor>
#include <QPoint>

class QPainter;

namespace ui {

// A level or upright line of whole layout pixels, both ends included. Filled rather than
// stroked: a stroked line on a screen of two device pixels per layout pixel straddles two
// layout pixels, and half of it is lost at the widget's edge.
void pixelLine(QPainter &painter, QPoint from, QPoint to, const QColor &colour);

} // namespace ui
