#pragma once

#include <QLineEdit>

namespace ui {

// An edit with an exit event on every loss of focus to another control of the window, and a
// click event on a mouse click (not on focus). It holds one line of whole characters: a text
// pasted or dropped into it is cut at its first line break or zero character, and a character
// that its maximum length would split is left out. The window's shortcuts come before its own
// keys, and a key with Alt types nothing.
class Edit : public QLineEdit
{
    Q_OBJECT

public:
    explicit Edit(QWidget *parent = nullptr);
    explicit Edit(const QString &text, QWidget *parent = nullptr);

signals:
    void exited();
    void clicked();

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Written from a handler only through the guard, which hands back the change handler's
    // error (see ActionGuard).
    friend class ActionGuard;
    using QLineEdit::setText;

    bool m_pressed = false;
};

} // namespace ui
