#pragma once

#include <string>
#include <string_view>

namespace core {

// A user's UTF-8 text as it may stand inside a message: unchanged when it holds no character
// that steers the direction of text (the marks U+200E, U+200F, U+061C, the embeddings and
// overrides U+202A to U+202E, the isolates U+2066 to U+2069). Otherwise it is set apart as one
// isolate, FIRST STRONG ISOLATE (U+2068) to POP DIRECTIONAL ISOLATE (U+2069), with its own
// isolates balanced inside (a closing one without an opening one is left out, an opening one
// without its close is closed), so that nothing in it turns the rest of the message around:
//
//   isolatedText("12a") == "12a"
//   isolatedText("\u202E12a") == "\u2068\u202E12a\u2069"
std::string isolatedText(std::string_view text);

// A message as it may reach a terminal: each control character but the line end and the tab
// written out as \xHH (C0 and DEL) or \u00HH (C1), so that a terminal shows what a user's text
// holds instead of obeying it (an escape sequence would hide or change what follows):
//
//   escapedControls("a\x1B[8m") == "a\\x1B[8m"
std::string escapedControls(std::string_view text);

} // namespace core
