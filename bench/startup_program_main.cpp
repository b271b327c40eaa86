// The program exactly as main.cpp starts it, ending once the Welcome page's picture is on the
// screen: the watch is installed as the QApplication is created inside the program's start-up.

#include "bench/first_paint.h"
#include "ui/start_up.h"

#include <QCoreApplication>

namespace {

void watchTheWelcomePicture()
{
    bench::quitAfterFirstPaintOf("Image1");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheWelcomePicture)

int main(int argc, char **argv)
{
    return ui::runFigurama(argc, argv);
}
