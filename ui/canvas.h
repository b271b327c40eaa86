#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QString>

class QPainter;

namespace ui {

// What a paint handler draws with: integer pixels, the pen of a plain canvas (solid, one
// pixel, black), and texts placed by their top-left corner on an opaque background of the
// paint box's colour, in the paint box's font.
class Canvas
{
public:
    Canvas(QPainter &painter, const QColor &textBackground);

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void textOut(int x, int y, const QString &text);

private:
    QPainter &m_painter;
    QPoint m_pen;
    QPointF m_lineOffset;
    bool m_wholePixelBackgrounds = false;
};

} // namespace ui
