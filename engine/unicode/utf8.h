#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The one UTF-8 coder of the engine and the game: which byte sequences are characters, and text
// to code points and back.

enum class Utf8Form {
    // Unicode's well-formed UTF-8 (its Table 3-7): the lead byte gives the length and the range
    // of the second byte, which excludes overlong forms, surrogates and code points beyond
    // U+10FFFF. The log, the language files and the Java bridge read text this way.
    Strict,
    // Any lead byte followed by as many continuation bytes as it announces, so overlong forms,
    // surrogates and code points up to U+1FFFFF pass. Drawn texts are read this way: only a byte
    // that starts no sequence at all is drawn as a replacement character.
    Lenient,
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// How many bytes the sequence starting at `at` has in `form`, or 0 when none starts there (a
// sequence cut short by the end of `text` is none).
size_t utf8SequenceLength(std::string_view text, size_t at, Utf8Form form = Utf8Form::Strict);

// The bytes of the character at `at` as decodeUtf8 reads it: its sequence, or the one byte that
// starts none (decoded as U+FFFD).
size_t utf8CharacterLength(std::string_view text, size_t at, Utf8Form form = Utf8Form::Strict);

// The code points of `text`; each byte that starts no sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text, Utf8Form form = Utf8Form::Strict);

// Code points to UTF-8; one beyond U+10FFFF becomes U+FFFD (a surrogate is written as it is).
void appendUtf8(std::string& out, char32_t point);
std::string encodeUtf8(std::u32string_view points);

}  // namespace engine
