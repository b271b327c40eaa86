/*
 * Turns the page and control tables into Qt widgets: the caller's callbacks create each page and
 * control, and this code gives them their names, places, fonts, colours and focus rules.
 * buildControls makes the whole window in one pass, while PagedBuild adds the pages first and
 * fills them one at a time. Both look up a row's container by name in a map of pages and panels,
 * so a panel's row must come before the rows inside it. The Tab order comes last, once the
 * controls it names exist.
 */
#include "control_builder.h"

#include "ui/font.h"

#include <QList>
#include <QTabBar>
#include <QWidget>

namespace ui {

namespace {

void applyLook(QWidget *control, const ControlSpec &row)
{
    control->setObjectName(QString::fromUtf8(row.name));
    control->setGeometry(row.place.x, row.place.y, row.place.width, row.place.height);
    if (row.font.family)
        control->setFont(makeFont(row.font));
    // A row without a text colour keeps its inherited palette, even if it names a background.
    // Palette-based colours are read from the parent, so the control must already have one.
    if (row.textColour.source != ColourSource::None) {
        QPalette palette = control->palette();
        const QPalette &inherited = control->parentWidget()->palette();
        palette.setColor(QPalette::WindowText, makeColour(row.textColour, inherited));
        palette.setColor(QPalette::Window, makeColour(row.background, inherited));
        control->setPalette(palette);
    }
    // An explicit hide lasts: showing the page later does not show this control.
    if (!row.visible)
        control->hide();
    if (row.hint)
        control->setToolTip(QString::fromUtf8(row.hint));
    // A control that is no Tab stop takes the focus from the mouse only, if it takes it at all.
    if (row.tabStop && !(control->focusPolicy() & Qt::TabFocus))
        control->setFocusPolicy(Qt::StrongFocus);
    else if (!row.tabStop && (control->focusPolicy() & Qt::TabFocus))
        control->setFocusPolicy(Qt::ClickFocus);
    if (row.accessibleName)
        control->setAccessibleName(QString::fromUtf8(row.accessibleName));
    if (row.accessibleDescription)
        control->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
}

// Links neighbours pairwise, so names A, B give tab row to A, then A to B. Each name must be in
// controls, since a missing one gives null and breaks the chain on both sides.
void chainTabs(QTabBar *tabRow, const QHash<QString, QWidget *> &controls)
{
    QWidget *previous = tabRow;
    for (const char *name : tabChain()) {
        QWidget *next = controls.value(QString::fromUtf8(name));
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// Makes the row's control in its container with its looks, and keeps it by name; a panel also
// as the container of the rows that lie in it.
void makeRow(const ControlSpec &row, QWidget *container, const MakeControl &make,
             QHash<QString, QWidget *> &controls, QHash<QString, QWidget *> &containers)
{
    // The widget made must have container above it: applyLook reads its parent's palette, and
    // buildPage climbs through the parents to find the page.
    QWidget *control = make(row, container);
    // Must come before the inserts, because it sets the object name used as their key.
    applyLook(control, row);
    controls.insert(control->objectName(), control);
    if (row.kind == ControlKind::Panel)
        containers.insert(control->objectName(), control);
}

void setTabRowLook(QTabBar *tabRow)
{
    tabRow->setFont(makeFont(kWindowSpec.tabFont));
    tabRow->setAccessibleName(QString::fromUtf8(kWindowSpec.tabsAccessibleName));
}

} // namespace

QColor makeColour(const ColourSpec &row, const QPalette &palette)
{
    switch (row.source) {
    case ColourSource::Rgb:
        // fromRgb ignores the alpha byte, so 0x00FF0000 gives opaque red.
        return QColor::fromRgb(static_cast<QRgb>(row.rgb));
    case ColourSource::ButtonFace:
        return palette.color(QPalette::Button);
    case ColourSource::Light:
        return palette.color(QPalette::Light);
    case ColourSource::None:
        break;
    }
    return QColor();
}

Qt::WindowFlags windowFlags()
{
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint;
}

void applyWindowLook(QWidget &window)
{
    window.setObjectName(QString::fromUtf8(kWindowSpec.name));
    window.setWindowTitle(QString::fromUtf8(kWindowSpec.title));
    window.setFont(makeFont(kWindowSpec.font));
    window.setFixedSize(kWindowSpec.width, kWindowSpec.height);
}

QHash<QString, QWidget *> buildControls(QTabBar *tabRow, const AddPage &addPage,
                                        const MakeControl &make)
{
    setTabRowLook(tabRow);

    // Each page is added when its first control is made, as a page is made with its controls.
    QHash<QString, QWidget *> containers;
    QList<QWidget *> pageWidgets;
    const std::vector<PageSpec> &pages = pageTable();
    const auto addNextPage = [&] {
        // The count of pages made is the index of the next: after two, pages[2] is due.
        const PageSpec &page = pages[static_cast<std::size_t>(pageWidgets.size())];
        QWidget *made = addPage(page);
        pageWidgets.append(made);
        containers.insert(QString::fromUtf8(page.name), made);
    };
    QHash<QString, QWidget *> controls;
    for (const ControlSpec &row : controlTable()) {
        const QString containerName = QString::fromUtf8(row.container);
        // If the first row lies on the third page, three pages are added here. The size test ends
        // the loop for a name no page has.
        while (!containers.contains(containerName)
               && static_cast<std::size_t>(pageWidgets.size()) < pages.size())
            addNextPage();
        makeRow(row, containers.value(containerName), make, controls, containers);
    }
    // Pages that hold no controls are still added.
    while (static_cast<std::size_t>(pageWidgets.size()) < pages.size())
        addNextPage();
    for (QWidget *page : pageWidgets)
        page->setFont(makeFont(kWindowSpec.pageFont));
    ui::chainTabs(tabRow, controls);
    return controls;
}

PagedBuild::PagedBuild(QTabBar *tabRow, const AddPage &addPage) : m_tabRow(tabRow)
{
    setTabRowLook(tabRow);
    for (const PageSpec &page : pageTable()) {
        QWidget *made = addPage(page);
        m_pages.append(made);
        m_containers.insert(QString::fromUtf8(page.name), made);
    }
}

// An index out of range does nothing. Call it once per page, as a second call would make the
// controls again.
void PagedBuild::buildPage(int index, const MakeControl &make)
{
    QWidget *page = m_pages.value(index);
    if (!page)
        return;
    for (const ControlSpec &row : controlTable()) {
        // A panel is made before what lies in it, so that the container of a row on this page
        // is known by then; one on a page not built yet is not.
        QWidget *container = m_containers.value(QString::fromUtf8(row.container));
        // Climbs from a panel, however deeply nested, to its page; a container not known yet gives
        // null and the row is skipped.
        QWidget *pageOfRow = container;
        while (pageOfRow && !m_pages.contains(pageOfRow))
            pageOfRow = pageOfRow->parentWidget();
        if (pageOfRow == page)
            makeRow(row, container, make, m_controls, m_containers);
    }
    page->setFont(makeFont(kWindowSpec.pageFont));
}

void PagedBuild::chainTabs() const
{
    // The prefix selects the free function; the bare name would find this member instead.
    ui::chainTabs(m_tabRow, m_controls);
}

} // namespace ui
