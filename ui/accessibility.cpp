/*
 * Presents the window's widgets to assistive tools through Qt's accessibility layer, and speaks
 * short messages through a hidden notification widget. A factory function picks an interface from
 * a widget's class name, or returns null to leave the widget to Qt. The notebook becomes a tree of
 * notebook, tab row, tab and page; tools walk it in both directions, so the parent and child
 * answers of these interfaces must agree. Tabs are not widgets, so the tab row's interface
 * creates, registers and deletes theirs. Messages are stored first and spoken from a zero timer,
 * so a burst within one event ends in a single announcement.
 */
#include "accessibility.h"

#include "ui/caption.h"
#include "ui/notebook.h"
#include "ui/tab_row.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <vector>

namespace ui {

namespace {

const QShortcut *shortcutOf(const QWidget *control)
{
    // Direct children only: a shortcut belonging to a control nested inside this one must not be
    // reported as this one's own.
    return control->findChild<const QShortcut *>(QString(), Qt::FindDirectChildrenOnly);
}

// A button or check box as Qt's own accessible button presents it, but with a shortcut of its
// own as its key binding, as the window's captions hold no mnemonic letter; others keep the
// mnemonic of their caption.
class ButtonInterface : public QAccessibleWidget
{
public:
    explicit ButtonInterface(QAbstractButton *button)
        : QAccessibleWidget(button,
                            qobject_cast<QCheckBox *>(button) ? QAccessible::CheckBox
                                                              : QAccessible::PushButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the button wins, since the base class returns it; only without
        // one does the caption serve as the name.
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
            return shownCaption(button()->text());
        if (kind == QAccessible::Accelerator)
            return keyBinding();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        // Only push buttons can be a dialog's default, so a check box keeps the base value here.
        if (const auto *push = qobject_cast<const QPushButton *>(button()))
            state.defaultButton = push->isDefault();
        if (button()->isCheckable()) {
            state.checkable = true;
            state.checked = button()->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        // A disabled button must not offer to be pressed or toggled, so only the base class's
        // actions remain. doAction makes the same check, as the button may be disabled after a
        // tool has read the list.
        if (!button()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QStringList(mainAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // click() takes the same path as a user's click, so the button's signals are emitted and a
        // checkable button changes its state.
        if (action == mainAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == mainAction() && !keyBinding().isEmpty())
            return { keyBinding() };
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // The button's own shortcut comes first, then the mnemonic of the raw caption: "&Open" with no
    // shortcut gives Alt+O. The result is empty when there is neither, which keyBindingsForAction
    // tests before answering.
    QString keyBinding() const
    {
        QString shortcut = shortcutText(button());
        if (!shortcut.isEmpty())
            return shortcut;
        return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
    }
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
    QString mainAction() const { return button()->isCheckable() ? toggleAction() : pressAction(); }
};

// One tab of the notebook's tab row: selected while its page is shown, and the parent of that
// page, as assistive tools expect of a page tab.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabInterface(TabRow *row, int index) : m_row(row), m_index(index) { }

    // The interface can outlive the row or its tab, so the methods that read the row check this
    // first. m_row turns null when the row is destroyed, and the index is compared with the
    // present number of tabs.
    bool isValid() const override { return m_row && m_index < m_row->count(); }
    // A tab has no QObject of its own, which is why TabListInterface must register it by hand and
    // find it again by id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return isValid() ? m_row->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_row);
    }
    // The page is the tab's one child, at index 0. PageInterface::parent leads back to this tab,
    // which closes the link in both directions.
    QAccessibleInterface *child(int index) const override
    {
        QWidget *page = this->page();
        return index == 0 && page ? QAccessible::queryAccessibleInterface(page) : nullptr;
    }
    int childCount() const override { return page() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && page() && child->object() == page() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *content = child(0);
        return content && content->rect().contains(x, y) ? content : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return QString();
        return shownCaption(m_row->tabText(m_index));
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // tabRect is relative to the row while tools expect screen coordinates, so the corner is
        // mapped and the size kept.
        const QRect tab = m_row->tabRect(m_index);
        return QRect(m_row->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        const bool current = m_row->currentIndex() == m_index;
        state.selected = current;
        // Keyboard focus rests on the row as a whole, so the current tab reports it on the row's
        // behalf, in step with TabListInterface::focusChild.
        state.focused = current && m_row->hasFocus();
        state.invisible = !m_row->isVisible();
        state.disabled = !m_row->isTabEnabled(m_index);
        return state;
    }

    // Qt finds the action methods only through this cast; without it a tool would not see that a
    // tab can be pressed.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                ? static_cast<QAccessibleActionInterface *>(this)
                : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && isValid())
            m_row->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QWidget *page() const
    {
        if (!isValid())
            return nullptr;
        // The row must be a direct child of the notebook. In any other parent the tab simply has
        // no page and childCount gives 0.
        const auto *notebook = qobject_cast<const Notebook *>(m_row->parentWidget());
        return notebook ? notebook->page(m_index) : nullptr;
    }

    QPointer<TabRow> m_row;
    int m_index;
};

// The tab row: a page tab list named after the page it shows, whose children are the tabs.
class TabListInterface : public QAccessibleWidget
{
public:
    explicit TabListInterface(TabRow *row) : QAccessibleWidget(row, QAccessible::PageTabList) { }

    // No QObject stands behind the tabs' interfaces, so Qt would not drop them along with a
    // widget; they are deleted here by id.
    ~TabListInterface() override
    {
        for (QAccessible::Id id : m_tabIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return row()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= row()->count())
            return nullptr;
        // Fills the list up to the requested index, so that a position in m_tabIds is also the
        // tab's index. Asking for tab 2 with an empty list creates tabs 0, 1 and 2; asking again
        // returns the same interface, which tools need to recognise a tab.
        while (static_cast<int>(m_tabIds.size()) <= index) {
            auto *tab = new TabInterface(row(), static_cast<int>(m_tabIds.size()));
            m_tabIds.push_back(QAccessible::registerAccessibleInterface(tab));
        }
        return QAccessible::accessibleInterface(m_tabIds[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Searches only the tabs already created, and so creates none; an interface that child()
        // has not handed out gives -1.
        for (int i = 0; i < static_cast<int>(m_tabIds.size()); ++i) {
            if (QAccessible::accessibleInterface(m_tabIds[i]) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int index = row()->tabAt(row()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // With no current tab the index is -1, which child() answers with null.
        return row()->hasFocus() ? child(row()->currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return shownCaption(row()->tabText(row()->currentIndex()));
        return QAccessibleWidget::text(kind);
    }

private:
    TabRow *row() const { return static_cast<TabRow *>(widget()); }

    // Ids of the registered tabs, in tab order. Mutable because the const child() creates them on
    // demand.
    mutable std::vector<QAccessible::Id> m_tabIds;
};

// The notebook holds the tab row only; its pages are found under their tabs.
class NotebookInterface : public QAccessibleWidget
{
public:
    explicit NotebookInterface(Notebook *notebook)
        : QAccessibleWidget(notebook, QAccessible::Client)
    {
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(notebook()->tabRow()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == notebook()->tabRow() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *row = child(0);
        return row && row->rect().contains(x, y) ? row : nullptr;
    }

private:
    Notebook *notebook() const { return static_cast<Notebook *>(widget()); }
};

// A page: the content of its tab.
class PageInterface : public QAccessibleWidget
{
public:
    PageInterface(QWidget *page, Notebook *notebook, int index)
        : QAccessibleWidget(page, QAccessible::Pane), m_notebook(notebook), m_index(index)
    {
    }

    QAccessibleInterface *parent() const override
    {
        if (!m_notebook)
            return nullptr;
        // Goes through the row's interface rather than creating a tab here, so the parent is the
        // same object the row lists as its child.
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(m_notebook->tabRow());
        return row ? row->child(m_index) : nullptr;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && m_notebook)
            return shownCaption(m_notebook->tabRow()->tabText(m_index));
        return QAccessibleWidget::text(kind);
    }

private:
    QPointer<Notebook> m_notebook;
    // Taken once, when the interface is created; it holds as long as the page keeps its place in
    // the notebook.
    int m_index;
};

} // namespace

QString shortcutText(const QWidget *control)
{
    const QShortcut *shortcut = shortcutOf(control);
    return shortcut ? shortcut->key().toString(QKeySequence::NativeText) : QString();
}

// Qt calls the factory with the object's class name and then with those of its base classes until
// one gives an interface. A class derived from QPushButton is therefore still matched under that
// name, and the static casts below rest on the name having matched.
QAccessibleInterface *figuramaInterface(const QString &className, QObject *object)
{
    // Qt also asks about objects that are not widgets; they must be turned away before the cast.
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // The paint boxes and the welcome picture are graphics, with the name and description the
    // window gives them, rather than empty panes.
    if (className == QLatin1String("ui::TPaintBox")
        || className == QLatin1String("ui::WelcomePicture"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("TTabBook"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("ui::Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("ui::Notebook"))
        return new NotebookInterface(static_cast<Notebook *>(widget));
    if (className == QLatin1String("ui::TabRow"))
        return new TabListInterface(static_cast<TabRow *>(widget));
    if (className == QLatin1String("QPushButton") || className == QLatin1String("QCheckBox"))
        return new ButtonInterface(static_cast<QAbstractButton *>(widget));
    // Pages are told apart by their place and not by their class: the parent must be a Notebook
    // that lists this widget among its pages. Other plain widgets fall through to null and get
    // Qt's standard interface.
    if (className == QLatin1String("QWidget")) {
        if (auto *notebook = qobject_cast<Notebook *>(widget->parentWidget())) {
            for (int i = 0; i < notebook->count(); ++i) {
                if (notebook->page(i) == widget)
                    return new PageInterface(widget, notebook, i);
            }
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The widget has to be shown to be announced, so it takes no space, focus or mouse input and
    // showing it does not disturb the window.
    setGeometry(0, 0, 0, 0);
    hide();
}

// Records a text as already known without speaking it, so a following announce with the same text
// for that topic stays silent.
void Announcer::setBaseline(Topic topic, const QString &text)
{
    m_last[static_cast<int>(topic)] = text;
}

// Repeats are suppressed per topic, but the pending text is shared: if two topics announce "A" and
// then "B" before the timer fires, only "B" is spoken. An empty text speaks nothing, yet it
// replaces the topic's last text, so the earlier message can be announced again afterwards.
void Announcer::announce(Topic topic, const QString &text)
{
    QString &last = m_last[static_cast<int>(topic)];
    if (text == last)
        return;
    last = text;
    m_pending = text;
    // The exchange starts a timer only if none is waiting; later calls just replace m_pending.
    if (!std::exchange(m_queued, true))
        QTimer::singleShot(0, this, &Announcer::speakPending);
}

void Announcer::speakPending()
{
    // Cleared before anything else, so that an announcement made by a receiver of spoken() starts
    // a new timer.
    m_queued = false;
    const QString text = std::exchange(m_pending, QString());
    // While a modal dialog is open the text is dropped, not kept for later.
    if (text.isEmpty() || QApplication::activeModalWidget())
        return;
    m_lastSpoken = text;
    // Set before the widget is shown, because the name is what a screen reader reads when the
    // notification appears.
    setAccessibleName(text);
    // Screen readers speak a notification as it appears. With no assistive tool listening there
    // is no one to tell, and showing the widget anew is work each keystroke would wait for.
    if (QAccessible::isActive()) {
        // Showing a widget that is already visible sends no event, so it is hidden first to make
        // each message a new appearance.
        hide();
        show();
    }
    // Emitted whether or not an assistive tool is active.
    emit spoken(text);
}

} // namespace ui
