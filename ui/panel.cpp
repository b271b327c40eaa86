#include "panel.h"

#include "ui/pixel_line.h"

#include <QPainter>

namespace ui {

Panel::Panel(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The border is the outermost ring of pixels, the bevel the next two rings, alike on all
    // four sides.
    const QRect outer = rect();
    pixelLine(painter, outer.topLeft(), outer.topRight(), Qt::black);
    pixelLine(painter, outer.topLeft(), outer.bottomLeft(), Qt::black);
    pixelLine(painter, outer.bottomLeft(), outer.bottomRight(), Qt::black);
    pixelLine(painter, outer.topRight(), outer.bottomRight(), Qt::black);
    // Two pixels of lowered bevel inside the single-line border.
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    for (int i = 1; i <= 2; ++i) {
        const QRect r = outer.adjusted(i, i, -i, -i);
        pixelLine(painter, r.topLeft(), r.topRight(), dark);
        pixelLine(painter, r.topLeft(), r.bottomLeft(), dark);
        pixelLine(painter, r.bottomLeft(), r.bottomRight(), light);
        pixelLine(painter, r.topRight(), r.bottomRight(), light);
    }
}

} // namespace ui
