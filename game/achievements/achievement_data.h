#pragma once

#include <memory>
#include <string>

#include "engine/resources/picture.h"
#include "game/base/table_reader.h"

namespace game {

// One ending of the achievement table.
struct AchievementData {
    int id = 0;
    // The ending's name exactly as the level scripts pass it to GameOver / GameCompelete; it is
    // also the store key that records the ending.
    std::string achievementName;
    int level = 0;                            // the chapter (1..24) the ending belongs to
    std::shared_ptr<engine::Picture> sprite;  // the ending's picture in the gallery
    std::string spriteName;                   // authoring note; no gameplay reads it

    static AchievementData read(const TableReader& entry) {
        return {entry.integer("id"), entry.requiredText("achievementName"), entry.integer("level"),
                entry.picture("sprite"), entry.text("spriteName")};
    }
};

}  // namespace game
