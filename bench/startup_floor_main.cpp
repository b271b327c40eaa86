// The floor of the program's start-up: the floor window (plain Qt widgets, the same number and
// kinds as the program's window) on a bare QApplication, with no set-up of its own, shown at
// the centre of the screen and ended once its Welcome page's picture is on the screen.

#include "bench/first_paint.h"
#include "bench/floor_window.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    bench::quitAfterFirstPaintOf("Image1");

    bench::FloorWindow window;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return application.exec();
}
