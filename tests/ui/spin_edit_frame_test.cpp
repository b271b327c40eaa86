// The spin edits' frames fill the boxes the layout gives them, as painted, not only as placed.

#include "window_fixture.h"

#include <QImage>

namespace {

struct FrameCase
{
    const char *name;
    int page;
    QRect box;
    friend std::ostream &operator<<(std::ostream &os, const FrameCase &c) { return os << c.name; }
};

class SpinEditFrameTest : public WindowFixture, public testing::WithParamInterface<FrameCase>
{
};

// The extent of what differs from the page's colour along the box's middle row and column:
// the frame's outermost pixels.
QRect paintedExtent(const QImage &image, const QColor &page)
{
    const int midX = image.width() / 2;
    const int midY = image.height() / 2;
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(midX, y) != page) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, midY) != page) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST_P(SpinEditFrameTest, TheFramePaintedFillsTheBox)
{
    showPage(GetParam().page);
    settle();
    QWidget *spin = control(GetParam().name);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->geometry(), GetParam().box);

    // The window's grab, cut to the box and a pixel around it, so that a frame drawn short of
    // the box shows the page's colour at the box's edge.
    const QRect box(spin->mapTo(&window, QPoint(0, 0)), spin->size());
    const QImage image = window.grab(box.adjusted(-1, -1, 1, 1)).toImage();
    const QColor page = window.Figurama->page(GetParam().page)->palette().color(QPalette::Window);
    ASSERT_EQ(image.pixelColor(0, 0), page) << "the pixel outside the box's corner";
    EXPECT_EQ(paintedExtent(image, page), QRect(QPoint(1, 1), spin->size()));
}

INSTANTIATE_TEST_SUITE_P(EverySpinEdit, SpinEditFrameTest,
                         testing::Values(FrameCase{ "NumSide", 2, QRect(240, 42, 49, 26) },
                                         FrameCase{ "SpinU", 3, QRect(216, 53, 41, 23) },
                                         FrameCase{ "SpinV", 3, QRect(272, 53, 41, 23) }));

} // namespace
