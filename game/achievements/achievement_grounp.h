#pragma once

#include <vector>

#include "game/achievements/achievement_data.h"
#include "game/base/table_reader.h"

namespace game {

// The achievement table proper. The order of the entries is their position in the gallery
// (the first is position 1).
struct AchievementGrounp {
    std::vector<AchievementData> achievementGrounps;

    static AchievementGrounp read(const TableReader& group) {
        return {group.list("achievementGrounps", &AchievementData::read)};
    }
};

}  // namespace game
