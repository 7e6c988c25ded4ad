#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// How many bytes the well-formed UTF-8 sequence starting at `at` has, or 0 when none starts
// there: the lead byte gives the length and the range of the second byte, which excludes
// overlong forms, surrogates and code points beyond U+10FFFF (Unicode's Table 3-7), and a
// sequence cut short by the end of `text` is none.
size_t wellFormedUtf8Length(std::string_view text, size_t at);

}  // namespace engine
