// A language file (data/Language/*.txt) as the game reads it: named by the language files asset,
// read from the data folder, and parsed into the interface texts of the stored language.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/language/language_data.h"
#include "game/language/localization_manager.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::useScratchDataRoot();
    // The input is the English file; the other four are empty.
    fuzz::writeDataFile("Tables/LanguageData.json",
                        R"({"textAssets": ["Language/CN", "Language/CT", "Language/EN",
                                           "Language/JP", "Language/KR"]})");
    for (const char* code : {"CN", "CT", "JP", "KR"})
        fuzz::writeDataFile(std::string("Language/") + code + ".txt", "");
    engine::Store::close();  // in memory: the player's store is never touched
    engine::Store::instance().setString("Language", "EN");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::clearCaptured();
    fuzz::writeDataFile("Language/EN.txt", fuzz::text(data, size));
    game::LocalizationManager texts;
    texts.languageData = game::LanguageData::load("Tables/LanguageData");
    texts.Init();
    // One entry a line, split at its first "=": no key holds "=", and nothing a line break.
    for (const auto& [key, value] : texts.dic)
        if (key.find_first_of("=\n") != std::string::npos ||
            value.find_first_of("=\n") != std::string::npos)
            __builtin_trap();
    return 0;
}
