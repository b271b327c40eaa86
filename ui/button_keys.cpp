#include "button_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace ui {

namespace {

class EnterPresses : public QObject
{
public:
    explicit EnterPresses(QAbstractButton *button) : QObject(button), m_button(button) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_button || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter comes with the keypad modifier; with any other modifier held, the
        // key is left to whatever takes it.
        const Qt::KeyboardModifiers held =
                key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
        if (!enter || held != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            m_button->click();
        return true;
    }

private:
    QAbstractButton *m_button;
};

} // namespace

void pressOnEnter(QAbstractButton *button)
{
    button->installEventFilter(new EnterPresses(button));
}

} // namespace ui
