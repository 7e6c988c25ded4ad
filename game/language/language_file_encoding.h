#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Language files are UTF-8 text. These tell what else a file's bytes are, for its error line.

// Whether `text` is UTF-16: it starts with a UTF-16 byte order mark, or its first line has a
// NUL byte beside its "=" and NUL bytes in a quarter of its bytes or more (every line has an
// "=", and text in Latin letters is every other byte NUL in UTF-16, never in UTF-8).
bool isUtf16(std::string_view text);

// What keeps `line` from being a line of UTF-8 text, e.g. "not UTF-8 (byte 7)" or "a NUL byte
// (byte 3)", bytes counted from 1; none when it is one. Overlong forms and UTF-16 surrogates
// are no UTF-8 either.
std::optional<std::string> encodingFault(std::string_view line);

}  // namespace game
