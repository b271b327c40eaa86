#include "spin_edit.h"

#include "core/number_text.h"
#include "ui/edit_rules.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace ui {

SpinEdit::SpinEdit(int minimum, int maximum, QWidget *parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(maximum), m_reportedValue(minimum)
{
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QString::number(minimum));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::reportValue);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

void SpinEdit::reportValue()
{
    const int now = value();
    if (now == std::exchange(m_reportedValue, now) || !QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, now);
    QAccessible::updateAccessibility(&event);
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
}

int SpinEdit::value() const
{
    return core::tryParseInteger(text().toStdString()).value_or(m_minimum);
}

void SpinEdit::setValue(int value)
{
    setText(QString::number(std::clamp(value, m_minimum, m_maximum)));
}

void SpinEdit::stepBy(int steps)
{
    // A wheel turned sideways, or by less than a notch, steps by nothing: the text stays as
    // typed, as no step was taken.
    if (steps == 0)
        return;
    const long long next = static_cast<long long>(value()) + steps;
    setText(QString::number(std::clamp<long long>(next, m_minimum, m_maximum)));
}

QValidator::State SpinEdit::validate(QString &input, int &pos) const
{
    keepOneLine(input, pos);
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

bool SpinEdit::event(QEvent *event)
{
    // A character composed from a dead key comes as an input method's text, not as a key; it
    // is held to the same characters.
    if (event->type() == QEvent::InputMethod) {
        auto *input = static_cast<QInputMethodEvent *>(event);
        if (commitsWithAlt(input) || !takesCharacters(input->commitString())) {
            refuse(input);
            return true;
        }
    }
    // Before the spin box hands the key to its line edit, which would take it as its own.
    return leftToTheWindow(this, event) || QAbstractSpinBox::event(event);
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        QAbstractSpinBox::keyPressEvent(event);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->ignore();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return refuse(event);
    default:
        break;
    }
    if (typesWithAlt(event))
        return refuse(event);
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && typed[0].isPrint()
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (character && !takesCharacters(typed))
        return refuse(event);
    QAbstractSpinBox::keyPressEvent(event);
}

bool SpinEdit::takesCharacters(const QString &typed)
{
    const QString separator = QString::fromStdString(core::decimalSeparator());
    return std::all_of(typed.begin(), typed.end(), [&separator](QChar c) {
        const bool digit = c.isDigit() && c.unicode() < 128;
        return digit || c == u'+' || c == u'-' || separator.contains(c);
    });
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    if (leavesForAnotherControl(event))
        leave();
}

void SpinEdit::leave()
{
    setText(spinTextOnLeaving(text(), m_minimum, m_maximum));
}

void SpinEdit::paintEvent(QPaintEvent *)
{
    // The style draws a spin box's frame a pixel inside its box at the top and at the bottom;
    // the frame is to fill the box, as an edit's does. The arrows centre in the taller frame.
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    option.rect.adjust(0, -1, 0, 1);
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
}

} // namespace ui
