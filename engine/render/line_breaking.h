#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The width of a piece of one line of text, in pixels, as the fonts draw it.
using TextWidth = std::function<float(std::u32string_view)>;

// Splits a text into the lines it is drawn in. A line ends at each '\n'. With a `maxWidth`
// (wrapping on) a line also ends before the first piece that would make it wider:
//   - Latin-script and Korean words break at spaces only; a word wider than a whole line is cut
//     between letters;
//   - Chinese and Japanese break between any two characters, except before closing punctuation
//     ("，", "。", "！", "」", ")" ...), small kana ("ょ", "ッ" ...) and the long-vowel mark, and
//     after opening punctuation ("「", "(" ...);
//   - a last line of a single character takes the last piece of the line above along, when
//     both still fit;
//   - the spaces where a line breaks are dropped.
std::vector<std::u32string> breakLines(std::u32string_view text, std::optional<float> maxWidth,
                                       const TextWidth& width);

}  // namespace engine
