#pragma once

#include <QWidget>

namespace ui {

// A panel with a single-line border, a lowered bevel two pixels wide and one pixel of border
// space.
class Panel : public QWidget
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
