#pragma once

#include <QAccessible>
#include <QObject>

#include <functional>

class QEvent;
class QWidget;

namespace ui {

// The rest of a window's set-up, run late: in the idle time right after the window's first
// frame is on the screen, and in any case before the application delivers, to any object,
// anything that could act on the window: a key or a shortcut, a mouse button, the wheel, a
// touch, a tablet pen, a gesture, a context menu, a drag, typed text or a close; and as soon
// as an assistive tool starts listening. Moves of the mouse and changes of the focus reach only
// what is shown, which a caller builds at once.
// It is no child of the window, whose objects stay those of a window set up at once; whoever
// makes it deletes it before the window.
class DeferredSetUp : public QObject, private QAccessible::ActivationObserver
{
public:
    DeferredSetUp(QWidget *window, std::function<void()> setUp);
    ~DeferredSetUp() override;

    // Runs the set-up now unless it has run, and stops watching. Not reentrant: a call from
    // within the set-up does nothing.
    void run();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accessibilityActiveChanged(bool active) override;

    QWidget *m_window;
    std::function<void()> m_setUp;
    bool m_painted = false;
};

} // namespace ui
