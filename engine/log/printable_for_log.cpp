#include "engine/log/printable_for_log.h"

#include <cstdio>

namespace engine {
namespace {

// How many bytes the well-formed UTF-8 sequence starting at `at` has (0 when there is none
// there): the lead byte gives the length and the range of the second byte, which excludes
// overlong forms, surrogates and code points beyond U+10FFFF (Unicode's Table 3-7).
size_t wellFormedSequenceAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return (unsigned char)text[i]; };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char secondLow = 0x80, secondHigh = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) secondLow = 0xa0;
        if (lead == 0xed) secondHigh = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) secondLow = 0x90;
        if (lead == 0xf4) secondHigh = 0x8f;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < secondLow || byte(at + 1) > secondHigh) return 0;
    for (size_t i = at + 2; i < at + length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
    return length;
}

bool isControl(std::string_view sequence) {
    const auto lead = (unsigned char)sequence[0];
    if (sequence.size() == 1) return lead < 0x20 || lead == 0x7f;
    return lead == 0xc2 && (unsigned char)sequence[1] <= 0x9f;  // U+0080..U+009F
}

void appendEscaped(std::string& out, std::string_view bytes) {
    for (char c : bytes) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", (unsigned char)c);
        out += escaped;
    }
}

}  // namespace

std::string printableForLog(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = wellFormedSequenceAt(text, at);
        if (length == 0) {
            appendEscaped(printable, text.substr(at, 1));
            ++at;
            continue;
        }
        const std::string_view sequence = text.substr(at, length);
        if (isControl(sequence))
            appendEscaped(printable, sequence);
        else
            printable += sequence;
        at += length;
    }
    return printable;
}

}  // namespace engine
