#pragma once

#include <memory>
#include <string>

#include "engine/resources/picture.h"
#include "game/base/table_reader.h"

namespace game {

// One level's hint and walkthrough in one language.
struct TipData {
    int id = 0;
    int Level = 0;                  // the level number, 1..25
    std::string tip;                // the short hint
    std::string strategy;           // the full walkthrough
    std::string strategyImageName;  // note for authors
    std::shared_ptr<engine::Picture> sprite;

    static TipData read(const TableReader& entry) {
        return {entry.integer("id"),
                entry.integer("Level"),
                entry.requiredText("tip"),
                entry.requiredText("strategy"),
                entry.text("strategyImageName"),
                entry.picture("sprite")};
    }
};

}  // namespace game
