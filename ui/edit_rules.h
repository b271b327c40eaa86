#pragma once

#include <QString>

class QEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QWidget;

namespace ui {

// A single-line control holds one line, as on the platform: a text pasted or dropped into it is
// cut at its first line break, so that no text block built from it breaks a line of its own, and
// at a zero character, which would cut short the message of an error that quotes the text.
// It holds whole characters only: half of a character of two UTF-16 units, as a maximum length
// leaves of one typed last, is dropped.
void keepOneLine(QString &text, int &pos);

// The text a spin edit holds once the focus has left it: a whole number outside the range
// becomes the nearest limit; any other text stays. spinTextOnLeaving("1000", 3, 999) == "999".
QString spinTextOnLeaving(const QString &text, int minimum, int maximum);

// What a control that holds text does with a key or an input it does not take: a beep, and the
// event goes no further.
void refuse(QEvent *event);

// Whether a key press would type its text with Alt held (and not Ctrl, which with Alt stands
// for AltGr on some systems): a window key with nothing to do at the moment, as the key of a
// hidden control is, never text. The controls that hold text refuse it with a beep.
bool typesWithAlt(const QKeyEvent *event);
// The same for an input method's text: a character composed from a dead key pressed with Alt
// held (and not Ctrl) comes as the input method's commit, not as a key.
bool commitsWithAlt(const QInputMethodEvent *event);

// Focus that leaves for a message box, a menu or another program is not an exit: the edit
// still holds the focus within the window.
bool leavesForAnotherControl(const QFocusEvent *event);

// Whether the window of the control has a shortcut that answers the key now: an enabled action
// or shortcut of the window (not one of a single widget) on a widget that shows. Only a key
// with Ctrl, Alt or Meta, or a function key, can be one.
bool windowHasShortcut(const QWidget *control, const QKeyEvent *event);
// For an edit's event handler, first: whether the event is the shortcut override of a key that
// the window has a shortcut for, which it then leaves unaccepted, so that the key goes to the
// window's shortcut though the platform gives the edit one of its own (Ctrl+E under X, the end
// of the line): the window's keys work from every control.
bool leftToTheWindow(const QWidget *control, QEvent *event);

} // namespace ui
