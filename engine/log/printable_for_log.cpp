/*
 * Walks the text one UTF-8 sequence at a time, copying a sequence unchanged or replacing its bytes
 * with escapes, and keeps nothing between calls.
 */
#include "engine/log/printable_for_log.h"

#include <cstdio>

#include "engine/unicode/utf8.h"

namespace engine {
namespace {

bool isControl(std::string_view sequence) {
    const auto lead = (unsigned char)sequence[0];
    if (sequence.size() == 1) return lead < 0x20 || lead == 0x7f;
    return lead == 0xc2 && (unsigned char)sequence[1] <= 0x9f;  // U+0080..U+009F
}

void appendEscaped(std::string& out, std::string_view bytes) {
    for (char c : bytes) {
        // Room for the backslash, x, two hex digits and the closing NUL; the unsigned cast keeps a
        // negative char to two digits.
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
        const size_t length = utf8SequenceLength(text, at, Utf8Form::Strict);
        // No well-formed sequence starts here, so one byte is escaped and decoding tries again at
        // the next.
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
