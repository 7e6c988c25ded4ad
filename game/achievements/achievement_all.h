#pragma once

#include <vector>

#include "engine/core/errors.h"
#include "game/achievements/achievement_grounp.h"
#include "game/base/data_table_field.h"
#include "game/base/table_reader.h"

namespace game {

// The achievement table asset (data/Tables/AchievementAll.json): a list of tables of which only
// the first is used.
struct AchievementAll {
    std::vector<AchievementGrounp> achievement;

    // The table in use; a data error when the asset holds none.
    const AchievementGrounp& first() const {
        if (achievement.empty())
            throw engine::DataError("the achievement table asset holds no table");
        return achievement.front();
    }

    static AchievementAll read(const TableReader& asset) {
        return {asset.list("achievement", &AchievementGrounp::read)};
    }
};

}  // namespace game

template <>
struct engine::FieldTraits<game::AchievementAll> : game::DataTableField<game::AchievementAll> {};
