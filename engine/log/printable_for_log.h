#pragma once

#include <string>
#include <string_view>

namespace engine {

// `text` as one printable log line: control characters (C0, DEL and the C1 range), and every
// byte that is not part of well-formed UTF-8, written as \xNN, so that a text from outside can
// neither start a line of its own nor send a terminal escape sequence. Any other UTF-8 text
// (Chinese, accents, emoji) and a backslash stay as they are. The log writes every line so.
std::string printableForLog(std::string_view text);

}  // namespace engine
