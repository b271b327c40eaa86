#pragma once

#include <QAbstractSpinBox>

namespace ui {

// A spin edit holding a whole number as text. The user may type any digits, signs and the
// decimal symbol; other characters, and any typed with Alt, are refused with a beep. The
// arrows and the Up and Down keys step the value (the text as a whole number, or the minimum)
// and clamp it to the range. Losing the focus brings a whole number outside the range to the
// nearest limit and leaves any other text as it is. changed() fires on every change of the
// text. Like an edit, it holds one line and leaves the window's shortcuts to the window. Its
// frame fills its whole box.
// Assistive tools read its value, range and step through the properties below, and hear of
// every change of the value.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)

public:
    SpinEdit(int minimum, int maximum, QWidget *parent);

    QString text() const;
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int stepSize() const { return 1; }
    // The text as a whole number, or the minimum when it is none.
    int value() const;
    // Writes the value, brought into the range, as the text: a step the user takes through an
    // assistive tool, as an arrow key is one.
    void setValue(int value);

    void stepBy(int steps) override;
    // What losing the focus to another control does to the text, as that does it.
    void leave();

signals:
    void changed();

protected:
    bool event(QEvent *event) override;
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
    void reportValue();
    // Whether each character is one a spin edit takes: a digit, a sign, the decimal symbol.
    static bool takesCharacters(const QString &typed);

    int m_minimum;
    int m_maximum;
    int m_reportedValue;
};

} // namespace ui
