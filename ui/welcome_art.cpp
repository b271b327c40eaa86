/*
 * Paints the Welcome picture in fixed coordinates from back to front: gradient, grid, title, three
 * figures, then the closing lines. Later steps cover earlier ones, so their order matters. The
 * helpers and the steps between them change the painter's pen, brush and font and leave them
 * changed, so a step may depend on what an earlier one set. The caller's own painter settings are
 * not restored.
 */
#include "welcome_art.h"

#include "ui/font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ui {

namespace {

void drawFigure(QPainter &painter, const QPolygonF &shape, const QColor &fill)
{
    painter.setBrush(fill);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(shape);
}

void drawLabel(QPainter &painter, QPointF at, const QString &text)
{
    // The text is centred on the given point in a 40 by 20 box, in whatever font the painter
    // holds.
    painter.setPen(QColor(235, 245, 255));
    painter.drawText(QRectF(at.x() - 20, at.y() - 10, 40, 20), Qt::AlignCenter, text);
}

} // namespace

void drawWelcomePicture(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(kWelcomePictureSize));
    painter.setClipRect(area);

    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(29, 59, 110));
    sky.setColorAt(1, QColor(36, 122, 138));
    painter.fillRect(area, sky);

    // Squared paper behind the figures.
    painter.setPen(QPen(QColor(255, 255, 255, 22), 1));
    // The half pixel centres a line of width 1 on a pixel column, so antialiasing does not smear
    // it over two. Starting at 20 leaves the edge free.
    for (int x = 20; x < kWelcomePictureSize.width(); x += 20)
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, area.bottom()));
    for (int y = 20; y < kWelcomePictureSize.height(); y += 20)
        painter.drawLine(QPointF(0, y + 0.5), QPointF(area.right(), y + 0.5));

    const QFont title = makeFont(QStringLiteral("Times New Roman"), 56, true, true);
    painter.setFont(title);
    // The shadow goes first, 3 pixels right of and below the white title, which then covers the
    // overlap.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(QRectF(3, 17, 400, 64), Qt::AlignCenter, QStringLiteral("Figurama"));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 14, 400, 64), Qt::AlignCenter, QStringLiteral("Figurama"));

    painter.setFont(makeFont(QStringLiteral("Arial"), 14));
    painter.setPen(QColor(216, 236, 255));
    painter.drawText(QRectF(0, 80, 400, 20), Qt::AlignCenter,
                     QStringLiteral("Plane geometry, solved exactly and drawn to scale"));

    // The figures' letters and numbers are all drawn in this font.
    painter.setFont(makeFont(QStringLiteral("Arial"), 13, true));

    // A triangle solved from three of its parts.
    const QPolygonF triangle({ QPointF(22, 250), QPointF(128, 250), QPointF(58, 150) });
    drawFigure(painter, triangle, QColor(255, 209, 102, 150));
    drawLabel(painter, QPointF(14, 262), QStringLiteral("C"));
    drawLabel(painter, QPointF(138, 262), QStringLiteral("A"));
    drawLabel(painter, QPointF(56, 138), QStringLiteral("B"));

    // A hexagon between its circumscribed and inscribed circles.
    const QPointF centre(200, 200);
    const double outer = 56;
    // The inscribed circle touches the middles of the sides: 56 * cos 30 degrees is about 48.5.
    const double inner = outer * std::cos(M_PI / 6);
    QPolygonF hexagon;
    // Corners start at the top, (200, 144), and go counterclockwise in steps of 60 degrees. The
    // sine is negated because y grows downwards; k = 1 gives about (151.5, 172).
    for (int k = 0; k < 6; ++k)
        hexagon << centre
                        + QPointF(outer * std::cos(M_PI / 2 + k * M_PI / 3),
                                  -outer * std::sin(M_PI / 2 + k * M_PI / 3));
    drawFigure(painter, hexagon, QColor(239, 71, 111, 150));
    // Without this the circles would be filled with the hexagon's colour and cover it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(127, 219, 255), 1.5));
    painter.drawEllipse(centre, outer, outer);
    painter.setPen(QPen(QColor(127, 219, 255), 1.5, Qt::DashLine));
    painter.drawEllipse(centre, inner, inner);

    // The right triangle of the triple 3, 4, 5.
    const QPointF rightAngle(282, 250);
    // Pixels per unit of length: the legs become 92 and 69 pixels, the hypotenuse 115.
    const double unit = 23;
    const QPolygonF right(
            { rightAngle, rightAngle + QPointF(4 * unit, 0), rightAngle + QPointF(0, -3 * unit) });
    drawFigure(painter, right, QColor(6, 214, 160, 150));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({ rightAngle + QPointF(0, -12), rightAngle + QPointF(12, -12),
                                     rightAngle + QPointF(12, 0) }));
    drawLabel(painter, rightAngle + QPointF(-14, -1.5 * unit), QStringLiteral("3"));
    drawLabel(painter, rightAngle + QPointF(2 * unit, 13), QStringLiteral("4"));
    // From the hypotenuse's midpoint, (328, 215.5), the label moves 14 right and 12 up to stay
    // outside the triangle.
    drawLabel(painter, rightAngle + QPointF(2 * unit + 14, -1.5 * unit - 12), QStringLiteral("5"));

    painter.setFont(makeFont(QStringLiteral("Arial"), 14, true));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 284, 400, 22), Qt::AlignCenter,
                     QStringLiteral("Triangles  \u00b7  Polygons  \u00b7  Pythagorean Triples"));
    painter.setFont(makeFont(QStringLiteral("Arial"), 12));
    painter.setPen(QColor(216, 236, 255));
    painter.drawText(QRectF(0, 308, 400, 20), Qt::AlignCenter,
                     QStringLiteral("Choose a page above to begin."));
}

} // namespace ui
