/*
 * Plays the level selection panel with taps and simulated time and checks its chapter cards,
 * stars, stamps, paging and buttons. Progress lives in the key-value store, and the tests put it
 * there before they open the panel. A tap that changes the scene is followed by two frames, and
 * one that starts a movement by enough simulated time to finish it. Objects found before the start
 * scene is entered again must be looked up anew.
 */
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/achievements/achievement_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui_game_manager.h"
#include "tests/game/start_scene_fixture.h"

namespace {

class LevelSelectionTest : public StartSceneTest {
protected:
    // The stars of a chapter's card, in order, and how many of them are lit.
    std::vector<engine::Image*> stars(int number) {
        std::vector<engine::Image*> found;
        engine::GameObject* row = chapter(number).find("Stars");
        // Hidden or destroyed children are left out, so the row may hold more children than the
        // stars returned.
        for (const auto& star : row->children())
            if (star->activeSelf() && !star->isDestroyed())
                found.push_back(star->getComponent<engine::Image>());
        return found;
    }
    int litStars(int number) {
        int lit = 0;
        // A star without a picture counts as unlit.
        for (engine::Image* star : stars(number))
            if (star->picture && star->picture->name() == "star_on.png") ++lit;
        return lit;
    }

    // Replaces the ending table: chapter -> the number of its endings, with the names
    // "<chapter>-<n>".
    static void useEndings(const std::vector<std::pair<int, int>>& chapters) {
        // Call this after booting, when the manager exists, and before opening the panel. Ids run
        // on across chapters: {{1, 1}, {2, 2}} gives 1 for "1-1", 2 for "2-1" and 3 for "2-2".
        game::AchievementGrounp table;
        int id = 1;
        for (auto [chapterNumber, count] : chapters)
            for (int n = 1; n <= count; ++n)
                table.achievementGrounps.push_back(
                    {id++, ending(chapterNumber, n), chapterNumber, nullptr, ""});
        game::AchievementManager::Instance->achievement = {{table}};
        // Run again so that the manager works from the new table.
        game::AchievementManager::Instance->Init();
    }
    // The name is also the store key that marks the ending as reached, so tests pass it straight
    // to setInt.
    static std::string ending(int chapterNumber, int n) {
        return std::to_string(chapterNumber) + "-" + std::to_string(n);
    }

    // The strip moves left by 1080 for each page, so page n rests at -1080 * (n - 1).
    float stripX() { return object("ChoicePanel/ContentTrans").localPosition().x; }
    std::string pageLabel() { return label("ChoicePanel/PageLabel"); }
};

TEST_F(LevelSelectionTest, FreshInstallOpensFiveChaptersAndALockedOneIgnoresTaps) {
    bootToStartScene();
    openLevelSelection();
    for (int number = 1; number <= 24; ++number) {
        EXPECT_EQ(chapterLocked(number), number > 5) << "chapter " << number;
        EXPECT_FALSE(chapter(number).find("Question")->activeSelf());
    }
    EXPECT_EQ(pageLabel(), "1/4");
    EXPECT_FALSE(shown("ChoicePanel/LastBtn"));
    EXPECT_EQ(chapterTitle(3), "3. A Woman's Nature");
    EXPECT_NE(chapter(1).find("Picture")->getComponent<engine::Image>()->picture, nullptr);

    // Chapter 6 is the first locked one and is on the page being shown. Two frames are enough for
    // an open chapter to change the scene, so staying in StartGame means that the tap was ignored.
    tap(chapter(6));
    driver->frames(2);
    EXPECT_EQ(world().activeSceneName(), "StartGame");
    EXPECT_FALSE(store().hasKey("ZQCurrentLevel"));
}

// A first run: chapter 1 opens the tutorial level because the tutorial was never seen.
TEST_F(LevelSelectionTest, ChapterButtonStoresItsChapterAndOpensThePlayScene) {
    bootToStartScene();
    openLevelSelection();
    tap(chapter(1));
    driver->frames(2);
    ASSERT_EQ(world().activeSceneName(), "StageHall");
    EXPECT_EQ(store().getInt("ZQCurrentLevel"), 1);
    // The level played is 25, the tutorial, while the store keeps the chapter that was tapped.
    EXPECT_EQ(game::UIGameManager::Instance->currentLevel, 25);
}

TEST_F(LevelSelectionTest, OneStarPerEndingWithTheFirstKLitForKReached) {
    bootToStartScene();
    useEndings({{1, 1}, {2, 2}, {3, 3}});
    // Chapter 3 has its second and third endings reached but not its first. Its first two stars
    // must light up all the same, because the stars show how many endings were reached and not
    // which ones.
    for (const std::string& reached : {ending(2, 1), ending(2, 2), ending(3, 2), ending(3, 3)})
        store().setInt(reached, 1);
    openLevelSelection();
    struct Case {
        int chapter, stars, lit;
    };
    // Chapter 4 is not in the replaced table, so its card has no stars.
    for (const Case& c : std::vector<Case>{{1, 1, 0}, {2, 2, 2}, {3, 3, 2}, {4, 0, 0}}) {
        const auto row = stars(c.chapter);
        EXPECT_EQ(int(row.size()), c.stars) << "chapter " << c.chapter;
        EXPECT_EQ(litStars(c.chapter), c.lit) << "chapter " << c.chapter;
        // Lit from the first: star i is lit exactly when i < lit.
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i]->picture->name() == "star_on.png", int(i) < c.lit);
        EXPECT_TRUE(
            engine::Log::contains(std::to_string(c.chapter) + ":" + std::to_string(c.stars)));
    }
    // Side by side: three stars at three places.
    const auto row = stars(3);
    EXPECT_LT(row[0]->gameObject().localPosition().x, row[1]->gameObject().localPosition().x);
    EXPECT_LT(row[1]->gameObject().localPosition().x, row[2]->gameObject().localPosition().x);
}

// Chapter 8 was completed (stored 0: the stamp has not been shown). Page 1 shows no new
// stamp; paging to page 2 drops chapter 8's stamp in once; the next visit shows it at rest.
TEST_F(LevelSelectionTest, CompletionStampDropsInOnceOnItsPage) {
    store().setInt("ZQcurrentMaxLevel", 9);
    // A stored 1 means that the stamp was already shown, so chapter 1 has it at rest from the
    // start.
    store().setInt("ZQComplete1", 1);
    store().setInt("ZQComplete8", 0);
    bootToStartScene();
    openLevelSelection();
    engine::GameObject* stamp = chapter(8).find("Stamp");
    // Read before the page turns, while the hidden stamp is still at its resting place; the drop
    // moves it away and back.
    const engine::Vec3 corner = stamp->localPosition();
    EXPECT_TRUE(chapter(1).find("Stamp")->activeSelf());
    EXPECT_FALSE(stamp->activeSelf());
    EXPECT_EQ(store().getInt("ZQComplete8"), 0);

    tap("ChoicePanel/NextBtn");
    EXPECT_TRUE(stamp->activeSelf());
    // The drop starts from the local origin at full size and ends in the corner at half size.
    EXPECT_EQ(stamp->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(stamp->localScale().x, 1);
    // Stored as soon as the drop starts, not when it ends, so a player who leaves halfway does not
    // see it again.
    EXPECT_EQ(store().getInt("ZQComplete8"), 1);
    driver->advance(0.8);
    EXPECT_EQ(stamp->localPosition(), corner);
    EXPECT_EQ(stamp->localScale(), (engine::Vec3{0.5f, 0.5f, 1}));

    enterStartScene("ChoicePanel");
    tap("ChoicePanel/NextBtn");
    // The start scene was entered again, so the old pointer must not be used any more.
    stamp = chapter(8).find("Stamp");
    EXPECT_TRUE(stamp->activeSelf());
    // Checked without advancing time: the stamp is at rest at once, with no second drop.
    EXPECT_EQ(stamp->localPosition(), corner);
    EXPECT_EQ(stamp->localScale(), (engine::Vec3{0.5f, 0.5f, 1}));
}

TEST_F(LevelSelectionTest, PagesMoveOneAtATimeAndADoubleTapDuringTheMoveCountsOnce) {
    bootToStartScene();
    openLevelSelection();
    tap("ChoicePanel/NextBtn");
    driver->advance(0.1);
    tap("ChoicePanel/NextBtn");  // during the 0.5 s move: only a click
    driver->advance(0.6);
    // Had the second tap counted, the strip would be on its way to page 3 at -2160.
    EXPECT_EQ(game::GameManager::Instance->multiple, 2);
    EXPECT_EQ(stripX(), -1080);
    EXPECT_EQ(pageLabel(), "2/4");
    EXPECT_TRUE(shown("ChoicePanel/LastBtn"));

    // Each press waits 0.6 s, longer than the move, so both count and lead from page 2 to page 4.
    for (int press = 0; press < 2; ++press) {
        tap("ChoicePanel/NextBtn");
        driver->advance(0.6);
    }
    EXPECT_EQ(pageLabel(), "4/4");
    EXPECT_EQ(stripX(), -3240);
    EXPECT_FALSE(shown("ChoicePanel/NextBtn"));
    // The page on screen holds chapters 19..24.
    for (int number = 19; number <= 24; ++number) {
        // A page is 1080 wide, so a card of any other page would have its centre outside 0 to
        // 1080.
        const engine::Vec2 centre = engine::rectangleCentreOnScreen(chapter(number));
        EXPECT_TRUE(centre.x > 0 && centre.x < 1080) << "chapter " << number;
    }

    tap("ChoicePanel/LastBtn");
    driver->advance(0.6);
    EXPECT_EQ(pageLabel(), "3/4");
    EXPECT_EQ(stripX(), -2160);
    EXPECT_TRUE(shown("ChoicePanel/NextBtn"));
}

// The opening button stores level 0: the play scene shows the intro panel, which ends by
// starting the play scene over on chapter 1 - the tutorial, for a player who never saw it.
TEST_F(LevelSelectionTest, OpeningButtonPlaysTheIntroThenChapterOne) {
    bootToStartScene();
    openLevelSelection();
    tap("ChoicePanel/OpeningBtn");
    driver->frames(2);
    ASSERT_EQ(world().activeSceneName(), "StageHall");
    EXPECT_EQ(store().getInt("StartAni"), 1);
    // The 0 stored by the button has already become 1 here, which is what makes the restarted play
    // scene open chapter 1.
    EXPECT_EQ(store().getInt("ZQCurrentLevel"), 1);
    EXPECT_TRUE(shown("FirstPanel"));
    EXPECT_TRUE(shown("FirstPanel/XiaoHuang"));

    // The three waits add up to 5.7 s, and each goes a little past the next change of picture.
    driver->advance(2.1);
    EXPECT_FALSE(shown("FirstPanel/XiaoHuangTurn"));
    EXPECT_TRUE(shown("FirstPanel/XiaoHuangRun"));
    driver->advance(1.5);
    EXPECT_FALSE(shown("FirstPanel/XiaoHuangRun"));
    EXPECT_TRUE(shown("FirstPanel/TeacherRun"));
    // "First" is written only when the intro ends, so it must still be absent during the last run.
    EXPECT_FALSE(store().hasKey("First"));
    driver->advance(2.1);
    EXPECT_EQ(store().getInt("First"), 1);
    EXPECT_FALSE(shown("FirstPanel"));
    EXPECT_EQ(game::UIGameManager::Instance->currentLevel, 25);
}

TEST_F(LevelSelectionTest, TutorialButtonPlaysLevel25) {
    bootToStartScene();
    openLevelSelection();
    tap("ChoicePanel/TutorialBtn");
    driver->frames(2);
    ASSERT_EQ(world().activeSceneName(), "StageHall");
    // Unlike the tutorial reached through chapter 1, this button stores 25 itself.
    EXPECT_EQ(store().getInt("ZQCurrentLevel"), 25);
}

TEST_F(LevelSelectionTest, RedDotShowsNewEndingsUntilTheAchievementButton) {
    bootToStartScene();
    useEndings({{1, 1}});
    // The ending is reached but has not been looked at yet, which is what lights the dot.
    store().setInt(ending(1, 1), 1);
    openLevelSelection();
    EXPECT_TRUE(shown("ChoicePanel/AchievementBtn/RedPoint"));
    tap("ChoicePanel/AchievementBtn");
    EXPECT_FALSE(shown("ChoicePanel/AchievementBtn/RedPoint"));
    // Entering the scene again shows that the visit was remembered and the dot was not merely
    // hidden on the old panel.
    enterStartScene("ChoicePanel");
    EXPECT_FALSE(shown("ChoicePanel/AchievementBtn/RedPoint"));
}

}  // namespace
