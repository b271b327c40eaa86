#pragma once

#include "core/figure.h"

class QFont;
class QPrinter;
class QString;

namespace ui {

// Prints the figure on one page at its physical size, 96 layout pixels to the inch, from the
// top-left corner of the printable area. Throws core::OutputError "Cannot print: <reason>" when
// the printer cannot be started.
void printFigure(QPrinter &printer, const core::Figure &figure);

// Prints plain text in the font, on as many pages as it needs, lines wrapped at the page's
// width. Throws as printFigure does.
void printText(QPrinter &printer, const QString &text, const QFont &font);

} // namespace ui
