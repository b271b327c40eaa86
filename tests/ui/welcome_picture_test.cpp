#include "ui/welcome_picture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage drawnAfresh()
{
    QImage image(ui::kWelcomePictureSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    ui::drawWelcomePicture(painter);
    return image;
}

// At the usual scale the page shows the pixels made at build time: they must be the picture
// the vector graphics draw now, at the image's top-left corner.
TEST(WelcomePicture, ShowsThePixelsItsVectorGraphicsDraw)
{
    const QImage expected = drawnAfresh();
    const QImage stored(reinterpret_cast<const uchar *>(ui::kWelcomePixels),
                        ui::kWelcomePictureSize.width(), ui::kWelcomePictureSize.height(),
                        ui::kWelcomePictureSize.width() * 4, QImage::Format_RGB32);
    EXPECT_EQ(stored, expected);

    ui::WelcomePicture picture;
    picture.setGeometry(8, 8, 409, 417);
    ASSERT_EQ(picture.devicePixelRatioF(), 1);
    const QImage shown = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(QRect(QPoint(0, 0), ui::kWelcomePictureSize)), expected);
}

} // namespace
