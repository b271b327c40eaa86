/*
 * Lends a painter that lives only during paintEvent to the handlers of the paint signal, which
 * must therefore draw before they return.
 */
#include "paint_box.h"

#include "ui/figure_painter.h"

#include <QPainter>

namespace ui {

// The parent's button colour is taken once, so later palette changes do not reach it.
TPaintBox::TPaintBox(QWidget *parent)
    : QWidget(parent),
      m_color(parent ? parent->palette().color(QPalette::Button) : QColor(Qt::white))
{
}

core::FigureStyle TPaintBox::figureStyle() const
{
    return { fromQFont(font()), fromQColor(m_color),
             fromQColor(palette().color(QPalette::Window)) };
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    m_painter = &painter;
    emit paint();
    m_painter = nullptr;
}

} // namespace ui
