/*
 * Checks how a merge table turns two item ids into the id of their product: rules are tried in
 * list order, a pair matches either way round, and 0 means that no rule applies. A rule with too
 * few ids does no harm until a lookup needs the id it lacks.
 */
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "game/inventory/merge_item_grounp.h"

namespace {

using game::MergeItemGrounp;

TEST(MergeResult, FirstRuleListingThePairInEitherOrderWins) {
    const MergeItemGrounp table{{
        {{101, 102}, 150},
        {{103, 104}, 151},
        {{102, 101}, 152},  // the same pair again: never reached
        {{101, 103}, 153},  // shares 101 with the first rule
        {{105, 105}, 154},
        {{106, 107, 108}, 155},  // the third id takes no part
    }};
    struct Case {
        int id1, id2, result;
    };
    // 101 with itself gives 0 because one listed id cannot serve for both items; 105 merges with
    // itself because its rule lists it twice.
    for (const Case c : {Case{101, 102, 150},
                         {102, 101, 150},
                         {103, 104, 151},
                         {104, 103, 151},
                         {101, 103, 153},
                         {103, 101, 153},
                         {105, 105, 154},
                         {106, 107, 155},
                         {107, 106, 155},
                         {101, 101, 0},
                         {105, 106, 0},
                         {106, 108, 0},
                         {108, 106, 0},
                         {999, 101, 0},
                         {0, 0, 0}}) {
        EXPECT_EQ(table.MergeResult(c.id1, c.id2), c.result) << c.id1 << " + " << c.id2;
    }
}

TEST(MergeResult, RuleWithOneIdIsDataErrorWhenAMergeNeedsTheMissingId) {
    const MergeItemGrounp table{{
        {{}, 170},
        {{110}, 160},
        {{111, 112}, 161},
    }};
    // 110 meets the only id of the second rule, so the lookup throws instead of going on to the
    // third.
    EXPECT_THROW(table.MergeResult(110, 112), engine::DataError);
    EXPECT_EQ(table.MergeResult(111, 112), 161) << "a merge of other ids passes the bad rule";
    EXPECT_EQ(table.MergeResult(0, 0), 0) << "an empty rule never matches";
}

}  // namespace
