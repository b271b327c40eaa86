#pragma once

#include "ui/canvas.h"

#include <QColor>
#include <QWidget>

namespace ui {

// Draws nothing by itself: its paint signal runs the handler, which draws on canvas().
class TPaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent);

    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    // The canvas of the paint in progress; null outside a paint.
    Canvas *canvas() const { return m_canvas; }

signals:
    void paint();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    Canvas *m_canvas = nullptr;
};

} // namespace ui
