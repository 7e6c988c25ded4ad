#pragma once

#include <vector>

#include "game/base/table_reader.h"
#include "game/inventory/item_data.h"

namespace game {

// The item table proper. The order of the entries is their position (the first is position
// 1): the gallery pages through positions, and a merged item's picture is found at position
// id - 100, so the entries are kept in id order from 101 without gaps.
struct ItemGrounp {
    std::vector<ItemData> itemGrounp;

    static ItemGrounp read(const TableReader& group) {
        return {group.list("itemGrounp", &ItemData::read)};
    }
};

}  // namespace game
