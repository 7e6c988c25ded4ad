#pragma once

#include <vector>

#include "game/base/data_table_field.h"
#include "game/base/table_reader.h"
#include "game/inventory/merge_item_data.h"

namespace game {

// The merge table asset (data/Tables/MergeItemGrounp.json), held by the game-wide manager.
// Rules are tried in table order, so of two rules listing the same pair the earlier wins.
struct MergeItemGrounp {
    std::vector<MergeItemData> mergeItemDatas;

    // The result id of the first rule whose pair is {id1, id2} in either order; 0 when no rule
    // matches. A rule with fewer than two ids is a data error once a merge needs its missing id.
    int MergeResult(int id1, int id2) const;

    static MergeItemGrounp read(const TableReader& asset) {
        return {asset.list("mergeItemDatas", &MergeItemData::read)};
    }

private:
    // The pair test of one rule; ids past the second take no part.
    static bool ContainId(const std::vector<int>& idGrounp, int id1, int id2);
};

}  // namespace game

template <>
struct engine::FieldTraits<game::MergeItemGrounp> : game::DataTableField<game::MergeItemGrounp> {};
