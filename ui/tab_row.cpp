/*
 * Gives each tab the row's width divided by the tab count, keeping QTabBar's height.
 */
#include "tab_row.h"

namespace ui {

QSize TabRow::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    if (count() > 0)
        size.setWidth(width() / count());
    return size;
}

QSize TabRow::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

} // namespace ui
