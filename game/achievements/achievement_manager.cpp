/*
 * Keeps the gallery's sorted copy of the achievement table and works out from the store which
 * endings the player has reached. Init loads and sorts the table, then UpdateDta and
 * UpdateAchievementCount derive the reached names and the ids per chapter from it. An ending
 * counts as reached when the store has a key equal to its name, so renaming an entry loses its
 * record.
 */
#include "game/achievements/achievement_manager.h"

#include <algorithm>

#include "engine/store/store.h"
#include "game/base/constant.h"
#include "game/base/table_entries.h"

namespace game {

void AchievementManager::awake() {
    Singleton1::awake();
    Init();
}

void AchievementManager::Init() {
    _AchievementGrounp = {};  // stays without a table when first() finds none
    _AchievementGrounp = achievement.first();
    // The gallery lists the endings chapter by chapter, each chapter's in table order (ids
    // tell nothing of the order: new entries take chapter x 100 + k).
    std::stable_sort(
        _AchievementGrounp.achievementGrounps.begin(), _AchievementGrounp.achievementGrounps.end(),
        [](const AchievementData& a, const AchievementData& b) { return a.level < b.level; });
    currentPage = 1;
    logFirstEntryWithoutPicture(_AchievementGrounp.achievementGrounps);
    // Must be read before UpdateDta runs, which compares it with the fresh count.
    getAchievementNum = engine::Store::instance().getInt(Constant::getAchievementNum, 0);
    const int entries = int(_AchievementGrounp.achievementGrounps.size());
    // One page more than the item gallery's count when the entries fill whole pages: 12
    // entries give 2 pages, the second one empty.
    maxPage = entries / kIconsPerPage + 1;
    achievementNumAll = entries;
    UpdateDta();
    UpdateAchievementCount();
}

void AchievementManager::UpdateDta() {
    haveAhieventment.clear();
    achievementNum = 0;
    engine::Store& store = engine::Store::instance();
    for (const AchievementData& entry : _AchievementGrounp.achievementGrounps) {
        if (store.hasKey(entry.achievementName)) {
            haveAhieventment.push_back(entry.achievementName);
            ++achievementNum;
        }
    }
    // With 3 acknowledged and 4 now found, the flag goes up. It is never lowered here, so it lasts
    // until ChangeHaveNew.
    if (getAchievementNum != achievementNum && !isHaveNew) isHaveNew = true;
}

void AchievementManager::UpdateAchievementCount() {
    achievementCount.clear();
    for (int level = 1; level <= Constant::MaxLevel; ++level) {
        // Indexing creates the list, so a chapter without endings still gets an empty one.
        std::vector<int>& ids = achievementCount[level];
        for (const AchievementData& entry : _AchievementGrounp.achievementGrounps)
            if (entry.level == level) ids.push_back(entry.id);
    }
}

void AchievementManager::ChangeHaveNew() {
    // Saving the present count makes the next UpdateDta find no difference until another ending is
    // recorded.
    getAchievementNum = achievementNum;
    engine::Store::instance().setInt(Constant::getAchievementNum, getAchievementNum);
    isHaveNew = false;
}

bool AchievementManager::ContainsAchievement(const std::string& name) {
    // Answers from the cached names. A miss rereads the store, so an ending recorded since the
    // last refresh is found from the next call on.
    if (std::find(haveAhieventment.begin(), haveAhieventment.end(), name) != haveAhieventment.end())
        return true;
    UpdateDta();
    return false;
}

bool AchievementManager::ContainsAchievement(int id) {
    const std::optional<std::string> name = GetAchievementName2(id);
    if (name) return ContainsAchievement(*name);
    UpdateDta();
    return false;
}

// num is a place in the sorted list, not an id: sorting by chapter can move an entry away from its
// place in the asset.
std::shared_ptr<engine::Picture> AchievementManager::GetSpAchievement(int num) const {
    return entryAtPosition(_AchievementGrounp.achievementGrounps, num, "the achievement table")
        .sprite;
}

int AchievementManager::GetAchievementLevel(int num) const {
    return entryAtPosition(_AchievementGrounp.achievementGrounps, num, "the achievement table")
        .level;
}

std::string AchievementManager::GetAchievementName(int num) const {
    return entryAtPosition(_AchievementGrounp.achievementGrounps, num, "the achievement table")
        .achievementName;
}

// Searches by id, whatever the order; an unknown id gives nullopt, and of duplicates the first in
// gallery order wins.
std::optional<std::string> AchievementManager::GetAchievementName2(int id) const {
    for (const AchievementData& entry : _AchievementGrounp.achievementGrounps)
        if (entry.id == id) return entry.achievementName;
    return std::nullopt;
}

void AchievementManager::bind(engine::Binder<AchievementManager>& b) {
    // The lists, counts and pages are not bound, since Init rebuilds them from this asset and the
    // store.
    b.field("achievement", &AchievementManager::achievement)
        .method("Init", &AchievementManager::Init)
        .method("UpdateDta", &AchievementManager::UpdateDta)
        .method("UpdateAchievementCount", &AchievementManager::UpdateAchievementCount)
        .method("ChangeHaveNew", &AchievementManager::ChangeHaveNew);
}

}  // namespace game
