// A figure's one-pixel segments are set by paintFigure itself where a unit is a pixel (straight
// into the image under the painter, or as points), and must be exactly the pixels QPainter's own
// drawLines sets for each segment. Each segment is painted alone, both ways, on each kind of
// device a figure is painted on: the window's image behind a shifted paint with a clip of one or
// several rectangles, a pixmap (a grab, the bitmap file), an image of 24-bit pixels (which
// paintFigure does not write itself), and an image of two device pixels per layout pixel, as
// the saved pictures at scale 2 are drawn.

#include "ui/figure_painter.h"
#include "polygon/polygon_figure.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Paints its figure with paintFigure, or as the reference: each path's segments in one
// drawLines call, with the pen and the half-pixel shift of the figure's scale.
class FigureWidget : public QWidget
{
public:
    explicit FigureWidget(QSize size) { resize(size); }

    core::Figure figure;
    bool reference = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (!reference) {
            ui::paintFigure(painter, figure);
            return;
        }
        const bool onePixel = painter.device()->devicePixelRatioF() == 1;
        const QPointF shift = onePixel ? QPointF() : QPointF(0.5, 0.5);
        painter.setPen(onePixel ? QPen(Qt::black, 0)
                                : QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        for (const core::Path &path : figure.paths) {
            QVector<QLineF> lines;
            for (std::size_t i = 1; i < path.size(); ++i)
                lines.append(QLineF(QPointF(path[i - 1].x, path[i - 1].y) + shift,
                                    QPointF(path[i].x, path[i].y) + shift));
            painter.drawLines(lines);
        }
    }
};

enum class Device { WindowImage, WindowImageClipped, Pixmap, Image24, ImageAtScale2 };

struct DeviceCase
{
    const char *name;
    Device device;
    friend std::ostream &operator<<(std::ostream &os, const DeviceCase &c) { return os << c.name; }
};

// The widget painted into a device of the case's kind, as the window system, a grab or an
// export paints it, then taken as an image of 32-bit pixels.
QImage paintOn(FigureWidget &widget, Device device)
{
    // Room around the widget, so that a segment leaving the widget is still on the device,
    // cut by the paint's clip, unless it leaves the room too.
    constexpr int kRoom = 6;
    const QSize size = widget.size();
    switch (device) {
    case Device::WindowImage:
    case Device::WindowImageClipped: {
        QImage image(size + QSize(2 * kRoom, 2 * kRoom), QImage::Format_RGB32);
        image.fill(Qt::white);
        // A clip of several rectangles: the widget with a notch out of its middle row.
        QRegion clip(widget.rect());
        if (device == Device::WindowImageClipped)
            clip -= QRect(size.width() / 3, size.height() / 3, size.width() / 3, 4);
        widget.render(&image, QPoint(kRoom, kRoom), clip, QWidget::RenderFlags());
        return image;
    }
    case Device::Pixmap: {
        QPixmap pixmap(size);
        pixmap.fill(Qt::white);
        widget.render(&pixmap, QPoint(), QRegion(), QWidget::RenderFlags());
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }
    case Device::Image24: {
        QImage image(size, QImage::Format_RGB888);
        image.fill(Qt::white);
        widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }
    case Device::ImageAtScale2: {
        QImage image(size * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }
    }
    return {};
}

class FigurePixels : public testing::TestWithParam<DeviceCase>
{
protected:
    // The number of paths, of those given, whose pixels differ from the reference's; the
    // first is named.
    int differingPaths(QSize size, const std::vector<core::Path> &paths)
    {
        FigureWidget widget(size);
        int differing = 0;
        for (const core::Path &path : paths) {
            widget.figure.paths = { path };
            widget.reference = false;
            const QImage painted = paintOn(widget, GetParam().device);
            widget.reference = true;
            const QImage expected = paintOn(widget, GetParam().device);
            if (painted != expected && differing++ == 0) {
                std::string points;
                for (std::size_t i = 0; i < path.size() && i < 4; ++i)
                    points += " (" + std::to_string(path[i].x) + ", " + std::to_string(path[i].y)
                            + ")";
                ADD_FAILURE() << "the path of " << path.size() << " points" << points
                              << (path.size() > 4 ? " ..." : "") << " differs";
            }
        }
        return differing;
    }
};

TEST_P(FigurePixels, EverySegmentIsTheOneDrawLinesDraws)
{
    // From the middle of a 40 x 40 widget to every point up to 24 pixels away in both
    // directions: every direction, every length from none to 24, and the ends beyond the
    // widget's edges, on the device or off it.
    std::vector<core::Path> fromTheMiddle;
    fromTheMiddle.reserve(49 * 49);
    for (int dy = -24; dy <= 24; ++dy)
        for (int dx = -24; dx <= 24; ++dx)
            fromTheMiddle.push_back({ { 20, 20 }, { 20 + dx, 20 + dy } });
    EXPECT_EQ(differingPaths(QSize(40, 40), fromTheMiddle), 0);

    // Long segments across a widget of 600 pixels, whose slope no longer fits 16 bits in
    // the engine's steps, and ends up to 20 pixels beyond its edges.
    std::mt19937 random(12);
    std::uniform_int_distribution<int> coordinate(-20, 620);
    std::vector<core::Path> acrossTheBox;
    acrossTheBox.reserve(60);
    for (int i = 0; i < 60; ++i)
        acrossTheBox.push_back({ { coordinate(random), coordinate(random) },
                                 { coordinate(random), coordinate(random) } });
    EXPECT_EQ(differingPaths(QSize(600, 600), acrossTheBox), 0);
}

TEST_P(FigurePixels, ThePolygonsPathsAreTheOnesDrawLinesDraws)
{
    // Whole paths with repeated points, as the page draws them: 999 sides and 7, each with
    // both circles, in the page's box.
    const QSize box(282, 275);
    for (const char *sides : { "999", "7" }) {
        const core::Figure figure = polygon::polygonFigure(sides, box.width(), box.height(), true,
                                                           true, core::FigureStyle());
        EXPECT_EQ(differingPaths(box, figure.paths), 0) << sides << " sides";
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, FigurePixels,
                         testing::Values(DeviceCase{ "WindowImage", Device::WindowImage },
                                         DeviceCase{ "WindowImageClipped",
                                                     Device::WindowImageClipped },
                                         DeviceCase{ "Pixmap", Device::Pixmap },
                                         DeviceCase{ "Image24", Device::Image24 },
                                         DeviceCase{ "ImageAtScale2", Device::ImageAtScale2 }),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
