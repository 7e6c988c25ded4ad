/*
 * Checks the UTF-8 helpers against hand-written byte strings, with non-ASCII sequences spelled out
 * as hex escapes wherever the exact bytes matter. The strict form accepts only well-formed
 * sequences, while the lenient one also takes overlong forms, surrogates and four-byte values past
 * U+10FFFF. Both refuse stray, truncated or interrupted sequences. The tests go from measuring one
 * sequence to decoding whole strings and then encoding points back.
 */
#include "engine/unicode/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Each kind of sequence at the start of a text, with its length in the strict and the lenient
// form (0: none starts there).
TEST(Utf8Test, StrictAndLenientFormsTellSequencesApart) {
    struct Case {
        const char* what;
        std::string bytes;
        size_t strict;
        size_t lenient;
    };
    const Case cases[] = {
        {"ASCII", "A", 1, 1},
        {"two bytes", "\xC3\xA9", 2, 2},
        {"four bytes", "\xF0\x9F\x98\x80", 4, 4},
        {"overlong two bytes", "\xC0\xAF", 0, 2},
        {"overlong three bytes", "\xE0\x80\xAF", 0, 3},
        {"a surrogate", "\xED\xA0\x80", 0, 3},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 4},
        {"a lead byte of four beyond F4", "\xF7\xBF\xBF\xBF", 0, 4},
        {"a lead byte of five", "\xF8\x88\x80\x80\x80", 0, 0},
        {"a stray continuation byte", "\x80", 0, 0},
        {"cut short by the end", "\xE4\xB8", 0, 0},
        {"a continuation byte missing", "\xE4\x41\x41", 0, 0},
    };
    // Where the lenient length is 0, the character length must still be 1, so code stepping
    // through a text by it moves on even at a bad byte.
    for (const Case& c : cases) {
        EXPECT_EQ(utf8SequenceLength(c.bytes, 0, Utf8Form::Strict), c.strict) << c.what;
        EXPECT_EQ(utf8SequenceLength(c.bytes, 0, Utf8Form::Lenient), c.lenient) << c.what;
        EXPECT_EQ(utf8CharacterLength(c.bytes, 0, Utf8Form::Lenient), c.lenient ? c.lenient : 1)
            << c.what << ": a byte that starts nothing is a character of its own";
    }
}

TEST(Utf8Test, DecodingReplacesEachByteThatStartsNoSequence) {
    struct Case {
        std::string bytes;
        Utf8Form form;
        std::u32string points;
    };
    // Literals are split after \xFF because a hex escape would swallow the following b as another
    // digit. The truncated E4 B8 gives two replacements, one for each byte. Leniently, C0 AF keeps
    // the payload bits 0 and 2F, which is '/', and F7 BF BF BF gives 7 and three times 3F, which
    // is 0x1FFFFF.
    const Case cases[] = {
        {"a\xFF"
         "b\xE4\xB8",
         Utf8Form::Lenient,
         {U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}},
        {"a\xFF"
         "b\xE4\xB8",
         Utf8Form::Strict,
         {U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}},
        {"\xC0\xAF", Utf8Form::Lenient, {U'/'}},
        {"\xC0\xAF", Utf8Form::Strict, {0xFFFD, 0xFFFD}},
        {"\xED\xA0\x80", Utf8Form::Lenient, {0xD800}},
        {"\xED\xA0\x80", Utf8Form::Strict, {0xFFFD, 0xFFFD, 0xFFFD}},
        {"\xF7\xBF\xBF\xBF", Utf8Form::Lenient, {0x1FFFFF}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeUtf8(c.bytes, c.form), c.points)
            << c.bytes << (c.form == Utf8Form::Strict ? " strict" : " lenient");
}

TEST(Utf8Test, EncodingRoundTripsAndReplacesPointsBeyondUnicode) {
    const std::string mixed = "Love 爱情 사랑 😀";
    EXPECT_EQ(encodeUtf8(decodeUtf8(mixed, Utf8Form::Strict)), mixed);
    EXPECT_EQ(encodeUtf8(decodeUtf8(mixed, Utf8Form::Lenient)), mixed);
    // Each point above U+10FFFF becomes EF BF BD, the encoding of U+FFFD, so what lenient decoding
    // yields there does not round-trip.
    EXPECT_EQ(encodeUtf8(std::u32string{0x110000, 0x1FFFFF}), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(encodeUtf8(std::u32string{0xD800}), "\xED\xA0\x80")
        << "a surrogate is written as it is";
}

}  // namespace
}  // namespace engine
