// The three drawings and the bitmap file against pictures saved from an earlier build, pixel for
// pixel, at the screen's own scale and (a second CTest run) at QT_SCALE_FACTOR=2. A change to
// how the drawings are computed or painted must leave every pixel where it was.
//
// FIGURAMA_RECORD_PICTURES=1 writes the pictures anew into tests/ui/pictures instead of
// comparing; commit them only after looking at them.

#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

struct PictureCase
{
    const char *name;
    int page;
    // Brings the page into the state pictured, as a user would.
    std::function<void(TTabBook &)> enter;
    friend std::ostream &operator<<(std::ostream &os, const PictureCase &c) { return os << c.name; }
};

void typeTriangle(TTabBook &window, const char *a, const char *b, const char *c, bool degrees)
{
    window.DegRad->setChecked(degrees);
    window.guard().writeText(window.ESidea, QString::fromLatin1(a));
    window.guard().writeText(window.ESideb, QString::fromLatin1(b));
    window.guard().writeText(window.ESidec, QString::fromLatin1(c));
    QTest::mouseClick(window.BCalculate, Qt::LeftButton);
}

void polygon(TTabBook &window, const char *sides)
{
    window.FlagIn->setChecked(true);
    window.FlagOut->setChecked(true);
    window.guard().writeText(window.NumSide, QString::fromLatin1(sides));
}

const PictureCase kCases[]{
    { "default_triangle", 1, [](TTabBook &) {} },
    // Obtuse at C: corner B lies left of C.
    { "obtuse_triangle", 1, [](TTabBook &w) { typeTriangle(w, "2", "3", "4", true); } },
    { "heptagon", 2, [](TTabBook &w) { polygon(w, "7"); } },
    { "polygon_999", 2, [](TTabBook &w) { polygon(w, "999"); } },
    { "triple_3_2", 3,
      [](TTabBook &w) {
          w.guard().writeText(w.SpinU, QStringLiteral("3"));
          w.guard().writeText(w.SpinV, QStringLiteral("2"));
      } },
};

class DrawingPictures : public WindowFixture, public testing::WithParamInterface<PictureCase>
{
protected:
    int ratio() const { return static_cast<int>(std::lround(window.devicePixelRatioF())); }

    QString picturePath(const char *what) const
    {
        return QStringLiteral(FIGURAMA_PICTURES_DIR "/%1_%2_x%3.png")
                .arg(QString::fromLatin1(GetParam().name), QString::fromLatin1(what))
                .arg(ratio());
    }

    ui::TPaintBox *drawing() const
    {
        ui::TPaintBox *const boxes[]{ nullptr, window.PBTriangle, window.PBPoly, window.PBTriple };
        return boxes[GetParam().page];
    }

    QPushButton *bitmapButton() const
    {
        QPushButton *const buttons[]{ nullptr, window.BPrint, window.Button1, window.Button2 };
        return buttons[GetParam().page];
    }

    // The bitmap the page's "Save to Bitmap" writes, as its pixels.
    QImage savedBitmap()
    {
        QTemporaryDir dir;
        EXPECT_TRUE(dir.isValid());
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QTest::mouseClick(bitmapButton(), Qt::LeftButton);
        settle();
        const QImage bitmap(QStringLiteral("figurama.bmp"), "BMP");
        QDir::setCurrent(previous);
        return bitmap.convertToFormat(QImage::Format_RGB32);
    }

    // Compares with the saved picture, or saves it when recording.
    void expectPicture(const QImage &image, const char *what) const
    {
        const QString path = picturePath(what);
        if (qEnvironmentVariableIsSet("FIGURAMA_RECORD_PICTURES")) {
            EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
            return;
        }
        const QImage saved = QImage(path, "PNG").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(saved.isNull()) << "no picture " << path.toStdString();
        ASSERT_EQ(image.size(), saved.size()) << path.toStdString();
        int differing = 0;
        QPoint first;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != saved.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << path.toStdString() << ": first at (" << first.x() << ", "
                                << first.y() << ")";
    }
};

TEST_P(DrawingPictures, DrawingAndBitmapAreAsSaved)
{
    showPage(GetParam().page);
    GetParam().enter(window);
    settle();
    ASSERT_TRUE(messages.boxes.empty());
    expectPicture(drawing()->grab().toImage().convertToFormat(QImage::Format_RGB32), "drawing");
    expectPicture(savedBitmap(), "bitmap");
}

INSTANTIATE_TEST_SUITE_P(States, DrawingPictures, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
