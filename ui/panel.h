#pragma once

#include <QWidget>

namespace ui {

// A panel with a single-line border, a lowered bevel two pixels wide and one pixel of border
// space. Its children are placed relative to the area inside the single-line border.
class Panel : public QWidget
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent);

    // The origin of the children's coordinates within the panel.
    static constexpr int kClientOffset = 1;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
