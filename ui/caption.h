#pragma once

#include <QString>

namespace ui {

// A caption as shown: "&&" stands for one ampersand, a single '&' marks a shortcut letter.
QString shownCaption(const QString &caption);

} // namespace ui
