#pragma once

#include <vector>

#include "engine/core/errors.h"
#include "game/base/data_table_field.h"
#include "game/base/table_reader.h"
#include "game/inventory/item_grounp.h"

namespace game {

// The item table asset (data/Tables/ItemDataAll.json): a list of tables of which only the first
// is used.
struct ItemDataAll {
    std::vector<ItemGrounp> itemDataAll;

    // The table in use; a data error when the asset holds none.
    const ItemGrounp& first() const {
        if (itemDataAll.empty()) throw engine::DataError("the item table asset holds no table");
        return itemDataAll.front();
    }

    static ItemDataAll read(const TableReader& asset) {
        return {asset.list("itemDataAll", &ItemGrounp::read)};
    }
};

}  // namespace game

template <>
struct engine::FieldTraits<game::ItemDataAll> : game::DataTableField<game::ItemDataAll> {};
