#include "canvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ui {

Canvas::Canvas(QPainter &painter, const QColor &textBackground)
    : m_painter(painter)
{
    // One layout pixel wide. At one device pixel per layout pixel that is the plain one-pixel
    // line. On a finer screen a one-pixel line would be a hairline of half the weight, and a
    // stroke of one layout pixel centred on the point would straddle two layout pixels: the
    // stroke runs through the middle of each layout pixel instead, and covers it.
    if (painter.device() && painter.device()->devicePixelRatioF() > 1) {
        m_painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_lineOffset = QPointF(0.5, 0.5);
        m_wholePixelBackgrounds = true;
    } else {
        m_painter.setPen(QPen(Qt::black, 0));
    }
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    m_painter.setBackground(textBackground);
}

void Canvas::moveTo(int x, int y)
{
    m_pen = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    m_painter.drawLine(QPointF(m_pen) + m_lineOffset, QPointF(x, y) + m_lineOffset);
    m_pen = QPoint(x, y);
}

void Canvas::textOut(int x, int y, const QString &text)
{
    const QRect at(x, y, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    if (!m_wholePixelBackgrounds) {
        m_painter.drawText(at, flags, text);
        return;
    }
    // On a finer screen the background ends where the text's advance ends, part-way through a
    // layout pixel, and leaves a line under it half covered. It is filled here in the whole
    // layout pixels that one device pixel per layout pixel fills: the advance and the height,
    // each rounded to the nearest.
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    m_painter.fillRect(QRect(x, y, qRound(metrics.horizontalAdvance(text)),
                             qRound(metrics.ascent() + metrics.descent())),
                       m_painter.background());
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.drawText(at, flags, text);
    m_painter.setBackgroundMode(Qt::OpaqueMode);
}

} // namespace ui
