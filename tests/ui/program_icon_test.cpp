// The program's icon, rendered from its drawing at build time, on the window in the sizes a
// window shows it at.

#include "window_fixture.h"

#include <QIcon>
#include <QImage>

namespace {

TEST(ProgramIcon, TheWindowHasTheSizesATitleBarTaskBarAndSwitcherTake)
{
    TTabBook window;
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : { 16, 22, 24, 32, 48, 64 })
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    // Every size the window holds is decoded at start-up; the large ones are for the desktop's
    // launchers, which take the installed icons.
    for (int size : { 128, 256 })
        EXPECT_FALSE(sizes.contains(QSize(size, size))) << size;

    // The drawing, not an empty square: the tile's blue in the middle of the top edge, and
    // the corners outside its rounding left clear.
    const QImage large = icon.pixmap(QSize(64, 64)).toImage();
    ASSERT_EQ(large.size(), QSize(64, 64));
    const QColor top = large.pixelColor(32, 5);
    EXPECT_GT(top.blue(), top.red()) << top.name().toStdString();
    EXPECT_EQ(top.alpha(), 255);
    EXPECT_EQ(large.pixelColor(3, 3).alpha(), 0);
}

TEST(ProgramIcon, TheWindowBelongsToTheInstalledDesktopEntry)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.figurama.Figurama"));
}

} // namespace
