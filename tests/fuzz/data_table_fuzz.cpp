// An authored table (data/Tables/*.json) as the game reads it: the input is written to the data
// folder, read once, and handed to every table reader in turn (items, merge rules, endings,
// hints, chapter pictures, promoted games); the language files asset reads it on its own.
// Picture paths resolve against the repository's pictures.
#include <cstddef>
#include <cstdint>

#include "engine/core/errors.h"
#include "engine/log/log.h"
#include "game/achievements/achievement_all.h"
#include "game/base/data_table_field.h"
#include "game/core/level_icon_grounp.h"
#include "game/hints/tip_data_all.h"
#include "game/inventory/item_data_all.h"
#include "game/inventory/merge_item_grounp.h"
#include "game/language/language_data.h"
#include "game/screens/game_url.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Reads `asset` as a `Table`; a data fault ends this read only, as it ends the one read of a
// file in the game.
template <class Table>
void readAs(const game::TableReader& asset) {
    try {
        Table::read(asset);
    } catch (const engine::DataError&) {
    }
}

template <class... Tables>
void readAsEach(const game::TableReader& asset) {
    (readAs<Tables>(asset), ...);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::useScratchDataRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::clearCaptured();
    fuzz::writeDataFile("Tables/Fuzz.json", fuzz::text(data, size));
    constexpr const char* kPath = "Tables/Fuzz";
    game::readTableFile(kPath,
                        readAsEach<game::ItemDataAll, game::MergeItemGrounp, game::AchievementAll,
                                   game::TipDataAll, game::LevelIconGrounp, game::GameUrlGrounp>);
    game::LanguageData::load(kPath);
    return 0;
}
