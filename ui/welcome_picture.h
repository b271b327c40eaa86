#pragma once

#include "ui/welcome_art.h"

#include <QWidget>

namespace ui {

// The Welcome page's picture (welcome_art.h), 400 x 340 pixels at the top-left corner of the
// image's box. At the usual scale it shows the pixels drawn at build time, which cost a copy
// where drawing the vector graphics costs more than building the whole window; at any other
// scale it draws the vector graphics afresh, so that it stays sharp.
class WelcomePicture : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    static constexpr QSize kPictureSize = kWelcomePictureSize;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
