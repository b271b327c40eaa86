// The program's icon, rendered from its drawing at build time, on the window and in every size a
// desktop asks for.

#include "window_fixture.h"

#include <QIcon>
#include <QImage>

namespace {

TEST(ProgramIcon, TheWindowShowsItInEverySizeFrom16To256)
{
    TTabBook window;
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;

    // The drawing, not an empty square: the tile's blue in the middle of the top edge, and
    // the corners outside its rounding left clear.
    const QImage large = icon.pixmap(QSize(256, 256)).toImage();
    ASSERT_EQ(large.size(), QSize(256, 256));
    const QColor top = large.pixelColor(128, 20);
    EXPECT_GT(top.blue(), top.red()) << top.name().toStdString();
    EXPECT_EQ(top.alpha(), 255);
    EXPECT_EQ(large.pixelColor(14, 14).alpha(), 0);
}

TEST(ProgramIcon, TheWindowBelongsToTheInstalledDesktopEntry)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.figurama.Figurama"));
}

} // namespace
