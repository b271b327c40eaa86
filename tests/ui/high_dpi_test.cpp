// The window on a screen of any resolution. CTest runs these once at the screen's own scale and
// once more with QT_SCALE_FACTOR=2, as on a high-resolution screen: places stay those of the
// layout, in layout pixels, and everything is painted at the screen's resolution.

#include "window_fixture.h"

#include "ui/welcome_picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

namespace {

class HighDpi : public WindowFixture
{
protected:
    void SetUp() override
    {
        showPage(0);
        settle();
    }

    // Device pixels per layout pixel.
    int ratio() const { return static_cast<int>(std::lround(window.devicePixelRatioF())); }

    static QImage picture(QWidget *widget)
    {
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Whether every device pixel of the layout pixel (x, y) has the colour, in 8-bit channels.
    bool wholePixel(const QImage &image, int x, int y, QColor colour) const
    {
        for (int dy = 0; dy < ratio(); ++dy)
            for (int dx = 0; dx < ratio(); ++dx)
                if (image.pixel(x * ratio() + dx, y * ratio() + dy) != colour.rgb())
                    return false;
        return true;
    }

    // Whether no device pixel of the layout pixel (x, y) has the colour.
    bool noPixel(const QImage &image, int x, int y, QColor colour) const
    {
        for (int dy = 0; dy < ratio(); ++dy)
            for (int dx = 0; dx < ratio(); ++dx)
                if (image.pixel(x * ratio() + dx, y * ratio() + dy) == colour.rgb())
                    return false;
        return true;
    }

    // How many blocks of ratio x ratio device pixels, one per layout pixel, are not of one
    // colour: none in a picture made at layout size and scaled up.
    int finerThanLayoutPixels(const QImage &image) const
    {
        int blocks = 0;
        for (int y = 0; y + ratio() <= image.height(); y += ratio())
            for (int x = 0; x + ratio() <= image.width(); x += ratio()) {
                bool uniform = true;
                for (int dy = 0; dy < ratio() && uniform; ++dy)
                    for (int dx = 0; dx < ratio() && uniform; ++dx)
                        uniform = image.pixel(x + dx, y + dy) == image.pixel(x, y);
                blocks += uniform ? 0 : 1;
            }
        return blocks;
    }
};

TEST_F(HighDpi, RunsAtTheScaleFactorAskedFor)
{
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    EXPECT_EQ(window.devicePixelRatioF(), asked.isEmpty() ? 1.0 : asked.toDouble());
}

TEST_F(HighDpi, PlacesAreLayoutPixelsAndPicturesDevicePixels)
{
    showPage(1);
    settle();
    EXPECT_EQ(window.size(), QSize(602, 388));
    EXPECT_EQ(window.PBTriangle->geometry(), QRect(216, 32, 369, 308));
    EXPECT_EQ(window.ESidea->pos(), QPoint(318, 200)) << "placed by the paint, in layout pixels";
    EXPECT_EQ(picture(&window).size(), QSize(602, 388) * ratio());
}

TEST_F(HighDpi, TheDrawingsLinesCoverWholeLayoutPixels)
{
    showPage(1);
    settle();
    const QImage triangle = picture(window.PBTriangle);
    const QColor black(Qt::black);
    // The base of the default triangle runs from C (75, 250) to A (274, 250).
    for (int x : { 120, 150, 200, 260 }) {
        EXPECT_TRUE(wholePixel(triangle, x, 250, black)) << x;
        EXPECT_TRUE(noPixel(triangle, x, 249, black)) << x;
        EXPECT_TRUE(noPixel(triangle, x, 251, black)) << x;
    }

    showPage(3);
    window.guard().writeText(window.SpinU, QStringLiteral("2"));
    settle();
    // The triple 4, 3, 5: the long leg at y 175 from x 50 to 250, the short one up at x 50.
    const QImage triple = picture(window.PBTriple);
    EXPECT_TRUE(wholePixel(triple, 200, 175, black));
    EXPECT_TRUE(noPixel(triple, 200, 176, black));
    EXPECT_TRUE(wholePixel(triple, 50, 40, black));
    EXPECT_TRUE(noPixel(triple, 49, 40, black));
    EXPECT_TRUE(noPixel(triple, 51, 40, black));
}

// A text's opaque background covers the line beneath it in whole layout pixels, as at one
// device pixel per layout pixel, and leaves no sliver of it showing.
TEST_F(HighDpi, TextBackgroundsCoverWholeLayoutPixels)
{
    showPage(1);
    for (auto [edit, text] :
         { std::pair{ window.ESidea, "3" }, { window.ESideb, "4" }, { window.ESidec, "5" } }) {
        edit->setFocus();
        window.guard().writeText(edit, QString::fromLatin1(text));
    }
    window.BCalculate->setFocus();
    settle();
    ASSERT_TRUE(window.TriangleSolved);
    // Side a stands upright at x 74 from 89 to 239; " a = 3 " lies over it from (44, 158).
    const QImage triangle = picture(window.PBTriangle);
    const QColor background = window.PBTriangle->color();
    const QColor black(Qt::black);
    int covered = 0;
    for (int y = 150; y < 180; ++y) {
        const bool line = wholePixel(triangle, 74, y, black);
        const bool text = wholePixel(triangle, 74, y, background);
        EXPECT_TRUE(line || text) << "y " << y;
        covered += text ? 1 : 0;
    }
    EXPECT_EQ(covered, 12) << "the height of the text";
}

TEST_F(HighDpi, FramesCoverWholeLayoutPixelsOnEverySide)
{
    showPage(1);
    settle();
    const QImage bevel = picture(window.BvTriangles);
    const QColor dark = window.BvTriangles->palette().color(QPalette::Dark);
    const QColor light = window.BvTriangles->palette().color(QPalette::Light);
    EXPECT_TRUE(wholePixel(bevel, 0, 100, dark)) << "left";
    EXPECT_TRUE(wholePixel(bevel, 100, 0, dark)) << "top";
    EXPECT_TRUE(wholePixel(bevel, 208, 100, light)) << "right";
    EXPECT_TRUE(wholePixel(bevel, 100, 354, light)) << "bottom";

    showPage(4);
    settle();
    const QImage panel = picture(window.BackgroundPanel);
    const QColor black(Qt::black);
    const QColor yellow(255, 255, 0);
    EXPECT_TRUE(wholePixel(panel, 0, 100, black));
    EXPECT_TRUE(wholePixel(panel, 591, 100, black));
    EXPECT_TRUE(wholePixel(panel, 300, 0, black));
    EXPECT_TRUE(wholePixel(panel, 300, 354, black));
    // Two pixels of bevel inside the border, alike on the left and the right.
    for (int ring : { 1, 2 }) {
        EXPECT_TRUE(wholePixel(panel, ring, 100, dark)) << ring;
        EXPECT_TRUE(wholePixel(panel, 591 - ring, 100, light)) << ring;
    }
    EXPECT_TRUE(wholePixel(panel, 3, 100, yellow));
    EXPECT_TRUE(wholePixel(panel, 588, 100, yellow));
}

TEST_F(HighDpi, TextsAndTheWelcomePictureAreDrawnAtTheScreensResolution)
{
    if (ratio() < 2)
        GTEST_SKIP() << "one device pixel per layout pixel: nothing finer to draw";
    // Edges of letters and of the figures fall inside layout pixels.
    EXPECT_GT(finerThanLayoutPixels(picture(window.Image1)), 2000);
    showPage(1);
    settle();
    EXPECT_GT(finerThanLayoutPixels(picture(window.Lwarning)), 200);
    EXPECT_GT(finerThanLayoutPixels(picture(window.PBTriangle)), 200);
}

// The picture file is the window as this screen shows it, every device pixel of it, and says
// how fine its pixels are, so that it prints at the size of the layout.
TEST_F(HighDpi, TheBitmapHoldsTheScreensPixelsAndTheirSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    showPage(1);
    settle();
    QTest::mouseClick(window.BPrint, Qt::LeftButton);
    settle();
    QFile file(QStringLiteral("figurama.bmp"));
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray bmp = file.readAll();
    QDir::setCurrent(previous);
    ASSERT_TRUE(opened);
    ASSERT_GE(bmp.size(), 54);

    const auto field = [&bmp](int at) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | quint8(bmp[at + i]);
        return value;
    };
    EXPECT_EQ(field(18), 602u * ratio()) << "width";
    EXPECT_EQ(field(22), 388u * ratio()) << "height";
    const quint32 perMetre = ratio() == 1 ? 3780 : 7559;
    EXPECT_EQ(field(38), perMetre) << "96 pixels per inch for each layout pixel";
    EXPECT_EQ(field(42), perMetre);
    const QImage saved = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved, picture(&window));
}

} // namespace
