#include "welcome_picture.h"

#include <QImage>
#include <QPainter>

namespace ui {

void WelcomePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (devicePixelRatioF() == 1) {
        // The image only wraps the pixels in the program's data; nothing is copied.
        const QImage pixels(reinterpret_cast<const uchar *>(kWelcomePixels), kPictureSize.width(),
                            kPictureSize.height(), kPictureSize.width() * 4, QImage::Format_RGB32);
        painter.drawImage(0, 0, pixels);
    } else {
        drawWelcomePicture(painter);
    }
}

} // namespace ui
