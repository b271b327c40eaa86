// The working windows of the three computing pages: the "Show Working" action of each drawing,
// the F9 key for the page shown, and the windows following their pages.

#include "ui/tab_book.h"

#include "ui/working_window.h"

#include <QAction>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

int slot(TTabBook::WorkingPage page)
{
    return static_cast<int>(page);
}

// The first time, beside the main window, on whichever side the screen has room for it.
void placeBeside(QWidget &window, const QWidget &mainWindow)
{
    const QScreen *screen = mainWindow.screen();
    if (!screen)
        return;
    // The working window's frame will be as the main window's is.
    const QRect frame = mainWindow.frameGeometry();
    const QRect inside = mainWindow.geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    const QRect place = ui::besidePlace(window.size(), margins, frame, screen->availableGeometry());
    window.resize(place.size());
    // A window is moved by its frame.
    window.move(place.topLeft());
}

} // namespace

void TTabBook::createWorkingActions()
{
    const std::pair<ui::TPaintBox *, WorkingPage> drawings[] = {
        { PBTriangle, WorkingPage::Triangles },
        { PBPoly, WorkingPage::Polygons },
        { PBTriple, WorkingPage::Triples }
    };
    for (const auto &[box, page] : drawings) {
        // After the figure's own actions, set apart from them.
        auto *separator = new QAction(box);
        separator->setSeparator(true);
        box->addAction(separator);
        auto *action = new QAction(QStringLiteral("Show Working"), box);
        action->setObjectName(QStringLiteral("ShowWorking"));
        action->setShortcut(QKeySequence(Qt::Key_F9));
        // Only the shown page's drawing is visible, so its action alone answers the key.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setStatusTip(QStringLiteral("Shows how each value on the page was found"));
        connect(action, &QAction::triggered, this, [this, page = page] { showWorking(page); });
        box->addAction(action);
        box->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    m_guard.setAfterAction([this](const QString &errorMessage) { refreshWorking(errorMessage); });
}

core::Working TTabBook::working(WorkingPage page) const
{
    switch (page) {
    case WorkingPage::Triangles:
        return triangle::triangleWorking(m_triangleRecord);
    case WorkingPage::Polygons:
        return polygon::polygonWorking(m_polygonRecord);
    case WorkingPage::Triples:
        break;
    }
    return pythagoras::tripleWorking(m_tripleRecord);
}

void TTabBook::showWorking(WorkingPage page)
{
    QPointer<ui::WorkingWindow> &window = m_workingWindows[slot(page)];
    if (!window) {
        static const QString titles[] = { QStringLiteral("Triangles"), QStringLiteral("Polygons"),
                                          QStringLiteral("Pyth. Triples") };
        static const QString keys[] = { QStringLiteral("Triangles"), QStringLiteral("Polygons"),
                                        QStringLiteral("PythTriples") };
        window = new ui::WorkingWindow(QStringLiteral("Working — ") + titles[slot(page)],
                                       keys[slot(page)], this);
        if (!window->hasSavedPlace())
            placeBeside(*window, *this);
    }
    window->setWorking(working(page));
    window->show();
    window->raise();
    window->activateWindow();
}

ui::WorkingWindow *TTabBook::workingWindow(WorkingPage page) const
{
    return m_workingWindows[slot(page)];
}

void TTabBook::workingChanged(WorkingPage page)
{
    m_workingChanged[slot(page)] = true;
}

void TTabBook::refreshWorking(const QString &errorMessage)
{
    for (int i = 0; i < 3; ++i) {
        if (!std::exchange(m_workingChanged[i], false))
            continue;
        // Only the page whose handler ran changes in one action, so an error is that page's.
        if (!errorMessage.isEmpty()) {
            const std::string error = errorMessage.toStdString();
            switch (static_cast<WorkingPage>(i)) {
            case WorkingPage::Triangles:
                m_triangleRecord.error = error;
                break;
            case WorkingPage::Polygons:
                m_polygonRecord.error = error;
                break;
            case WorkingPage::Triples:
                m_tripleRecord.error = error;
                break;
            }
        }
        if (ui::WorkingWindow *window = m_workingWindows[i])
            window->setWorking(working(static_cast<WorkingPage>(i)));
    }
}
