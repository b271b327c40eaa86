#pragma once

#include <QWidget>

namespace ui {

// The Welcome page's picture: the program's name over a triangle, a polygon in its two circles
// and a right triangle, 400 x 340 pixels at the top-left corner of the image's box. It is drawn
// as vector graphics on every paint, so it stays sharp at any screen resolution.
class WelcomePicture : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    static constexpr QSize kPictureSize {400, 340};

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
