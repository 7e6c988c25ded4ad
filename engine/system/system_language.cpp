/*
 * Turns a locale name or language code into a SystemLanguage, either from a given string or from
 * the process's environment variables. The environment lookup picks one string and passes it to
 * the parser, which cuts off the encoding and modifier, splits the rest into lower-case subtags
 * and looks the first one up in a table. Chinese takes a second table, since its later subtags
 * tell the script. No state is kept between calls.
 */
#include "engine/system/system_language.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

struct LanguageCode {
    std::string_view code;  // ISO 639-1, lower case
    SystemLanguage language;
};

// Codes must be lower case, as they are compared exactly with lowered subtags. Hebrew and
// Indonesian are also listed under their older codes, "iw" and "in". "zh" is absent because the
// parser handles it before searching here.
constexpr LanguageCode kLanguageCodes[] = {
    {"ar", SystemLanguage::Arabic},     {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},  {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Script and region subtags that decide which Chinese script a locale means.
constexpr LanguageCode kChineseVariants[] = {
    {"hans", SystemLanguage::ChineseSimplified},  {"cn", SystemLanguage::ChineseSimplified},
    {"sg", SystemLanguage::ChineseSimplified},    {"my", SystemLanguage::ChineseSimplified},
    {"hant", SystemLanguage::ChineseTraditional}, {"tw", SystemLanguage::ChineseTraditional},
    {"hk", SystemLanguage::ChineseTraditional},   {"mo", SystemLanguage::ChineseTraditional},
};

// "zh_Hant-TW" -> {"zh", "hant", "tw"}: POSIX uses '_', language tags use '-'.
std::vector<std::string> lowerCaseSubtags(std::string_view text) {
    // Starting with one empty subtag keeps back() and the caller's front() valid even for empty
    // text.
    std::vector<std::string> subtags(1);
    for (char c : text) {
        if (c == '_' || c == '-') {
            subtags.emplace_back();
        } else {
            // Lowers ASCII letters only, so the result does not depend on the C locale, as
            // tolower() would.
            subtags.back() += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        }
    }
    return subtags;
}

// The first subtag after "zh" that tells the script decides. A tag puts the script before the
// region ("zh-Hant-CN"), so a script outranks a region.
SystemLanguage chineseVariant(const std::vector<std::string>& subtags) {
    // The subtags must be the outer loop: with the table outside, "zh-Hant-CN" would match "cn"
    // first and give Simplified.
    for (size_t i = 1; i < subtags.size(); ++i)
        for (const LanguageCode& variant : kChineseVariants)
            if (subtags[i] == variant.code) return variant.language;
    // A bare "zh", or one with only unlisted subtags, leaves the script open.
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage parseSystemLanguage(std::string_view localeOrCode) {
    // The encoding (".UTF-8") and modifier ("@euro") of a POSIX locale say nothing of language.
    std::string_view name = localeOrCode.substr(0, localeOrCode.find_first_of(".@"));
    std::vector<std::string> subtags = lowerCaseSubtags(name);
    const std::string& language = subtags.front();
    if (language == "c" || language == "posix") return SystemLanguage::English;
    if (language == "zh") return chineseVariant(subtags);
    for (const LanguageCode& entry : kLanguageCodes)
        if (language == entry.code) return entry.language;
    // Empty text also ends here, its one subtag being empty.
    return SystemLanguage::Unknown;
}

SystemLanguage systemLanguageFromEnvironment() {
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view entries = list;
        // LANGUAGE is a priority list such as "de:fr"; only its first entry counts, even when that
        // parses to Unknown.
        std::string_view first = entries.substr(0, entries.find(':'));
        if (!first.empty()) return parseSystemLanguage(first);
    }
    // POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty variable
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return parseSystemLanguage(value);
    }
    return parseSystemLanguage("C");
}

}  // namespace engine
