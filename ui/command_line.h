#pragma once

#include <QStringList>

class QCommandLineParser;

#include <iosfwd>

// The program without its window: `figurama triangle|polygon|triple ...` prints the block that
// the page's "Send to Last Page" button adds to the memo, computed by the page's own code from
// the texts a user would type.
namespace ui {

// Exit codes: all went well; a value could not be computed or a file not written (the error
// box's message is printed); the command line itself is wrong.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Whether the arguments (the program's name first) ask for a command, the help or the
// version rather than the window: `figurama triangle a=3 b=4 c=5` or `figurama --help` does,
// `figurama` and `figurama --scale 2` do not.
bool wantsCommandLine(const QStringList &arguments);
// What is wrong with arguments once parsed (parsed tells whether the parser could), or nothing:
// the parser's message, a mistyped option's name set apart in it as a user's text, or an option
// that takes a value given more than once, of which only one could count.
QString argumentsFault(const QCommandLineParser &parser, bool parsed);
// Whether the argument names a command: triangle, polygon or triple.
bool isCommand(const QString &argument);

// Runs the command line: blocks to out (UTF-8, one '\n' per line), messages to err, the lines
// of --batch from in. Makes no window and needs no display; only a figure to write needs a
// QGuiApplication, made on the offscreen platform when none is running.
int runCommandLine(const QStringList &arguments, std::istream &in, std::ostream &out,
                   std::ostream &err);

// The program: the command line when the arguments ask for it, the window otherwise.
int runProgram(int argc, char **argv);

} // namespace ui
