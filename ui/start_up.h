#pragma once

class QApplication;
class QWidget;

namespace ui {

// Sets up the application as the window expects it: the title "Figurama", one look on every
// platform, and the user's decimal symbol for number texts.
void prepareApplication(QApplication &application);

// Shows a top-level window centred on the primary screen and makes it the active one.
void showCentred(QWidget &window);

// Creates the window centred on the screen, runs the event loop and returns its exit code.
int runFigurama(int argc, char **argv);

} // namespace ui
