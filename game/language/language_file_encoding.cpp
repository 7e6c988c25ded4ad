/*
 * Examines raw bytes to tell UTF-16 from UTF-8: `isUtf16` judges a whole file by its start,
 * `encodingFault` walks a single line.
 */
#include "game/language/language_file_encoding.h"

#include <algorithm>

#include "engine/unicode/utf8.h"

namespace game {

using namespace std::string_view_literals;

bool isUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE"sv) || text.starts_with("\xFE\xFF"sv)) return true;
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    const auto nulBytes = size_t(std::count(firstLine.begin(), firstLine.end(), '\0'));
    // The sv suffix keeps the NUL in the pattern; a plain literal would end before it. "A=B" in
    // little-endian UTF-16 has 3 NULs in 6 bytes, and 12 >= 6 passes.
    const bool besideEquals = firstLine.find("=\0"sv) != std::string_view::npos ||
                              firstLine.find("\0="sv) != std::string_view::npos;
    return besideEquals && nulBytes * 4 >= firstLine.size();
}

std::optional<std::string> encodingFault(std::string_view line) {
    auto fault = [](const char* what, size_t i) {
        return what + std::string(" (byte ") + std::to_string(i + 1) + ")";
    };
    for (size_t i = 0; i < line.size();) {
        // NUL is valid UTF-8, so the sequence check would let it through.
        if (line[i] == '\0') return fault("a NUL byte", i);
        const size_t length = engine::utf8SequenceLength(line, i, engine::Utf8Form::Strict);
        if (length == 0) return fault("not UTF-8", i);
        i += length;
    }
    return std::nullopt;
}

}  // namespace game
