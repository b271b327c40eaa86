#pragma once

#include <QAbstractSpinBox>

namespace ui {

// A spin edit holding a whole number as text. The user may type any digits, signs and the
// decimal symbol; other characters are refused with a beep. The arrows and the Up and Down
// keys step the value (the text as a whole number, or the minimum) and clamp it to the range.
// Losing the focus brings a whole number outside the range to the nearest limit and leaves
// any other text as it is. changed() fires on every change of the text. Like an edit, it holds
// one line. Its frame fills its whole box.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT

public:
    SpinEdit(int minimum, int maximum, QWidget *parent);

    QString text() const;
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const;

    void stepBy(int steps) override;

signals:
    void changed();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Written from a handler only through the guard, which hands back the change handler's
    // error (see ActionGuard).
    friend class ActionGuard;
    void setText(const QString &text);

    int m_minimum;
    int m_maximum;
};

} // namespace ui
