// The floor window as a program of its own, started as the program starts its window, for
// measuring the peak memory of the two side by side.

#include "bench/floor_window.h"
#include "ui/start_up.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    ui::prepareApplication(application);

    bench::FloorWindow window;
    ui::showCentred(window);
    return application.exec();
}
