// What Qt itself costs to start: a bare QApplication and one empty window of the program's size,
// ended once that window is on the screen.

#include "bench/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    bench::quitAfterFirstPaintOf("EmptyWindow");

    QWidget window;
    window.setObjectName(QStringLiteral("EmptyWindow"));
    window.resize(602, 388);
    window.show();
    return application.exec();
}
