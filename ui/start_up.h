#pragma once

class QApplication;

namespace ui {

// Sets up the application as the window expects it: the title "Figurama", one look on every
// platform, and the user's decimal symbol for number texts.
void prepareApplication(QApplication &application);

// Creates the window centred on the screen, runs the event loop and returns its exit code.
int runFigurama(int argc, char **argv);

} // namespace ui
