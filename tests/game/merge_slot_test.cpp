/*
 * Plays merging through real drags: props are picked into the three-slot item bar, then dropped on
 * the merge slot, where the first item waits and the second is looked up with it in the rule
 * table. The tests read both the merge slot and the bar after the drags, since an item has to stay
 * in one of them until a merge or a scripted object uses it up.
 */
#include "game/inventory/merge_item_grid.h"

#include "engine/core/registry.h"
#include "game/core/game_manager.h"
#include "game/interaction/base_prop.h"
#include "game/inventory/item_manager.h"
#include "tests/game/item_bar_fixture.h"

namespace {

// Takes item 101 from whichever slot holds it.
class TakerScript : public game::BaseProp {
    ENGINE_COMPONENT(TakerScript, game::BaseProp)
public:
    void PlayAction() override { ConstainIdOnce(101, nullptr); }
};

class MergeSlotTest : public ItemBarTest {
protected:
    void SetUp() override {
        ItemBarTest::SetUp();
        // Registered before start(), because the level refers to this script by its name as text.
        engine::Registry::add<TakerScript>();
        // 101 + 102 gives 103; the second rule lists the same pair and never wins.
        game::GameManager::Instance->_MergeItemGrounp.mergeItemDatas = {
            {{101, 102}, 103}, {{102, 101}, 104}, {{150, 150}, 104}, {{152}, 104}};
        start();
    }

    // Five props for a bar of three slots, so each test picks its own contents. Slots fill from 0
    // in the order of picking, and the id 150 appears twice for the same-id rule.
    void start() {
        playLevel({prop("a", 101, "PICK", -300, 200), prop("b", 102, "PICK", 0, 200),
                   prop("c", 150, "PICK", 300, 200), prop("d", 150, "PICK", 300, 450),
                   prop("e", 152, "PICK", 0, 450), scripted("taker", "TakerScript", 0, -250)});
    }

    void merge(int slotIndex) { drop("Slot" + std::to_string(slotIndex), "MergeSlot"); }
};

TEST_F(MergeSlotTest, APairMergesWhicheverItemWaitsAndTheEarlierRuleWins) {
    for (const bool aFirst : {true, false}) {
        // A fresh level for each round, so that both begin with 101 in slot 0 and 102 in slot 1.
        start();
        pick("a");
        pick("b");
        merge(aFirst ? 0 : 1);
        EXPECT_EQ(mergeSlotId(), aFirst ? 101 : 102);
        EXPECT_EQ(slotIds(), (aFirst ? std::vector<int>{0, 102, 0} : std::vector<int>{101, 0, 0}));
        // The waiting and the dragged id change places between the rounds; both ways reach the
        // first rule and give 103, not the 104 of the second.
        merge(aFirst ? 1 : 0);
        EXPECT_EQ(mergeSlotId(), 0) << aFirst;
        EXPECT_EQ(slotIds(), (std::vector<int>{103, 0, 0})) << aFirst;
        EXPECT_TRUE(object("TipPanel").activeSelf()) << "the result comes with its popup";
        EXPECT_EQ(object("TipPanel/ItemImage").getComponent<engine::Image>()->picture,
                  game::ItemManager::Instance->GetSpItem(3))
            << "its picture from table position 103 - 100";
        EXPECT_EQ(store().getInt("Item103"), 1);
    }
}

TEST_F(MergeSlotTest, TwoOfTheSameItemMergeUnderASameIdRule) {
    pick("c");
    pick("d");
    merge(0);
    merge(1);
    EXPECT_EQ(slotIds(), (std::vector<int>{104, 0, 0}));
}

TEST_F(MergeSlotTest, AnUnlistedPairLeavesBothWhereTheyAre) {
    pick("a");
    pick("c");
    merge(1);
    // 101 meets the waiting 150 and no rule lists the two together, so a refused merge must lose
    // neither item.
    merge(0);
    EXPECT_EQ(mergeSlotId(), 150);
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 0, 0}));
}

TEST_F(MergeSlotTest, ARuleWithOneIdIsLoggedAndTakesNothing) {
    pick("e");
    pick("a");
    merge(0);
    // 152 waits and 101 arrives: the lookup passes three rules and stops at {152}, which has no
    // second id. The error must not leave the drag half finished.
    merge(1);
    EXPECT_TRUE(engine::Log::contains("a rule lists only the id 152"));
    EXPECT_EQ(mergeSlotId(), 152);
    EXPECT_EQ(slotIds(), (std::vector<int>{0, 101, 0}));
    EXPECT_EQ(controller().currentItemGrid.get(), nullptr) << "the drag still ends";
}

TEST_F(MergeSlotTest, MergeSlotItemGoesBackToTheBarUnlessItIsFull) {
    pick("a");
    merge(0);
    EXPECT_TRUE(object("ItemPack").activeSelf()) << "the merge slot's item keeps the bar up";
    drop("MergeSlot", "Slot2");
    EXPECT_EQ(mergeSlotId(), 0);
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 0, 0})) << "into the first free slot";
    EXPECT_FALSE(object("TipPanel").activeSelf()) << "no popup for an item coming back";

    merge(0);
    // These three picks fill the bar while 101 waits in the merge slot, so there is no free slot
    // for it to return to.
    pick("b");
    pick("c");
    pick("d");
    drop("MergeSlot", "Slot1");
    EXPECT_EQ(mergeSlotId(), 101) << "the bar is full";
    EXPECT_TRUE(object("ItemPack/Tip").activeSelf());
}

TEST_F(MergeSlotTest, DraggingTheEmptyMergeSlotOrItsItemOntoItselfChangesNothing) {
    pick("a");
    drop("MergeSlot", "Slot0");
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 0, 0}));
    EXPECT_EQ(mergeSlotId(), 0);

    pick("c");
    pick("d");
    merge(1);  // 150 waits; the rule [150, 150] must not merge it with itself
    const engine::Vec2 at = centre("MergeSlot");
    // Both short drags begin and end on the merge slot. If such a drop counted as a merge, 150
    // would pair with itself and give 104.
    driver->drag(at, {at.x, at.y - 40});
    driver->drag(at, {at.x - 30, at.y});
    EXPECT_EQ(mergeSlotId(), 150);
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 0, 150}));
}

TEST_F(MergeSlotTest, TheMergeSlotsItemServesAScriptedObjectAndTheBarHidesWhenAllIsGone) {
    pick("a");
    merge(0);
    drop("MergeSlot", "taker");
    EXPECT_EQ(mergeSlotId(), 0);
    EXPECT_FALSE(object("ItemPack").activeSelf());
}

}  // namespace
