#pragma once

#include <QTabBar>

namespace ui {

// The notebook's tab row: every tab gets an equal share of the row.
class TabRow : public QTabBar
{
    Q_OBJECT

public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
};

} // namespace ui
