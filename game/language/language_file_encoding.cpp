#include "game/language/language_file_encoding.h"

#include <algorithm>

namespace game {

using namespace std::string_view_literals;

bool isUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE"sv) || text.starts_with("\xFE\xFF"sv)) return true;
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    const auto nulBytes = size_t(std::count(firstLine.begin(), firstLine.end(), '\0'));
    const bool besideEquals = firstLine.find("=\0"sv) != std::string_view::npos ||
                              firstLine.find("\0="sv) != std::string_view::npos;
    return besideEquals && nulBytes * 4 >= firstLine.size();
}

namespace {

// The bytes a character takes from its first byte, and the range its second byte must be in
// (narrower than 0x80..0xBF where that excludes overlong forms, surrogates and characters past
// U+10FFFF); length 0 for a byte no character starts with.
struct LeadByte {
    size_t length;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

LeadByte leadByte(unsigned char byte) {
    if (byte < 0x80) return {1};
    if (byte >= 0xC2 && byte <= 0xDF) return {2};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {0};
}

}  // namespace

std::optional<std::string> encodingFault(std::string_view line) {
    auto fault = [](const char* what, size_t i) {
        return what + std::string(" (byte ") + std::to_string(i + 1) + ")";
    };
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '\0') return fault("a NUL byte", i);
        const LeadByte lead = leadByte(static_cast<unsigned char>(line[i]));
        if (lead.length == 0 || i + lead.length > line.size()) return fault("not UTF-8", i);
        for (size_t k = 1; k < lead.length; ++k) {
            const auto byte = static_cast<unsigned char>(line[i + k]);
            const unsigned char low = k == 1 ? lead.secondLow : 0x80;
            const unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
            if (byte < low || byte > high) return fault("not UTF-8", i);
        }
        i += lead.length;
    }
    return std::nullopt;
}

}  // namespace game
