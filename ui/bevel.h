#pragma once

#include <QWidget>

namespace ui {

// A lowered rectangular frame, one pixel of shadow at the top and left, highlight below right.
class Bevel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
