#pragma once

class QAbstractButton;

namespace ui {

// Enter and Return on a focused button press it, as Space does (a button of a plain window
// takes neither by itself). A held key presses it once, as a held Space does; the key goes no
// further either way.
void pressOnEnter(QAbstractButton *button);

} // namespace ui
