#pragma once

#include <vector>

#include "game/base/table_reader.h"

namespace game {

// One merge rule: the two ingredient ids, in either order, give the item `mergeId`.
struct MergeItemData {
    std::vector<int> idGrounp;  // exactly two ids; a rule with fewer is bad data
    int mergeId = 0;

    static MergeItemData read(const TableReader& rule) {
        return {rule.integers("idGrounp"), rule.integer("mergeId")};
    }
};

}  // namespace game
