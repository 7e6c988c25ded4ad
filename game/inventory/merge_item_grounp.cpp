/*
 * Finds a merge result by scanning the rules in order.
 */
#include "game/inventory/merge_item_grounp.h"

#include <string>

#include "engine/core/errors.h"

namespace game {

int MergeItemGrounp::MergeResult(int id1, int id2) const {
    for (const MergeItemData& rule : mergeItemDatas)
        if (ContainId(rule.idGrounp, id1, id2)) return rule.mergeId;
    return 0;
}

// For the rule {3, 5} and the ids 5, 3, index 0 does not match 5, index 1 does, and 1 - 1 = 0
// leads to the partner 3.
bool MergeItemGrounp::ContainId(const std::vector<int>& idGrounp, int id1, int id2) {
    for (size_t i = 0; i < idGrounp.size() && i < 2; ++i) {
        if (idGrounp[i] != id1) continue;
        if (idGrounp.size() < 2)
            throw engine::DataError("merge table: a rule lists only the id " + std::to_string(id1) +
                                    "; a rule needs two");
        if (idGrounp[1 - i] == id2) return true;
    }
    return false;
}

}  // namespace game
