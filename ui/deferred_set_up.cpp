#include "deferred_set_up.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

bool actsOnTheWindow(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

DeferredSetUp::DeferredSetUp(QWidget *window, std::function<void()> setUp)
    : m_window(window), m_setUp(std::move(setUp))
{
    QCoreApplication::instance()->installEventFilter(this);
    QAccessible::installActivationObserver(this);
}

DeferredSetUp::~DeferredSetUp()
{
    // Not earlier: the observers are told in a loop that one leaving would upset.
    QAccessible::removeActivationObserver(this);
}

void DeferredSetUp::run()
{
    if (!m_setUp)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    std::exchange(m_setUp, nullptr)();
}

void DeferredSetUp::accessibilityActiveChanged(bool active)
{
    if (active)
        run();
}

bool DeferredSetUp::eventFilter(QObject *watched, QEvent *event)
{
    if (actsOnTheWindow(event->type())) {
        run();
    } else if (event->type() == QEvent::Paint && watched == m_window && !m_painted) {
        // The frame is flushed once the repaint ends. A zero timer runs when the events then
        // waiting are done; started from a queued call, it comes after what the repaint itself
        // left waiting, so the set-up runs after the frame and out of the way of all of it.
        m_painted = true;
        QMetaObject::invokeMethod(
                this, [this] { QTimer::singleShot(0, this, [this] { run(); }); },
                Qt::QueuedConnection);
    }
    return false;
}

} // namespace ui
