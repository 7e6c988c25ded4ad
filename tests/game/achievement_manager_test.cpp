/*
 * Checks how reached endings, stored as the number 1 under each ending's own name, turn into
 * lists, counts, gallery positions and a "new" flag. Each test fills the manager's table by hand,
 * calls Init, then writes to the store behind the manager's back and asks again. The manager
 * answers from a list it built earlier, so a store write shows up after a rebuild and not at once.
 * The table has to be in place before Init, which throws without one.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "game/achievements/achievement_manager.h"
#include "tests/game/table_fixture.h"

namespace {

using engine::Log;
using game::AchievementAll;
using game::AchievementData;
using game::AchievementManager;

// Five endings over chapters 1, 2 and 22, not in chapter order (as entries added later for a
// chapter come after the others); no pictures.
AchievementAll fiveEndings() {
    // The four braces open the asset, its list of groups, the single group and that group's list
    // of endings. Each entry is id, name, chapter, picture and a text left empty. Ids 12 and 14
    // share chapter 2 with 13 between them, so table order and chapter order differ.
    return {{{{
        {11, "雨中浪漫", 1, nullptr, ""},
        {12, "超强双马尾玩游戏", 2, nullptr, ""},
        {13, "拍照", 22, nullptr, ""},
        {14, "超强双马尾错误手柄", 2, nullptr, ""},
        {15, "舔狗", 22, nullptr, ""},
    }}}};
}

// Ids run from 1 to count, all in chapter 1. A count of 0 still gives one group with an empty
// list, which Init accepts, unlike an asset with no group at all.
AchievementAll endingsCount(int count) {
    game::AchievementGrounp group;
    for (int i = 1; i <= count; ++i)
        group.achievementGrounps.push_back({i, "ending" + std::to_string(i), 1, nullptr, ""});
    return {{group}};
}

class AchievementManagerTest : public TableTest {
protected:
    // Writes to the store without telling the manager, as a level does when it ends.
    void reach(const std::string& name) { store().setInt(name, 1); }
    void init() {
        manager.achievement = fiveEndings();
        manager.Init();
    }
    AchievementManager manager;
};

TEST_F(AchievementManagerTest, FreshInstallListsEveryChaptersEndings) {
    init();
    EXPECT_TRUE(manager.haveAhieventment.empty());
    EXPECT_EQ(manager.achievementNum, 0);
    EXPECT_EQ(manager.achievementNumAll, 5);
    EXPECT_FALSE(manager.isHaveNew);

    // Size 24 with 1 as the smallest and 24 as the largest key means that every chapter from 1 to
    // 24 has an entry, even one without endings.
    ASSERT_EQ(manager.achievementCount.size(), 24u);
    EXPECT_EQ(manager.achievementCount.begin()->first, 1);
    EXPECT_EQ(manager.achievementCount.rbegin()->first, 24);
    const std::map<int, std::vector<int>> expected{{1, {11}}, {2, {12, 14}}, {22, {13, 15}}};
    for (const auto& [chapter, ids] : manager.achievementCount) {
        const auto found = expected.find(chapter);
        // A chapter missing from the expected map must be present with an empty list.
        EXPECT_EQ(ids, found == expected.end() ? std::vector<int>{} : found->second)
            << "chapter " << chapter;
    }
}

TEST_F(AchievementManagerTest, ReachedEndingsCountPerChapterFromTheStore) {
    reach("超强双马尾错误手柄");
    reach("拍照");
    reach("舔狗");
    reach("不在表里的结局");  // stored by a level, but not in the table
    init();

    // The ids come out as 14, 13, 15: chapter 2 before chapter 22. Table order would put 13 first.
    EXPECT_EQ(manager.haveAhieventment,
              (std::vector<std::string>{"超强双马尾错误手柄", "拍照", "舔狗"}));
    EXPECT_EQ(manager.achievementNum, 3);
    std::map<int, int> reachedPerChapter;
    // Each true answer adds 1 to its chapter. Chapter 2 lists 12 and 14 and only 14 is stored, so
    // it ends at 1.
    for (const auto& [chapter, ids] : manager.achievementCount)
        for (int id : ids) reachedPerChapter[chapter] += manager.ContainsAchievement(id);
    EXPECT_EQ(reachedPerChapter[1], 0);
    EXPECT_EQ(reachedPerChapter[2], 1);
    EXPECT_EQ(reachedPerChapter[22], 2);
    EXPECT_FALSE(manager.ContainsAchievement("不在表里的结局"));
}

TEST_F(AchievementManagerTest, EndingStoredSinceTheLastRebuildAnswersFalseOnce) {
    init();
    reach("拍照");
    EXPECT_FALSE(manager.ContainsAchievement("拍照")) << "this call rebuilds the list";
    EXPECT_TRUE(manager.ContainsAchievement("拍照"));

    reach("舔狗");
    // Id 15 is the ending just stored; asking by id goes through the same miss, rebuild and later
    // hit as asking by name.
    EXPECT_FALSE(manager.ContainsAchievement(15));
    EXPECT_TRUE(manager.ContainsAchievement(15));

    EXPECT_FALSE(manager.ContainsAchievement(99)) << "an id the table lacks";
    EXPECT_FALSE(manager.ContainsAchievement(99));
}

TEST_F(AchievementManagerTest, NewEndingsWaitUntilAcknowledged) {
    init();
    reach("拍照");
    EXPECT_FALSE(manager.isHaveNew) << "only UpdateDta raises it";
    manager.UpdateDta();
    EXPECT_TRUE(manager.isHaveNew);

    manager.ChangeHaveNew();
    EXPECT_FALSE(manager.isHaveNew);
    // Acknowledging stores the number reached, here 1. The next UpdateDta compares 1 with 1 and
    // leaves the flag down.
    EXPECT_EQ(store().getInt("GetAchievementNum"), 1);
    manager.UpdateDta();
    EXPECT_FALSE(manager.isHaveNew);

    // The acknowledged count survives a restart.
    AchievementManager restarted;
    restarted.achievement = fiveEndings();
    restarted.Init();
    EXPECT_FALSE(restarted.isHaveNew);
    // Two endings are now reached against one acknowledged, which raises the flag.
    reach("舔狗");
    restarted.UpdateDta();
    EXPECT_TRUE(restarted.isHaveNew);

    // Only ChangeHaveNew lowers it, even once the counts agree again.
    store().deleteKey("舔狗");
    restarted.UpdateDta();
    EXPECT_TRUE(restarted.isHaveNew);
}

TEST_F(AchievementManagerTest, GalleryHasOneMorePageWhenPagesAreFull) {
    struct Case {
        int entries;
        int pages;
    };
    // The expected pages are entries / 12 + 1 in whole numbers: 11 gives 1, 12 gives 2 and 30
    // gives 3. A full last page is therefore followed by an empty one.
    for (const Case c : {Case{0, 1}, {11, 1}, {12, 2}, {13, 2}, {24, 3}, {30, 3}}) {
        manager.achievement = endingsCount(c.entries);
        // Set to 2 so that Init's return to page 1 can be seen. The same manager is initialised
        // for each case, so its totals must be replaced, not added up.
        manager.currentPage = 2;
        manager.Init();
        EXPECT_EQ(manager.maxPage, c.pages) << c.entries << " endings";
        EXPECT_EQ(manager.achievementNumAll, c.entries);
        EXPECT_EQ(manager.currentPage, 1);
    }
}

TEST_F(AchievementManagerTest, LookupsByPositionInChapterOrderAndById) {
    manager.achievement = fiveEndings();
    auto picture = engine::Resources::picture("Image/Result/g03_yes");
    ASSERT_TRUE(picture);
    manager.achievement.achievement[0].achievementGrounps[2].sprite = picture;  // 拍照
    manager.Init();

    // Positions run chapter by chapter, each chapter's endings in table order.
    const std::vector<std::pair<std::string, int>> gallery = {{"雨中浪漫", 1},
                                                              {"超强双马尾玩游戏", 2},
                                                              {"超强双马尾错误手柄", 2},
                                                              {"拍照", 22},
                                                              {"舔狗", 22}};
    // Positions count from 1, while the vector counts from 0.
    for (int position = 1; position <= 5; ++position) {
        EXPECT_EQ(manager.GetAchievementName(position), gallery[position - 1].first);
        EXPECT_EQ(manager.GetAchievementLevel(position), gallery[position - 1].second);
    }
    // Chapters 1 and 2 take positions 1 to 3, so the ending with the picture, third in the table,
    // is at position 4.
    EXPECT_EQ(manager.GetSpAchievement(4), picture);
    // This lookup takes an id, not a position: 1 is a valid position but no id, and gives an empty
    // result instead of an exception.
    EXPECT_EQ(manager.GetAchievementName2(14), "超强双马尾错误手柄");
    EXPECT_EQ(manager.GetAchievementName2(1), std::nullopt);
    for (int position : {0, 6}) {
        EXPECT_THROW(manager.GetAchievementName(position), engine::DataError) << position;
        EXPECT_THROW(manager.GetSpAchievement(position), engine::DataError) << position;
    }
}

TEST_F(AchievementManagerTest, FirstEndingWithoutPictureIsLogged) {
    manager.achievement = fiveEndings();
    for (AchievementData& entry : manager.achievement.achievement[0].achievementGrounps)
        entry.sprite = engine::Resources::picture("Image/Result/g03_yes");
    // Index 3 is the entry with id 14, now the sole one without a picture, so the logged id must
    // be 14.
    manager.achievement.achievement[0].achievementGrounps[3].sprite = nullptr;
    manager.Init();
    EXPECT_TRUE(Log::contains("图片为空,id为14"));
}

TEST_F(AchievementManagerTest, AssetWithoutTableIsDataError) {
    // The fixture's manager starts with no group in its asset. A lookup by name still answers
    // false afterwards instead of throwing.
    EXPECT_THROW(manager.Init(), engine::DataError);
    EXPECT_FALSE(manager.ContainsAchievement("拍照"));
}

}  // namespace
