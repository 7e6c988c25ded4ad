#pragma once

#include <memory>
#include <string>

#include "engine/resources/picture.h"
#include "game/base/table_reader.h"

namespace game {

// One entry of the item table.
struct ItemData {
    // The item id used everywhere else: 1 or more, as 0 stands for no item (a bare Item or
    // Prop) and the store's keys and the scenarios know no negative ids.
    static constexpr int kSmallestId = 1;
    int id = 0;
    // Authoring notes; no gameplay reads them.
    std::string itemName;
    std::string itemImageName;
    // Shown in the bar, the item-obtained popup and the item gallery; none when the table
    // names no picture or a missing one.
    std::shared_ptr<engine::Picture> sprite;

    static ItemData read(const TableReader& entry) {
        return {entry.integer("id", kSmallestId), entry.text("itemName"),
                entry.text("itemImageName"), entry.picture("sprite")};
    }
};

}  // namespace game
