#include "action_guard.h"

#include "core/errors.h"
#include "ui/edit.h"
#include "ui/message_service.h"
#include "ui/spin_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

#include <utility>

namespace ui {

ActionGuard::ActionGuard(QWidget *window) : m_window(window)
{
    static MessageService standardBoxes;
    m_messages = &standardBoxes;
    qApp->installEventFilter(this);
}

ActionGuard::~ActionGuard()
{
    // A guard that outlives the application has no filter left to remove.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void ActionGuard::setMessageService(MessageService *service)
{
    m_messages = service;
}

void ActionGuard::setAfterAction(std::function<void(const QString &)> afterAction)
{
    m_afterAction = std::move(afterAction);
}

void ActionGuard::run(const std::function<void()> &handler)
{
    // A handler that runs nested, inside another handler's text write, hands its error on to
    // that handler (see writeText) instead of showing a box of its own.
    const bool nested = m_handlerDepth > 0;
    if (!nested)
        m_textSource = nullptr;
    ++m_handlerDepth;
    QString message;
    try {
        handler();
    } catch (const core::Error &error) {
        message = QString::fromStdString(error.what());
        if (nested)
            m_nestedError = std::current_exception();
    }
    --m_handlerDepth;
    if (!nested) {
        m_nestedError = nullptr;
        if (m_afterAction)
            m_afterAction(message);
        if (!message.isEmpty()) {
            ++m_errorBoxes;
            const QString source = m_textSource ? m_textSource->accessibleName() : QString();
            m_textSource = nullptr;
            m_messages->showError(m_window, message, source);
        }
    }
}

void ActionGuard::writeText(Edit *control, const QString &text)
{
    control->setText(text);
    raiseNestedError();
}

void ActionGuard::writeText(SpinEdit *control, const QString &text)
{
    control->setText(text);
    raiseNestedError();
}

void ActionGuard::raiseNestedError()
{
    if (m_nestedError)
        std::rethrow_exception(std::exchange(m_nestedError, nullptr));
}

bool ActionGuard::inWindow(const QObject *object) const
{
    return object->isWidgetType() && static_cast<const QWidget *>(object)->window() == m_window;
}

bool ActionGuard::eventFilter(QObject *watched, QEvent *event)
{
    // When leaving a control ends in an error box, the press that moved the focus goes no
    // further, as the box takes the mouse from it: one action, one error box, and no click that
    // lands after the box has closed.
    switch (event->type()) {
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason
            && inWindow(watched))
            m_errorBoxesBeforeFocusMove = m_errorBoxes;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (!inWindow(watched))
            break;
        // The release of a dropped press may have gone to the box instead; it then never comes.
        if (event->type() != QEvent::Wheel)
            m_droppedPress = nullptr;
        if (m_errorBoxesBeforeFocusMove) {
            const bool failed = *m_errorBoxesBeforeFocusMove != m_errorBoxes;
            m_errorBoxesBeforeFocusMove.reset();
            if (failed) {
                if (event->type() != QEvent::Wheel)
                    m_droppedPress = watched;
                return true;
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_droppedPress && watched == m_droppedPress) {
            m_droppedPress = nullptr;
            return true;
        }
        break;
    case QEvent::ContextMenu:
        // The menu a dropped right-button press would open.
        if (m_droppedPress && watched == m_droppedPress
            && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse)
            return true;
        break;
    case QEvent::KeyPress:
        if (inWindow(watched))
            m_errorBoxesBeforeFocusMove.reset();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
