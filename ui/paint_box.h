#pragma once

#include "core/figure.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace ui {

// Draws nothing by itself: its paint signal runs the handler, which draws with painter().
class TPaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent);

    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    // How a figure drawn in this box looks: its texts in the box's font on its colour, over
    // the box's window colour, which is what lies behind the drawing on the page.
    core::FigureStyle figureStyle() const;

    // The painter of the paint in progress; null outside a paint.
    QPainter *painter() const { return m_painter; }

signals:
    void paint();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QPainter *m_painter = nullptr;
};

} // namespace ui
