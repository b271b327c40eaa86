// The floor window as a program of its own, started as the program starts its window, for
// measuring the peak memory of the two side by side.

#include "bench/floor_window.h"
#include "ui/start_up.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    ui::prepareApplication(application);

    bench::FloorWindow window;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window.move(available.center() - window.rect().center());
    }
    window.show();
    window.activateWindow();
    return application.exec();
}
