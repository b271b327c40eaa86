#pragma once

#include <istream>
#include <ostream>

// The standard input, output and error as C++ streams, made the first time they are asked for.
// <iostream> would make std::cin, std::cout and std::cerr before main in every start, the
// window's included, which never writes to them: a tenth of a per cent of its start-up. Like
// those, they read and write through C's stdin, stdout and stderr, the error unbuffered, and
// reading the input first flushes the output.
namespace ui {

std::istream &standardInput();
std::ostream &standardOutput();
// Flushes the standard output and tells whether everything written to it got out: 0 if so, or
// the reason the first write that failed gave (an errno value; -1 when it gave none). C's
// stdout keeps only that one failed, and a full disk may show on any write, or only here.
int flushStandardOutput();
// Whether everything read from the standard input came without fault: 0 if so, or the reason a
// read failed (an errno value; -1 when it gave none), which a reader sees only as the input's
// end.
int standardInputFailure();
// The messages: a control character in them (of a user's text they quote) is written out as
// core::escapedControls gives it, line ends and tabs kept.
std::ostream &standardError();

} // namespace ui
