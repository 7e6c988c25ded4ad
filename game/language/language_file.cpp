/*
 * Splits a language file into key and value entries in one pass from top to bottom, and gives back
 * what it has read so far together with the first fault, if there is one.
 */
#include "game/language/language_file.h"

#include "game/language/language_file_encoding.h"

namespace game {

LanguageFile LanguageFile::parse(std::string_view text) {
    LanguageFile file;
    if (isUtf16(text)) {
        file.fault = " is UTF-16; save it as UTF-8: none of its texts are loaded";
        return file;
    }
    std::string_view::size_type lineStart = 0;
    for (int lineNumber = 1;; ++lineNumber) {
        std::string_view::size_type lineEnd = text.find('\n', lineStart);
        // On the last line `lineEnd` is npos, and the oversized length makes substr run to the end
        // of the text. Empty text still counts as one line and stops at the missing "=".
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        auto stopHere = [&](const std::string& fault) {
            file.fault = ", line " + std::to_string(lineNumber) + ": " + fault +
                         "; the lines from here on are not loaded";
            return file;
        };
        if (std::optional<std::string> fault = encodingFault(line))
            return stopHere(*fault + ", a language file is UTF-8");
        std::string_view::size_type firstEquals = line.find('=');
        if (firstEquals == std::string_view::npos) return stopHere("no \"=\"");
        std::string key(line.substr(0, firstEquals));
        std::string_view rest = line.substr(firstEquals + 1);
        // "a=b=c" gives key "a" and value "b"; without a second "=" the value is all the rest.
        std::string value(rest.substr(0, rest.find('=')));
        // emplace leaves an existing entry alone, so the earlier value of a repeated key is kept.
        if (!file.entries.emplace(key, std::move(value)).second)
            return stopHere("the key \"" + key + "\" is already defined");
        if (lineEnd == std::string_view::npos) return file;
        lineStart = lineEnd + 1;
    }
}

}  // namespace game
