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

} // namespace core
