/*
 * Checks how the item manager combines a table of items with the stored "Item<id>" keys to tell
 * which items the player has obtained, and how it pages and addresses the table. A test sets the
 * table first and then calls Init(), which counts the entries and resets the page; later lookups
 * read the store again. The last two tests instead put the manager into a world, where joining it
 * registers the instance and runs the same initialisation.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/core/world.h"
#include "game/inventory/item_manager.h"
#include "tests/game/table_fixture.h"

namespace {

using engine::Log;
using game::ItemDataAll;
using game::ItemManager;

// An item table with these ids, in this order, all without pictures.
ItemDataAll tableOf(const std::vector<int>& ids) {
    // All the ids go into one group, the first of the table, which is the one the tests reach into
    // later to set pictures.
    game::ItemGrounp group;
    for (int id : ids) group.itemGrounp.push_back({id, "", "", nullptr});
    return {{group}};
}

// A count of 0 gives an empty list, which the paging test uses for a table that has a group but no
// entries.
std::vector<int> idsFrom(int first, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(first + i);
    return ids;
}

class ItemManagerTest : public TableTest {
protected:
    // Writes to the store alone and does not tell the manager, so whatever it knows afterwards it
    // has read for itself.
    void obtain(int id) { store().setInt("Item" + std::to_string(id), 1); }
    ItemManager manager;
};

TEST_F(ItemManagerTest, FreshInstallHasObtainedNothing) {
    manager.itemDataAll = tableOf({101, 102, 103});
    manager.Init();
    EXPECT_TRUE(manager.haveItem.empty());
    EXPECT_EQ(manager.itemNum, 0);
    EXPECT_EQ(manager.itemNumAll, 3);
    for (int id : {101, 102, 103, 0, 999}) EXPECT_FALSE(manager.ContainsItem(id)) << id;
}

TEST_F(ItemManagerTest, ObtainedKeysCountInTableOrderAndAreSeenAtOnce) {
    manager.itemDataAll = tableOf({101, 102, 103});
    manager.Init();
    obtain(103);
    obtain(101);
    obtain(555);  // obtained in play but not in the table

    // This lookup must come before the two checks below: the keys were stored after Init(), and it
    // is the lookup that refreshes haveItem and itemNum. They were stored as 103, 101 but are
    // listed in table order, and 555 is left out.
    EXPECT_TRUE(manager.ContainsItem(103)) << "no UpdateDta needed after the key is stored";
    EXPECT_EQ(manager.haveItem, (std::vector<int>{101, 103}));
    EXPECT_EQ(manager.itemNum, 2);
    EXPECT_FALSE(manager.ContainsItem(555));
    EXPECT_FALSE(manager.ContainsItem(102));
}

TEST_F(ItemManagerTest, GalleryHasPagesOfTwelve) {
    struct Case {
        int entries;
        int pages;
    };
    // The page count is entries / 12 rounded up, but at least 1: 12 entries fit one page, 13 need
    // two, 25 need three, and an empty table still has one.
    for (const Case c : {Case{0, 1}, {1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}}) {
        manager.itemDataAll = tableOf(idsFrom(101, c.entries));
        // A page left over from before, so that the 1 expected below can come from Init() alone.
        manager.currentPage = 3;
        manager.Init();
        EXPECT_EQ(manager.maxPage, c.pages) << c.entries << " entries";
        EXPECT_EQ(manager.itemNumAll, c.entries);
        EXPECT_EQ(manager.currentPage, 1);
    }
}

TEST_F(ItemManagerTest, PositionsCountFromOneAndOthersAreDataErrors) {
    manager.itemDataAll = tableOf({101, 102, 103});
    auto picture = engine::Resources::picture("Image/Items/item_103");
    ASSERT_TRUE(picture);
    // Index 2 here is position 3 for the manager, whose positions start at 1.
    manager.itemDataAll.itemDataAll[0].itemGrounp[2].sprite = picture;
    manager.Init();

    EXPECT_EQ(manager.GetItemId(1), 101);
    EXPECT_EQ(manager.GetItemId(3), 103);
    EXPECT_EQ(manager.GetSpItem(3), picture);
    EXPECT_EQ(manager.GetSpItem(1), nullptr);
    // With three entries the valid positions are 1 to 3, so 0 and 4 are the nearest ones outside.
    for (int position : {0, 4, -1}) {
        EXPECT_THROW(manager.GetItemId(position), engine::DataError) << position;
        EXPECT_THROW(manager.GetSpItem(position), engine::DataError) << position;
    }
}

TEST_F(ItemManagerTest, FirstEntryWithoutPictureIsLogged) {
    manager.itemDataAll = tableOf({101, 102, 103});
    manager.itemDataAll.itemDataAll[0].itemGrounp[0].sprite =
        engine::Resources::picture("Image/Items/item_101");
    manager.Init();
    // Item 101 has a picture, so 102 is the first without one. 103 lacks one too but is not
    // reported.
    EXPECT_TRUE(Log::contains("图片为空,id为102"));
    EXPECT_FALSE(Log::contains("图片为空,id为103")) << "only the first is named";
}

TEST_F(ItemManagerTest, AssetWithoutTableIsDataErrorAndLeavesNoTable) {
    manager.itemDataAll = tableOf({101});
    manager.Init();
    obtain(101);
    ASSERT_TRUE(manager.ContainsItem(101));

    // The key for 101 stays in the store, so the false below comes from the missing table. Init()
    // has to drop what it knew of the old table even though it throws.
    manager.itemDataAll = {};
    EXPECT_THROW(manager.Init(), engine::DataError);
    EXPECT_FALSE(manager.ContainsItem(101)) << "without a table nothing is counted";
    EXPECT_THROW(manager.GetItemId(1), engine::DataError);
    EXPECT_THROW(manager.GetSpItem(1), engine::DataError);
}

TEST_F(ItemManagerTest, RegistersThenInitialises) {
    engine::World world;
    obtain(102);
    auto object = std::make_unique<engine::GameObject>("ItemManager");
    auto* created = object->addComponent<ItemManager>();
    // The table must be set before the object joins the world, because joining is what initialises
    // the manager; no step is run here. The pointer stays good after the move, which hands over
    // ownership and leaves the object where it is.
    created->itemDataAll = tableOf({101, 102});
    world.addRoot(std::move(object));

    EXPECT_EQ(ItemManager::Instance.get(), created);
    EXPECT_TRUE(Log::contains("ItemManager Awake Completed!"));
    EXPECT_EQ(created->itemNumAll, 2);
    EXPECT_EQ(created->haveItem, (std::vector<int>{102}));
}

TEST_F(ItemManagerTest, MissingTableIsLoggedAndTheManagerStillRegisters) {
    engine::World world;
    auto object = std::make_unique<engine::GameObject>("ItemManager");
    auto* created = object->addComponent<ItemManager>();
    // The table was never set. The same lack that makes a direct Init() throw is logged here
    // instead, so the world goes on stepping and lookups answer false.
    world.addRoot(std::move(object));
    world.step(1 / 60.f);

    EXPECT_EQ(ItemManager::Instance.get(), created);
    EXPECT_TRUE(Log::contains("the item table asset holds no table"));
    EXPECT_FALSE(created->ContainsItem(101));
}

}  // namespace
