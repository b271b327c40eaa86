#pragma once

// Builds a window from the control table (control_table.h) with Qt widgets that a caller makes:
// the program's window makes its own controls, the benchmarks' floor window plain Qt ones. Only
// Qt and the table here, so that the floor holds none of the program's code.

#include "ui/control_table.h"

#include <QColor>
#include <QHash>
#include <QPalette>
#include <QString>

#include <QList>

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

// The same window built a page at a time, so that the first page can be on the screen before
// the others hold their controls: the tab row's font and name and every page, still empty, at
// once; then the controls of each page as asked; then the Tab chain, once every page holds
// its controls. A window built so holds the same controls with the same looks as one of
// buildControls; only the order in which its controls were made differs, which decides no
// Tab stop.
class PagedBuild
{
public:
    PagedBuild(QTabBar *tabRow, const AddPage &addPage);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // Makes every control of the page, directly on it or in a panel on it, in the table's
    // order, then gives the page its font. Each page once.
    void buildPage(int index, const MakeControl &make);
    // The Tab chain from the tab row on.
    void chainTabs() const;
    // The controls made so far, by name.
    const QHash<QString, QWidget *> &controls() const { return m_controls; }

private:
    QTabBar *m_tabRow;
    QList<QWidget *> m_pages;
    QHash<QString, QWidget *> m_containers;
    QHash<QString, QWidget *> m_controls;
};

} // namespace ui
