#pragma once

#include "core/figure.h"
#include "ui/control_table.h"

#include <QFont>
#include <QString>

namespace ui {

// The one way the program makes a font: a family, a height in pixels (not points, so that a
// layout in pixels holds on every screen), bold and italic. The other two read a plain font
// description, as the control table and a figure's texts give one.
QFont makeFont(const QString &family, int pixelSize, bool bold = false, bool italic = false);
QFont makeFont(const FontSpec &row); // one without a family gives the default font
QFont makeFont(const core::Font &font);

} // namespace ui
