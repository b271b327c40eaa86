#include "figure_painter.h"

#include "ui/font.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QVector>

namespace ui {

namespace {

// Whether a unit of the painter is exactly one pixel of a raster device.
bool onePixelPerUnit(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    if (!device)
        return false;
    const int type = device->devType();
    const bool raster =
            type == QInternal::Widget || type == QInternal::Image || type == QInternal::Pixmap;
    return raster && device->devicePixelRatioF() == 1 && painter.worldTransform().isIdentity();
}

} // namespace

core::Font fromQFont(const QFont &font)
{
    // A font sized in points has the pixels of 96 per inch.
    const int pixels =
            font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    return { font.family().toStdString(), pixels, font.bold(), font.italic() };
}

QColor toQColor(core::Colour colour)
{
    return { colour.red, colour.green, colour.blue };
}

core::Colour fromQColor(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return { static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
             static_cast<std::uint8_t>(rgb.blue()) };
}

void paintFigure(QPainter &painter, const core::Figure &figure)
{
    painter.save();
    const bool pixelGrid = onePixelPerUnit(painter);
    // Finer than the layout, a one-pixel line would be a hairline of a fraction of the weight,
    // and a stroke of one layout pixel centred on the point would straddle two layout pixels:
    // the stroke runs through the middle of each layout pixel instead, and covers it.
    const QPointF offset = pixelGrid ? QPointF() : QPointF(0.5, 0.5);
    painter.setPen(pixelGrid ? QPen(Qt::black, 0)
                             : QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Each path in one call, as separate segments: a polyline would join them, and its joins
    // (and, one pixel wide, the pixels it leaves out where segments meet) are not the pixels
    // of the segments drawn one by one, which is how the drawings have always looked.
    QVector<QLineF> lines;
    for (const core::Path &path : figure.paths) {
        lines.clear();
        for (std::size_t i = 1; i < path.size(); ++i)
            lines.append(QLineF(QPointF(path[i - 1].x, path[i - 1].y) + offset,
                                QPointF(path[i].x, path[i].y) + offset));
        painter.drawLines(lines);
    }

    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    for (const core::PlacedText &text : figure.texts) {
        painter.setFont(makeFont(text.font));
        const QString shown = QString::fromStdString(text.text);
        const QRect at(text.at.x, text.at.y, 0, 0);
        const QColor background = toQColor(text.background);
        if (pixelGrid) {
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(background);
            painter.drawText(at, flags, shown);
            continue;
        }
        // Left to itself the background would end where the text's advance ends, part-way
        // through a layout pixel, and leave a line under it half covered. It is filled in the
        // whole layout pixels that one device pixel per layout pixel fills: the advance and the
        // height, each rounded to the nearest.
        const QFontMetricsF metrics(painter.font(), painter.device());
        painter.fillRect(QRect(text.at.x, text.at.y, qRound(metrics.horizontalAdvance(shown)),
                               qRound(metrics.ascent() + metrics.descent())),
                         background);
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.drawText(at, flags, shown);
    }
    painter.restore();
}

} // namespace ui
