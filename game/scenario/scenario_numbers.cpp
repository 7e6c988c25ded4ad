#include "game/scenario/scenario_numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace game {
namespace {

// The whole of `text` read as a T by from_chars, which takes plain decimal only: no leading
// blanks or '+', no "0x", and a value that does not fit T is refused, not wrapped.
template <class T>
std::optional<T> readAll(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> readSeconds(std::string_view text, double longest) {
    // from_chars also takes "inf", "nan" and "-0", which are no span of time.
    if (text.empty() || text[0] == '-') return std::nullopt;
    const std::optional<double> seconds = readAll<double>(text);
    if (!seconds || !std::isfinite(*seconds) || *seconds > longest) return std::nullopt;
    return seconds;
}

std::optional<int32_t> readWholeNumber(std::string_view text, int32_t lowest, int32_t highest) {
    const std::optional<int32_t> number = readAll<int32_t>(text);
    if (!number || *number < lowest || *number > highest) return std::nullopt;
    return number;
}

std::optional<uint32_t> readSeed(std::string_view text) {
    return readAll<uint32_t>(text);
}

}  // namespace game
