/*
 * Assigns pictures to table entries by comparing file names with ids, items first and then
 * achievements, and reports whether each list ended up complete. The assignments go into this
 * component's own tables. Only the first group of each table is looked at.
 */
#include "game/screens/test.h"

#include <algorithm>
#include <string>

#include "game/base/table_entries.h"

namespace game {
namespace {

// A picture's asset name: its file name without the extension.
std::string nameOf(const engine::Picture& picture) {
    return picture.path().stem().string();
}

// Logging comes first, so the missing entry is named before the caller gets false; an empty list
// passes.
template <class Entry>
bool everyEntryHasAPicture(const std::vector<Entry>& entries) {
    logFirstEntryWithoutPicture(entries);
    return std::all_of(entries.begin(), entries.end(),
                       [](const Entry& entry) { return entry.sprite != nullptr; });
}

}  // namespace

void Test::start() {
    // The achievements are checked only once every item has its picture.
    if (matchItemPictures()) matchAchievementPictures();
}

bool Test::matchItemPictures() {
    // An empty table counts as matched, so start still goes on to the achievements.
    if (itemGrounp.itemDataAll.empty()) return true;
    std::vector<ItemData>& items = itemGrounp.itemDataAll.front().itemGrounp;
    constexpr int kFirstItemId = 101;  // its picture may also carry its own id
    for (ItemData& item : items) {
        for (const auto& picture : item_sprites) {
            if (!picture) continue;
            const std::string name = nameOf(*picture);
            // Item 101 named 花束 accepts "101花束" here and "103花束" below; item 102 accepts only a
            // name starting with 104. There is no break, so the last match in item_sprites wins.
            if (item.id == kFirstItemId && name == std::to_string(item.id) + item.itemName)
                item.sprite = picture;
            else if (name == std::to_string(item.id + 2) + item.itemName)
                item.sprite = picture;
        }
    }
    return everyEntryHasAPicture(items);
}

bool Test::matchAchievementPictures() {
    if (achievementGrounp.achievement.empty()) return true;
    std::vector<AchievementData>& endings =
        achievementGrounp.achievement.front().achievementGrounps;
    // The id may stand anywhere in the file name, and here too a later match replaces an earlier
    // one.
    for (AchievementData& ending : endings)
        for (const auto& picture : achievement_sprites)
            if (picture && nameOf(*picture).find(std::to_string(ending.id)) != std::string::npos)
                ending.sprite = picture;
    return everyEntryHasAPicture(endings);
}

void Test::bind(engine::Binder<Test>& b) {
    b.field("itemGrounp", &Test::itemGrounp)
        .field("achievementGrounp", &Test::achievementGrounp)
        .field("item_sprites", &Test::item_sprites)
        .field("achievement_sprites", &Test::achievement_sprites);
}

}  // namespace game
