#include "figure_painter.h"

#include "ui/font.h"
#include "ui/line_pixels.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPaintEngine>
#include <QRegion>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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

// A rectangle of pixels, both edges included, tested inline: a paint tests thousands of pixels.
struct Box
{
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    explicit Box(const QRect &rect = QRect())
        : left(rect.left()), top(rect.top()), right(rect.right()), bottom(rect.bottom())
    {
    }
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Where the painter sets its pixels straight into an image of 32-bit pixels: the image, its
// clip in pixels, and the shift from the painter's units to its pixels. Only with a solid,
// opaque, aliased pen one pixel wide, painting over, and no clip but the one the window system
// gives the paint; otherwise there is no image.
struct PixelImage
{
    uchar *bits = nullptr;
    qsizetype bytesPerLine = 0;
    QPoint shift;
    QVector<Box> clip;
};

PixelImage pixelImage(QPainter &painter, QPaintDevice *target, QPoint shift)
{
    PixelImage result;
    const QPen &pen = painter.pen();
    if (target->devType() != QInternal::Image || pen.style() != Qt::SolidLine || pen.widthF() != 0
        || pen.color().alpha() != 255 || painter.opacity() != 1
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return result;
    auto *image = static_cast<QImage *>(target);
    const QImage::Format format = image->format();
    // Detached, its pixels are the ones the engine paints (the engine has detached it itself).
    if (!image->isDetached()
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
            && format != QImage::Format_ARGB32_Premultiplied))
        return result;
    const QRegion given = painter.paintEngine()->systemClip();
    for (const QRect &rect : given.isEmpty() ? QRegion(image->rect()) : given)
        if (const QRect inside = rect & image->rect(); !inside.isEmpty())
            result.clip.append(Box(inside));
    result.bits = image->bits();
    result.bytesPerLine = image->bytesPerLine();
    result.shift = shift;
    return result;
}

// The figure's segments one pixel wide, exactly as drawLines draws each of them on its own; a
// circle of many sides is segments of a pixel or two, whose setting up in drawLines costs many
// times what their few pixels do. The pixels of a segment with both ends on the device are set
// here (straight into the image the painter paints, or else in one drawPoints); the others,
// which the engine would shorten itself, are left to drawLines.
void paintSegmentsAsPixels(QPainter &painter, const core::Figure &figure)
{
    // The device in the painter's units, where they are its pixels shifted by a whole number
    // and no clip of the painter's own applies; empty otherwise, and all goes to drawLines.
    Box device;
    PixelImage direct;
    const QTransform &toDevice = painter.deviceTransform();
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *target = engine ? engine->paintDevice() : nullptr;
    if (target && engine->type() == QPaintEngine::Raster && !painter.hasClipping()
        && !painter.testRenderHint(QPainter::Antialiasing)
        && toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::floor(toDevice.dx())
        && toDevice.dy() == std::floor(toDevice.dy())) {
        const QPoint shift(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()));
        device = Box(QRect(-shift, QSize(target->width(), target->height())));
        direct = pixelImage(painter, target, shift);
    }
    const QRgb colour = qPremultiply(painter.pen().color().rgba());
    const auto set = [&clip = std::as_const(direct.clip), &direct, colour](int x, int y) {
        for (const Box &box : clip) {
            if (box.contains(x, y)) {
                reinterpret_cast<QRgb *>(direct.bits + y * direct.bytesPerLine)[x] = colour;
                return;
            }
        }
    };
    QVector<QPoint> pixels;
    const auto append = [&pixels](int x, int y) {
        const QPoint pixel(x, y);
        if (pixels.isEmpty() || pixels.constLast() != pixel)
            pixels.append(pixel);
    };
    QVector<QLineF> lines;
    for (const core::Path &path : figure.paths) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            const core::Point from = path[i - 1];
            const core::Point to = path[i];
            if (!device.contains(from.x, from.y) || !device.contains(to.x, to.y)) {
                lines.append(QLineF(from.x, from.y, to.x, to.y));
            } else if (direct.bits) {
                const int dx = direct.shift.x();
                const int dy = direct.shift.y();
                forEachLinePixel(from.x + dx, from.y + dy, to.x + dx, to.y + dy, set);
            } else {
                forEachLinePixel(from.x, from.y, to.x, to.y, append);
            }
        }
    }
    if (!pixels.isEmpty())
        painter.drawPoints(pixels.constData(), static_cast<int>(pixels.size()));
    if (!lines.isEmpty())
        painter.drawLines(lines);
}

} // namespace

QRect figureBounds(const core::Figure &figure)
{
    if (!figure.texts.empty())
        return { 0, 0, figure.width, figure.height };
    int left = std::numeric_limits<int>::max();
    int top = left;
    int right = std::numeric_limits<int>::min();
    int bottom = right;
    for (const core::Path &path : figure.paths) {
        for (const core::Point &point : path) {
            left = std::min(left, point.x);
            top = std::min(top, point.y);
            right = std::max(right, point.x);
            bottom = std::max(bottom, point.y);
        }
    }
    if (left > right)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1);
}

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
    if (pixelGrid) {
        paintSegmentsAsPixels(painter, figure);
    } else {
        // Each path in one call, as separate segments: a polyline would join them, and its
        // joins are not the pixels of the segments drawn one by one, which is how the drawings
        // have always looked.
        QVector<QLineF> lines;
        for (const core::Path &path : figure.paths) {
            lines.clear();
            for (std::size_t i = 1; i < path.size(); ++i)
                lines.append(QLineF(QPointF(path[i - 1].x, path[i - 1].y) + offset,
                                    QPointF(path[i].x, path[i].y) + offset));
            painter.drawLines(lines);
        }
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
