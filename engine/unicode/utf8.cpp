/*
 * Converts between UTF-8 bytes and code points, keeping no state between calls. Decoding first
 * measures a sequence under the chosen form and extracts its bits only once a nonzero length is
 * accepted, so the extraction repeats no checks. A length of 0 becomes one U+FFFD and a step of
 * one byte, which keeps decoding moving forward on malformed input.
 */
#include "engine/unicode/utf8.h"

namespace engine {
namespace {

// Plain char may be signed, so without the cast a byte from 0x80 up could compare as negative.
unsigned char byteAt(std::string_view text, size_t i) {
    return static_cast<unsigned char>(text[i]);
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

// Needs `at` below text.size(), since the lead byte is read before the bounds check.
size_t strictLength(std::string_view text, size_t at) {
    const unsigned char lead = byteAt(text, at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // Narrowed for four leads: ED A0 80 would give the surrogate U+D800, so after ED the second
    // byte stops at 9F.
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
    // Must precede the reads of the following bytes, which could otherwise run past the end.
    if (at + length > text.size()) return 0;
    if (byteAt(text, at + 1) < secondLow || byteAt(text, at + 1) > secondHigh) return 0;
    for (size_t i = at + 2; i < at + length; ++i)
        if (!isContinuation(byteAt(text, i))) return 0;
    return length;
}

size_t lenientLength(std::string_view text, size_t at) {
    const unsigned char lead = byteAt(text, at);
    // Tests only the lead's length bits, so C0 80 passes as two bytes and decodes to 0.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xe  ? 3
                          : (lead >> 3) == 0x1e ? 4
                                                : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t i = at + 1; i < at + length; ++i)
        if (!isContinuation(byteAt(text, i))) return 0;
    return length;
}

}  // namespace

size_t utf8SequenceLength(std::string_view text, size_t at, Utf8Form form) {
    return form == Utf8Form::Strict ? strictLength(text, at) : lenientLength(text, at);
}

size_t utf8CharacterLength(std::string_view text, size_t at, Utf8Form form) {
    const size_t length = utf8SequenceLength(text, at, form);
    return length == 0 ? 1 : length;
}

std::u32string decodeUtf8(std::string_view text, Utf8Form form) {
    std::u32string points;
    points.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8SequenceLength(text, at, form);
        if (length == 0) {
            points.push_back(kReplacementCharacter);
            ++at;
            continue;
        }
        const unsigned char lead = byteAt(text, at);
        // The mask keeps the lead's payload: for E2 82 AC, 0x7f >> 3 is 0x0f, leaving 2; the loop
        // then makes 0x82 and 0x20AC.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (size_t i = at + 1; i < at + length; ++i)
            point = (point << 6) | (byteAt(text, i) & 0x3f);
        points.push_back(point);
        at += length;
    }
    return points;
}

void appendUtf8(std::string& out, char32_t point) {
    // Lenient decoding can yield such points, so they do not survive a round trip.
    if (point > 0x10ffff) point = kReplacementCharacter;
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xc0 | (point >> 6));
        out += char(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        out += char(0xe0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3f));
        out += char(0x80 | (point & 0x3f));
    } else {
        out += char(0xf0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3f));
        out += char(0x80 | ((point >> 6) & 0x3f));
        out += char(0x80 | (point & 0x3f));
    }
}

std::string encodeUtf8(std::u32string_view points) {
    std::string bytes;
    bytes.reserve(points.size());
    for (char32_t point : points) appendUtf8(bytes, point);
    return bytes;
}

}  // namespace engine
