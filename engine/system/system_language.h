#pragma once

#include <string_view>

namespace engine {

// The language the user's system is set to. Chinese is told apart by script, since a text is
// written for simplified or for traditional characters.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,  // "zh" with neither script nor region
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// Reads a POSIX locale ("zh_TW.UTF-8", "de_DE@euro") or a language tag ("zh-Hans", "en", "ja").
// "C" and "POSIX" are English: the untranslated messages of a system are English.
// Empty or unrecognised text is Unknown.
SystemLanguage parseSystemLanguage(std::string_view localeOrCode);

// The language of the environment, in gettext's order: the first entry of LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG. With none of them set the process runs in the "C" locale, so English.
SystemLanguage systemLanguageFromEnvironment();

}  // namespace engine
