// An authored table (data/Tables/*.json) as the game reads it: the input is written to the data
// folder and read by every table reader in turn (items, merge rules, endings, hints, chapter
// pictures, promoted games, the language files asset). Picture paths resolve against the
// repository's pictures.
#include <cstddef>
#include <cstdint>

#include "engine/log/log.h"
#include "game/achievements/achievement_all.h"
#include "game/hints/tip_data_all.h"
#include "game/inventory/data_table_field.h"
#include "game/inventory/item_data_all.h"
#include "game/inventory/merge_item_grounp.h"
#include "game/language/language_data.h"
#include "game/screens/game_url.h"
#include "game/screens/level_icon_grounp.h"
#include "tests/fuzz/fuzz_data_root.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::useScratchDataRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::clearCaptured();
    fuzz::writeDataFile("Tables/Fuzz.json", fuzz::text(data, size));
    constexpr const char* kPath = "Tables/Fuzz";
    game::loadTable<game::ItemDataAll>(kPath);
    game::loadTable<game::MergeItemGrounp>(kPath);
    game::loadTable<game::AchievementAll>(kPath);
    game::loadTable<game::TipDataAll>(kPath);
    game::loadTable<game::LevelIconGrounp>(kPath);
    game::loadTable<game::GameUrlGrounp>(kPath);
    game::LanguageData::load(kPath);
    return 0;
}
