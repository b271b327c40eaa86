#pragma once

// Builds a window from the control table (control_table.h) with Qt widgets that a caller makes:
// the program's window makes its own controls, the benchmarks' floor window plain Qt ones. Only
// Qt and the table here, so that the floor holds none of the program's code.

#include "ui/control_table.h"

#include <QColor>
#include <QHash>
#include <QPalette>
#include <QString>

#include <functional>

class QTabBar;
class QWidget;

namespace ui {

// A colour of the table as the palette shows it; an invalid colour for ColourSource::None.
QColor makeColour(const ColourSpec &row, const QPalette &palette);

// The window's frame: a title, a system menu, and the minimise, maximise and close buttons.
Qt::WindowFlags windowFlags();

// The window's name, title, font and fixed size.
void applyWindowLook(QWidget &window);

// Adds a page to the notebook and gives the page's widget.
using AddPage = std::function<QWidget *(const PageSpec &page)>;

// Makes the widget that stands for a control, in its container, with what only that kind of
// widget takes (a caption, a range, a colour); buildControls gives it the rest.
using MakeControl = std::function<QWidget *(const ControlSpec &row, QWidget *container)>;

// Gives the notebook's tab row its font and name, adds the pages, each as its first control is
// made, and makes every control of the table with make, giving it its name, place, font,
// colours, visibility, hint, Tab stop and accessible texts; then sets the pages' font and the
// Tab chain from the tab row on. Gives the controls by name.
QHash<QString, QWidget *> buildControls(QTabBar *tabRow, const AddPage &addPage,
                                        const MakeControl &make);

} // namespace ui
