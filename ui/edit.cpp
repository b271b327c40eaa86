/*
 * Puts Qt's line edit under the rules of ui/edit_rules.h by stepping in around its event handlers.
 * A shortcut of the window is settled in event() first; a key press or input method commit with
 * Alt ends in refuse(), and the rest reaches QLineEdit. Mouse presses and releases go to QLineEdit
 * first, then use m_pressed to tell a click.
 */
#include "edit.h"

#include "ui/edit_rules.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

namespace ui {

namespace {

class OneLine : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        // Repairs the text in place and never rejects it, so a paste is shortened rather than
        // undone.
        keepOneLine(input, pos);
        return Acceptable;
    }
};

} // namespace

Edit::Edit(QWidget *parent) : Edit(QString(), parent) { }

Edit::Edit(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    setValidator(new OneLine(this));
}

bool Edit::event(QEvent *event)
{
    return leftToTheWindow(this, event) || QLineEdit::event(event);
}

void Edit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (leavesForAnotherControl(event))
        emit exited();
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    if (typesWithAlt(event))
        return refuse(event);
    QLineEdit::keyPressEvent(event);
}

void Edit::inputMethodEvent(QInputMethodEvent *event)
{
    if (commitsWithAlt(event))
        return refuse(event);
    QLineEdit::inputMethodEvent(event);
}

void Edit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
}

void Edit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A press inside the edit that is released outside it is no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace ui
