#include "paint_box.h"

#include <QPainter>

namespace ui {

TPaintBox::TPaintBox(QWidget *parent)
    : QWidget(parent)
    , m_color(parent ? parent->palette().color(QPalette::Button) : QColor(Qt::white))
{
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    Canvas canvas(painter, m_color);
    m_canvas = &canvas;
    emit paint();
    m_canvas = nullptr;
}

} // namespace ui
