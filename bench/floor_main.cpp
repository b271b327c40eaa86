// The floor window as a program of its own, started as the program starts its window, for
// measuring the peak memory of the two side by side and, with `--page N`, the keystroke as a
// user feels it on page N.

#include "bench/floor_window.h"
#include "ui/start_up.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    ui::prepareApplication(application);

    bench::FloorWindow window;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype page = arguments.indexOf(QStringLiteral("--page"));
    if (page > 0 && page + 1 < arguments.size())
        window.setCurrentPage(arguments[page + 1].toInt());
    ui::showCentred(window);
    return application.exec();
}
