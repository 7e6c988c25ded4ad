/*
 * Loads the game's data tables and checks what the code using them counts on: unique ids,
 * pictures, merge results at the right position and endings whose names collide with no other
 * stored key. Further tests feed broken tables to the loader and start the managers from scene
 * data. A table that fails to load comes back empty with the fault in the log, so the tests look
 * at the log as well as the result. Log, resource root, store and component registry are shared
 * state that the tests prepare before the call that depends on them.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/scene/scene_file.h"
#include "game/achievements/achievement_all.h"
#include "game/achievements/achievement_manager.h"
#include "game/base/constant.h"
#include "game/inventory/item_data_all.h"
#include "game/inventory/item_manager.h"
#include "game/inventory/merge_item_grounp.h"
#include "tests/game/table_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using game::loadTable;

class DataTablesTest : public TableTest {};

TEST_F(DataTablesTest, ItemTableHasUniqueIdsWithPictures) {
    const auto items = loadTable<game::ItemDataAll>("Tables/ItemDataAll");
    // The streamed part is evaluated when the assertion fails, so back() is not called while the
    // log is empty and the count is 0.
    ASSERT_EQ(Log::errorCount(), 0u) << Log::captured().back();
    ASSERT_FALSE(items.itemDataAll.empty());
    const auto& entries = items.first().itemGrounp;
    ASSERT_FALSE(entries.empty());
    std::set<int> ids;
    for (const auto& entry : entries) {
        // insert reports false in second when the id is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(ids.insert(entry.id).second) << "id " << entry.id << " twice";
        EXPECT_TRUE(entry.sprite) << "id " << entry.id << " has no picture";
    }
}

TEST_F(DataTablesTest, EveryMergeRuleTakesTwoKnownItemsAndGivesOneAtPositionIdMinus100) {
    // Copied by value: the loaded table is a temporary that ends with this statement, so a
    // reference into it would dangle.
    const auto items = loadTable<game::ItemDataAll>("Tables/ItemDataAll").first().itemGrounp;
    const auto merges = loadTable<game::MergeItemGrounp>("Tables/MergeItemGrounp");
    ASSERT_EQ(Log::errorCount(), 0u) << Log::captured().back();
    const auto isItem = [&](int id) {
        for (const auto& entry : items)
            if (entry.id == id) return true;
        return false;
    };
    for (const auto& rule : merges.mergeItemDatas) {
        ASSERT_EQ(rule.idGrounp.size(), 2u) << "rule giving " << rule.mergeId;
        for (int id : rule.idGrounp) EXPECT_TRUE(isItem(id)) << "ingredient " << id;
        // Positions count from 1: result 105 gives position 5, so items[4] must carry id 105. The
        // range is asserted rather than expected because the lookup after it indexes the list; a
        // result of 100 would give position 0 and an index before the first element.
        const int position = rule.mergeId - 100;
        ASSERT_TRUE(position >= 1 && position <= int(items.size())) << "result " << rule.mergeId;
        EXPECT_EQ(items[position - 1].id, rule.mergeId) << "picture of the result comes from here";
    }
}

TEST_F(DataTablesTest, EveryEndingBelongsToAChapterUnderAKeyOfItsOwn) {
    const auto endings =
        loadTable<game::AchievementAll>("Tables/AchievementAll").first().achievementGrounps;
    ASSERT_EQ(Log::errorCount(), 0u) << Log::captured().back();
    ASSERT_FALSE(endings.empty());
    using C = game::Constant;
    // An ending is stored under its own name, in the same store as these keys, so an ending named
    // like one of them would share its value.
    const std::set<std::string> fixedKeys{
        C::First,  C::getAchievementNum, C::OpenPanel, C::currentLevel, C::Bgm,
        C::Effect, C::Language,          C::Tutorial,  C::StartAni,     C::currentMaxLevel};
    // Matches a prefix followed by digits alone: Item101 does, Item and Item1a do not. The size
    // check is needed because find_first_not_of also returns npos when nothing follows the prefix.
    const auto looksLikeRunTimeKey = [](const std::string& name) {
        for (const std::string prefix : {"Item", C::Complete})
            if (name.rfind(prefix, 0) == 0 && name.size() > prefix.size() &&
                name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
                return true;
        return false;
    };
    std::set<int> ids;
    std::set<std::string> names;
    for (const auto& ending : endings) {
        EXPECT_TRUE(ids.insert(ending.id).second) << "id " << ending.id << " twice";
        EXPECT_FALSE(ending.achievementName.empty()) << "id " << ending.id;
        EXPECT_TRUE(names.insert(ending.achievementName).second) << ending.achievementName;
        EXPECT_FALSE(fixedKeys.count(ending.achievementName)) << ending.achievementName;
        EXPECT_FALSE(looksLikeRunTimeKey(ending.achievementName)) << ending.achievementName;
        // The level is the ending's chapter, counted from 1 up to and including MaxLevel.
        EXPECT_GE(ending.level, 1) << ending.achievementName;
        EXPECT_LE(ending.level, C::MaxLevel) << ending.achievementName;
        EXPECT_TRUE(ending.sprite) << ending.achievementName << " has no picture";
    }
}

TEST_F(DataTablesTest, MalformedTableIsLoggedWithThePlaceOfTheFaultAndReadsEmpty) {
    // The root moves to a scratch folder, so the broken tables are written outside the game's own
    // data.
    const fs::path root = fs::temp_directory_path() / "lovedrops_table_test";
    fs::create_directories(root / "Tables");
    engine::Resources::setRoot(root);
    struct Case {
        const char* json;
        const char* logged;
    };
    // The expected text gives the path to the faulty value, with list positions counted from 0.
    // One bad entry empties the whole table: in the first case entry 0 is valid and is dropped
    // too. The id 4294967397 is 2^32 + 101; cut to 32 bits it would pass as the valid id 101, so
    // it has to be refused.
    const Case cases[] = {
        {R"({"itemDataAll": [{"itemGrounp": [{"id": 101, "sprite": null}, {"sprite": null}]}]})",
         "itemDataAll[0].itemGrounp[1].id: missing"},
        {R"({"itemDataAll": [{"itemGrounp": [{"id": "101", "sprite": null}]}]})",
         "itemDataAll[0].itemGrounp[0].id: expected an integer"},
        {R"({"itemDataAll": [{"itemGrounp": [{"id": 4294967397, "sprite": null}]}]})",
         "itemDataAll[0].itemGrounp[0].id: expected an integer"},
        {R"({"itemDataAll": [{"itemGrounp": [{"id": 101, "sprite": null}, {"id": -5}]}]})",
         "itemDataAll[0].itemGrounp[1].id: -5 is below 1"},
        {R"({"itemDataAll": [{"itemGrounp": [{"id": 0, "sprite": null}]}]})",
         "itemDataAll[0].itemGrounp[0].id: 0 is below 1"},
        {R"({"itemDataAll": [{"itemGrounp": [{"id": 101, "sprite": 7}]}]})",
         "itemDataAll[0].itemGrounp[0].sprite: expected a picture's data path or null"},
        {R"({"itemDataAll": {"itemGrounp": []}})", "itemDataAll: expected a list"},
        {R"({"itemDataAll": [[]]})", "itemDataAll[0]: expected an object"},
        {R"([])", "the table: expected an object"},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // loadTable opens it; trunc drops the previous case's text.
        std::ofstream(root / "Tables/Bad.json", std::ios::trunc) << c.json;
        // Without this, a message left by an earlier case could satisfy the search below.
        Log::clearCaptured();
        const auto table = loadTable<game::ItemDataAll>("Tables/Bad");
        EXPECT_TRUE(table.itemDataAll.empty()) << c.json;
        EXPECT_TRUE(Log::contains(std::string("Tables/Bad: ") + c.logged))
            << c.json << "\nlogged: " << (Log::captured().empty() ? "" : Log::captured().back());
    }

    Log::clearCaptured();
    // An absent file gives the same empty table as a malformed one, so the log is what tells a
    // caller that something failed.
    EXPECT_TRUE(loadTable<game::ItemDataAll>("Tables/Absent").itemDataAll.empty());
    EXPECT_EQ(Log::errorCount(), 1u) << "a missing file is logged";
    fs::remove_all(root);
}

TEST_F(DataTablesTest, BootSceneManagersReadTheirTablesFromSceneData) {
    // Registered before the scene text is loaded, since its "type" names have to be turned into
    // these components.
    engine::Registry::add<game::ItemManager>();
    engine::Registry::add<game::AchievementManager>();
    // Progress is stored before the managers exist, because they take it up while they start.
    store().setInt("Item101", 1);
    store().setInt("拍照", 1);
    auto scene = engine::SceneFile::loadString(R"({"objects": [{"name": "Managers", "components": [
            {"type": "ItemManager", "_IsPersistent": true, "itemDataAll": "Tables/ItemDataAll"},
            {"type": "AchievementManager", "_IsPersistent": true,
             "achievement": "Tables/AchievementAll"}]}]})",
                                               "Init.json");
    ASSERT_TRUE(scene.ok()) << scene.errors.front();
    engine::World world;
    // No frame is run afterwards: adding the root is enough for the managers to set Instance and
    // load their tables. The world owns the object from here on, and the pointer is borrowed from
    // it.
    engine::GameObject* managers = world.addRoot(std::move(scene.roots.front()));

    auto* items = managers->getComponent<game::ItemManager>();
    auto* endings = managers->getComponent<game::AchievementManager>();
    EXPECT_EQ(game::ItemManager::Instance.get(), items);
    EXPECT_EQ(game::AchievementManager::Instance.get(), endings);
    EXPECT_GT(items->itemNumAll, 0);
    // The stored key Item101 comes back as the bare id 101, whereas an ending is listed under its
    // full key.
    EXPECT_EQ(items->haveItem, (std::vector<int>{101}));
    EXPECT_GT(endings->achievementNumAll, 0);
    EXPECT_EQ(endings->haveAhieventment, (std::vector<std::string>{"拍照"}));
    EXPECT_EQ(Log::errorCount(), 0u);
}

}  // namespace
