#pragma once

#include "ui/control_table.h"

#include <QFont>
#include <QHash>
#include <QPalette>
#include <QString>

#include <functional>

class QWidget;

namespace ui {

class Notebook;

// The font of a font spec; a spec without a family gives the default font.
QFont makeFont(const FontSpec &spec);

// A colour spec as the palette shows it; the default colour for ColourSource::None.
QColor makeColour(const ColourSpec &spec, const QPalette &palette);

// The window's frame: a title, a system menu, and the minimise, maximise and close buttons.
Qt::WindowFlags windowFlags();

// Makes the widget that stands for a control, in its container, with what only that kind of
// widget takes (a caption, a range, a colour); buildWindow gives it the rest.
using MakeControl = std::function<QWidget *(const ControlSpec &spec, QWidget *container)>;

struct BuiltWindow
{
    Notebook *notebook = nullptr;
    QHash<QString, QWidget *> controls; // by name
};

// Builds the window from the control table: its title, font and size, the notebook and its
// pages, and every control, made by make and then given its name, place, font, colours,
// visibility, hint, Tab stop and accessible texts; last the pages' font and the Tab chain.
// The first page is shown.
BuiltWindow buildWindow(QWidget &window, const MakeControl &make);

} // namespace ui
