#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <QStringList>

#include <optional>

class QApplication;
class QWidget;

namespace ui {

// Sets up the application as the window expects it: the title "Figurama", one look on every
// platform, and the user's decimal symbol for number texts.
void prepareApplication(QApplication &application);

// Shows a top-level window centred on the primary screen and makes it the active one.
void showCentred(QWidget &window);
// Where a window of this size stands centred on the available area: never above or left of it,
// so that on a screen too small for the window its title and tab row stay on the screen.
QPoint centredPlace(QSize window, const QRect &available);

// The window's scales: --scale FACTOR makes the window and everything in it that much larger.
inline constexpr double kSmallestScale = 1;
inline constexpr double kLargestScale = 4;

// The scale that --scale asks for among the program's arguments (its name first), or none;
// Qt's own options (-platform, -style...) are left alone. A value that is no number from 1 to
// 4 gives a problem instead: "--scale takes a factor from 1 to 4, not 'big'".
struct ScaleRequest
{
    std::optional<double> scale;
    QString problem;
};

ScaleRequest requestedScale(const QStringList &arguments);

// The largest scale up to the one wanted, in steps of a quarter from 1, at which a window of
// the layout size and its frame fit the available area (both in device pixels, the frame added
// to the window's size), on a screen of the given device pixels per layout pixel at scale 1.
// Never below 1. fittingScale(3, {602, 388}, {1280, 800}, {16, 40}, 1) == 1.75.
double fittingScale(double wanted, QSize layout, QSize available, QSize frame,
                    double devicePixelsPerPixel);

// Creates the window centred on the screen, at the scale of --scale when given, runs the
// event loop and returns its exit code.
int runFigurama(int argc, char **argv);

} // namespace ui
