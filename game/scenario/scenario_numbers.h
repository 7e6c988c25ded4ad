#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The numbers a scenario run takes, in its lines and on the game's command line: plain decimal
// numbers (no "+", no hexadecimal, no "inf" or "nan", no blanks, a "-" only where a negative
// number is allowed) within the range each is used in, so that nothing wraps, no conversion
// overflows and no wait runs for ever. Each answers none for a text that is not such a number.

// Seconds of game time from 0 to `longest`, such as "2", "0.5", ".25" or "1e3".
std::optional<double> readSeconds(std::string_view text, double longest);

// A whole number from `lowest` to `highest`, such as "7" or "-3".
std::optional<int32_t> readWholeNumber(std::string_view text, int32_t lowest, int32_t highest);

// A random seed: a whole number from 0 to 4294967295.
std::optional<uint32_t> readSeed(std::string_view text);

}  // namespace game
