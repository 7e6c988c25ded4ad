#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// One language file read: one entry a line, "key=value" (the key is the text before the first
// "=", the value the text between it and a second "="; a carriage return before the line feed
// stays in the value). Reading stops at the first fault: a file in UTF-16, a line that is no
// UTF-8, a line without "=", a key seen before.
struct LanguageFile {
    std::unordered_map<std::string, std::string> entries;  // those before the fault
    // The fault as an error line tells it after the file's name (" is UTF-16; ...", ", line 3:
    // no \"=\"; ..."); none for a sound file.
    std::optional<std::string> fault;

    static LanguageFile parse(std::string_view text);
};

}  // namespace game
