#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "engine/resources/picture.h"
#include "game/achievements/achievement_all.h"
#include "game/achievements/achievement_grounp.h"
#include "game/base/singleton1.h"

namespace game {

// The player's record of reached endings, rebuilt from the store: reaching an ending stores its
// name as a key. Answers which endings of the table were reached, which endings belong to each
// chapter (the stars of level selection), whether reached endings wait to be looked at (the red
// dot) and the paging of the gallery. Lives in the boot scene and persists; Init runs after
// registration and again on a language change.
class AchievementManager : public Singleton1<AchievementManager> {
    ENGINE_COMPONENT(AchievementManager, Singleton1<AchievementManager>)
public:
    static constexpr int kIconsPerPage = 12;  // gallery icons on one page

    // Scene data: the achievement table's data path.
    AchievementAll achievement;

    // Names of the table's endings reached, in gallery order.
    std::vector<std::string> haveAhieventment;
    int currentPage = 1;        // gallery page, from 1
    int maxPage = 0;            // gallery pages, set by Init
    int achievementNum = 0;     // endings reached
    int achievementNumAll = 0;  // endings in the table
    // Chapter (1..24) -> ids of its endings in table order; every chapter has a list.
    std::map<int, std::vector<int>> achievementCount;
    // Reached endings exist that the player has not acknowledged. Raised only by UpdateDta,
    // lowered only by ChangeHaveNew.
    bool isHaveNew = false;

    // Takes the first table into use (a data error when there is none) in chapter order, reads
    // the acknowledged count and the store, and builds the chapter lists.
    void Init();
    // Rebuilds haveAhieventment and achievementNum from the store; raises isHaveNew when the
    // count differs from the acknowledged one.
    void UpdateDta();
    void UpdateAchievementCount();
    // The player has seen the new endings: their count becomes the acknowledged one (stored as
    // "GetAchievementNum").
    void ChangeHaveNew();
    // Whether the ending is in the reached list. When it is not, the list is rebuilt for later
    // calls, so an ending stored since the last rebuild answers false once, then true.
    bool ContainsAchievement(const std::string& name);
    // The same for the ending with this table id (false for an id the table lacks).
    bool ContainsAchievement(int id);
    // Picture, name and chapter of the entry at 1-based gallery position `num` (positions
    // run chapter by chapter, see Init); any other position is a data error.
    std::shared_ptr<engine::Picture> GetSpAchievement(int num) const;
    std::string GetAchievementName(int num) const;
    int GetAchievementLevel(int num) const;
    // Name of the first entry with this id, or none.
    std::optional<std::string> GetAchievementName2(int id) const;

    static void bind(engine::Binder<AchievementManager>& b);

protected:
    void awake() override;

private:
    AchievementGrounp _AchievementGrounp;  // the table in use: the first of `achievement`
    int getAchievementNum = 0;             // achievementNum at the last acknowledgement
};

}  // namespace game
