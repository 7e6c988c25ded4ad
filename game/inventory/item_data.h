#pragma once

#include <memory>
#include <string>

#include "engine/resources/picture.h"
#include "game/base/table_reader.h"

namespace game {

// One entry of the item table.
struct ItemData {
    int id = 0;  // the item id used everywhere else
    // Authoring notes; no gameplay reads them.
    std::string itemName;
    std::string itemImageName;
    // Shown in the bar, the item-obtained popup and the item gallery; none when the table
    // names no picture or a missing one.
    std::shared_ptr<engine::Picture> sprite;

    static ItemData read(const TableReader& entry) {
        return {entry.integer("id"), entry.text("itemName"), entry.text("itemImageName"),
                entry.picture("sprite")};
    }
};

}  // namespace game
