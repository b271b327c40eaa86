/*
 * Decides how controls that hold text treat their text, their keys and the loss of focus. The
 * functions keep no state between calls, so any control can share them. A control asks
 * leftToTheWindow() before its own event handling, then typesWithAlt() or commitsWithAlt() for
 * what would enter text, and calls refuse() when the answer is yes.
 */
#include "edit_rules.h"

#include "core/number_text.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace ui {

void keepOneLine(QString &text, int &pos)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar::Null) {
            text.truncate(i);
            // The cursor must not point past the cut: "ab\ncd" with pos 5 becomes "ab" with pos 2.
            pos = std::min(pos, static_cast<int>(i));
            break;
        }
    }
    // Runs after the cut, on what is left. A valid pair is stepped over as one; a lone half is
    // removed and i stays, because the next unit has moved into its place.
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            i += 2;
        } else if (text[i].isSurrogate()) {
            text.remove(i, 1);
            // Only a removal before the cursor shifts it; one at or after it leaves pos alone.
            if (pos > i)
                --pos;
        } else {
            ++i;
        }
    }
}

void refuse(QEvent *event)
{
    QApplication::beep();
    event->accept();
}

bool typesWithAlt(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    const QString typed = event->text();
    return (held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !typed.isEmpty()
            && typed[0].isPrint();
}

bool commitsWithAlt(const QInputMethodEvent *event)
{
    if (event->commitString().isEmpty())
        return false;
    // The key that finished the character is held now; the event itself names no keys.
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    return (held & Qt::AltModifier) && !(held & Qt::ControlModifier);
}

bool leavesForAnotherControl(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason
            && event->reason() != Qt::PopupFocusReason;
}

QString spinTextOnLeaving(const QString &text, int minimum, int maximum)
{
    // Text that is no whole number, or a number within the range, falls through and is returned as
    // typed; with limits 3 and 999, "1000" becomes "999".
    if (const auto typed = core::tryParseInteger(text.toStdString())) {
        if (*typed < minimum)
            return QString::number(minimum);
        if (*typed > maximum)
            return QString::number(maximum);
    }
    return text;
}

namespace {

bool windowContext(Qt::ShortcutContext context)
{
    return context == Qt::WindowShortcut || context == Qt::ApplicationShortcut;
}

bool shows(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && widget->isVisible() && widget->isEnabled();
}

} // namespace

bool windowHasShortcut(const QWidget *control, const QKeyEvent *event)
{
    // A key typed into the text (a digit, a letter, an arrow) is never one of the window's, and
    // every keystroke asks: the window's children are looked through only for a key that can be.
    const bool function = event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F35;
    if (!function
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QKeySequence key(event->keyCombination());
    const QWidget *window = control->window();
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (!action->isEnabled() || !windowContext(action->shortcutContext())
            || !action->shortcuts().contains(key))
            continue;
        const QObjectList owners = action->associatedObjects();
        // One action can sit on several widgets, and a single visible, enabled one is enough. An
        // action on no widget never counts.
        if (std::any_of(owners.begin(), owners.end(), shows))
            return true;
    }
    for (const QShortcut *shortcut : window->findChildren<QShortcut *>())
        if (shortcut->isEnabled() && windowContext(shortcut->context())
            && shortcut->keys().contains(key) && shows(shortcut->parent()))
            return true;
    return false;
}

bool leftToTheWindow(const QWidget *control, QEvent *event)
{
    // The type is tested first, since the cast holds only for a key event, which a shortcut
    // override is.
    if (event->type() != QEvent::ShortcutOverride
        || !windowHasShortcut(control, static_cast<QKeyEvent *>(event)))
        return false;
    // Returning true keeps the edit's own handler from running and accepting the override; left
    // ignored, the key goes on to Qt's shortcut matching.
    event->ignore();
    return true;
}

} // namespace ui
