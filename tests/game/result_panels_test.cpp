/*
 * Follows the player out of a finished level: the promoted game drawn for a result panel, the home
 * button's choice between level selection and the closing sequence, and the last card with its
 * count and gallery button. Each test starts with level 2 in play and either switches a panel on
 * directly or ends a level through the play controller. Panels do their work on becoming active,
 * so lists and stored values are changed before that. Effects outside the scene are read from the
 * recorded URLs and the engine log, which keeps lines from earlier steps.
 */
#include "game/screens/promoted_game_strip.h"

#include <chrono>
#include <set>
#include <thread>

#include "engine/bridge/native_bridge.h"
#include "engine/input/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/desktop_native_app.h"
#include "game/core/ui_game_manager.h"
#include "game/screens/over.h"
#include "tests/game/spine_fixture.h"

namespace {

// The game's own boot, start and play scenes, with the result panels of
// data/scenes/stagehall/result_panels.json and the desktop native part; URLs opened are
// recorded, not opened.
class ResultPanelsTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        // The native part and the URL recorder stand before boot(), so the scenes already start
        // with them.
        game::installNativePart(true);
        engine::System::setUrlOpener([this](const std::string& url) { opened.push_back(url); });
        boot();
        play(2);
    }

    void TearDown() override {
        SpineTest::TearDown();
        // The bridge's registrations are static and would otherwise carry over into the next test.
        engine::NativeBridge::unregisterAll();
    }

    // Shows the panel afresh, as the play controller does at the end of a level.
    void showAgain(const std::string& panel) {
        // The game is drawn when the panel becomes active, so a panel that is already on has to go
        // off first.
        object(panel).setActive(false);
        object(panel).setActive(true);
    }

    template <class Strip>
    Strip& strip(const std::string& panel) {
        return *object(panel).getComponent<Strip>();
    }

    static game::GameUrl entry(const std::string& name) {
        game::GameUrl game;
        game.name = name;
        game.url = "https://lovedrops.games/games/" + name;
        game.sprite = engine::Resources::picture("Image/Props/" + name);
        return game;
    }

    // Runs frames until the ad configuration has been settled (it fails at once: the address
    // is a closed port), so the facade routes its calls.
    void waitForAdConfiguration() {
        // The limit is real time, as the request fails outside the driver's clock. Each turn
        // therefore runs one frame and also sleeps a millisecond, for at most five seconds.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!engine::Log::contains("AdCon:") && std::chrono::steady_clock::now() < giveUp) {
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal failure ends only this helper; the calling test runs on.
        ASSERT_TRUE(engine::Log::contains("AdCon:"));
    }

    // Counts lines, not occurrences. Callers compare the count before and after a step, because
    // older lines stay in the log.
    static int linesContaining(const std::string& text) {
        int count = 0;
        for (const std::string& line : engine::Log::captured())
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    std::vector<std::string> opened;
};

TEST_F(ResultPanelsTest, EachShowingDrawsAGameAndTheStripOpensTheOneShown) {
    std::set<std::string> seen;
    for (int showing = 0; showing < 12; ++showing) {
        showAgain("Success");
        const game::Success& success = strip<game::Success>("Success");
        // Null when no game could be drawn, so it is checked before use.
        const game::GameUrl* shown = success.shownGame();
        ASSERT_NE(shown, nullptr);
        seen.insert(shown->name);
        EXPECT_EQ(object("Success/Strip/Frame/Picture").getComponent<engine::Image>()->picture,
                  shown->sprite);
        EXPECT_FALSE(object("Success/Thanks").activeSelf()) << "the strip replaces its stand-in";
        strip<game::Success>("Success").OnBtn();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), shown->url);
    }
    EXPECT_EQ(seen.size(), 2u) << "both promoted games of data/Tables/PromotedGames.json turn up";
}

TEST_F(ResultPanelsTest, WithOneEntryBothPanelsAlwaysShowIt) {
    for (const char* panel : {"Success", "Failed"}) {
        // Fetched by the common base class, which lets one loop serve both panels.
        auto& component = *object(panel).getComponent<game::PromotedGameStrip>();
        component.game.games = {entry("lamian")};
        for (int showing = 0; showing < 3; ++showing) {
            showAgain(panel);
            ASSERT_NE(component.shownGame(), nullptr) << panel;
            EXPECT_EQ(component.shownGame()->name, "lamian") << panel;
        }
        component.OnBtn();
        EXPECT_EQ(opened.back(), "https://lovedrops.games/games/lamian") << panel;
    }
}

TEST_F(ResultPanelsTest, AnEmptyListIsAnErrorThatLeavesTheStandInAndOpensNothing) {
    game::Failed& failed = strip<game::Failed>("Failed");
    failed.game.games.clear();
    // The emptied list takes effect only with this new showing.
    showAgain("Failed");
    EXPECT_TRUE(engine::Log::contains("Canvas/Failed: the promoted-game list is empty"));
    EXPECT_TRUE(object("Failed/Thanks").activeSelf());
    EXPECT_EQ(failed.shownGame(), nullptr);
    // The button can still be pressed with no game drawn; it then logs the fact and opens nothing.
    failed.OnBtn();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(engine::Log::contains("no promoted game is shown"));
}

// Of the rows below, only level 24, won and not completed before, leads to the closing sequence.
// Losing it, winning it again or winning level 2 goes to level selection at once.
struct HomeCase {
    int level;
    bool success;
    bool completedBefore;
    bool closingSequence;  // the closing panel comes first; otherwise level selection at once
};

TEST_F(ResultPanelsTest, HomeGoesStraightToLevelSelectionButAfterTheStorysFirstCompletion) {
    // Before the configuration is settled the facade does not route its calls, and the banner
    // removal counted below would not reach the log.
    waitForAdConfiguration();
    const HomeCase cases[] = {{2, false, false, false},
                              {2, true, false, false},
                              {24, false, false, false},
                              {24, true, false, true},
                              {24, true, true, false}};
    for (const HomeCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.success ? " won" : " failed") +
                     (c.completedBefore ? ", completed before" : ""));
        store().setInt("ZQTutorial", 1);
        const std::string completed = "ZQComplete" + std::to_string(c.level);
        // Set or cleared before the level ends, because the ending itself writes this key;
        // otherwise one row's win would make the next a repeated one.
        if (c.completedBefore)
            store().setInt(completed, 1);
        else
            store().deleteKey(completed);
        play(c.level);
        if (c.success)
            game::UIGameManager::Instance->GameCompelete("");
        else
            game::UIGameManager::Instance->GameOver("");
        // Just past the two seconds between an ending and its panel.
        driver->advance(2.1);
        const char* panel = c.success ? "Success" : "Failed";
        ASSERT_TRUE(object(panel).activeSelf());
        const int bannerRemovals = linesContaining("CloseBanner600_90");
        ASSERT_TRUE(driver->tapObject("HomeBtn"));
        EXPECT_EQ(linesContaining("CloseBanner600_90"), bannerRemovals + 1);
        if (c.closingSequence) {
            EXPECT_EQ(world().activeSceneName(), "StageHall");
            EXPECT_FALSE(object(panel).activeSelf());
            EXPECT_TRUE(object("Over").activeSelf());
            driver->advance(1);
            ASSERT_TRUE(driver->tapObject("Over")) << "a tap skips the sequence";
            driver->frames(1);
            EXPECT_FALSE(object("Over").activeSelf());
            ASSERT_TRUE(object("StoryEndCard").activeSelf()) << "to the story's last card";
            // Tapped by position, since the name HomeBtn is also that of the result panel's
            // button.
            driver->tap(engine::rectangleCentreOnScreen(object("StoryEndCard/Card/HomeBtn")));
            driver->frames(1);
        }
        EXPECT_EQ(world().activeSceneName(), "StartGame");
        EXPECT_EQ(store().getString("OpenPanel"), "ChoicePanel");
    }
}

TEST_F(ResultPanelsTest, TheClosingSequenceGivesWayToTheLastCardEightSecondsAfterItAppears) {
    // Reads an object's own switch, which can be on while the Over panel itself is off.
    auto shown = [&](const char* name) { return object(std::string("Over/") + name).activeSelf(); };
    object("Over").setActive(true);
    const double start = world().time();
    // Moves to a moment counted from the panel's appearance, not by a step: after at(1.9),
    // at(2.05) advances 0.15 seconds. Small overshoots do not add up, but the moments must be
    // given in rising order.
    auto at = [&](double seconds) { driver->advance(start + seconds - world().time()); };

    // The standing figures give way to the running ones at about two seconds, so the checks lie
    // just before and just after.
    at(1.9);
    EXPECT_TRUE(shown("XiaoHuang") && shown("WeakMen") && shown("MuscleMen"));
    EXPECT_FALSE(shown("XiaoHuangRun"));
    at(2.05);
    EXPECT_FALSE(shown("XiaoHuang") || shown("WeakMen") || shown("MuscleMen"));
    EXPECT_TRUE(shown("XiaoHuangRun") && shown("WeakMenRun") && shown("MuscleMenRun"));
    // Taken as soon as the runner is visible, as the start for the check in the middle of its run.
    const float runnerStart = object("Over/XiaoHuangRun").worldPosition().x;

    at(3.95);
    EXPECT_TRUE(shown("MuscleMenRun"));
    at(4.1);
    // The runners leave one after another: MuscleMenRun between 3.95 and 4.1 seconds, WeakMenRun
    // by 4.6, XiaoHuangRun by 5.1.
    EXPECT_FALSE(shown("MuscleMenRun"));
    EXPECT_TRUE(shown("WeakMenRun"));
    at(4.6);
    EXPECT_FALSE(shown("WeakMenRun"));
    EXPECT_TRUE(shown("XiaoHuangRun")) << "still on the way";
    const float runnerNow = object("Over/XiaoHuangRun").worldPosition().x;
    const float end = object("Over/XiaoHuangRunEnd").worldPosition().x;
    EXPECT_GT(runnerNow, runnerStart);
    EXPECT_LT(runnerNow, end);

    at(5.1);
    EXPECT_FALSE(shown("XiaoHuangRun") || shown("Teacher"));
    EXPECT_TRUE(shown("TeacherRun"));
    // The runner is switched off by now but keeps its position, which must be exactly that of the
    // end marker.
    EXPECT_FLOAT_EQ(object("Over/XiaoHuangRun").worldPosition().x, end);

    at(7.9);
    EXPECT_TRUE(object("Over").activeSelf());
    EXPECT_FALSE(object("StoryEndCard").activeSelf());
    at(8.1);
    EXPECT_FALSE(object("Over").activeSelf());
    EXPECT_TRUE(object("StoryEndCard").activeSelf());
    EXPECT_EQ(world().activeSceneName(), "StageHall");

    // Without a last card the sequence goes back to level selection.
    object("StoryEndCard").setActive(false);
    // Cleared while the panel is off. Switching it on again restarts the sequence from zero, so it
    // needs the full eight seconds once more.
    object("Over").getComponent<game::Over>()->lastCard = nullptr;
    object("Over").setActive(true);
    driver->advance(8.1);
    EXPECT_EQ(world().activeSceneName(), "StartGame");
    EXPECT_EQ(store().getString("OpenPanel"), "ChoicePanel");
}

TEST_F(ResultPanelsTest, TheLastCardCountsTheEndingsFoundAndLeadsToTheGallery) {
    // Endings are stored under their own names. The card counts them when it appears, so both are
    // written first and give 2 of 53.
    store().setInt("雨中浪漫", 1);
    store().setInt("拍照", 1);
    driver->advance(1.1);  // the loading panel is gone
    object("StoryEndCard").setActive(true);
    EXPECT_EQ(object("StoryEndCard/Card/Count").getComponent<engine::Text>()->text, "2/53");
    driver->tap(engine::rectangleCentreOnScreen(object("StoryEndCard/Card/GalleryBtn")));
    driver->frames(3);
    EXPECT_EQ(world().activeSceneName(), "StartGame");
    // The gallery opens together with level selection, so both panels have to be on.
    EXPECT_TRUE(object("ChoicePanel").activeSelf());
    EXPECT_TRUE(object("AchievementPanel").activeSelf());
}

TEST_F(ResultPanelsTest, AClosingPanelWithoutOneOfItsObjectsStopsWithAnError) {
    game::Over& over = *object("Over").getComponent<game::Over>();
    // The list may hold null entries; the test for o passes over them, and only the named object
    // goes.
    std::erase_if(over.gameObjects, [](const auto& o) { return o && o->name() == "WeakMenRun"; });
    object("Over").setActive(true);
    // The object is first needed at the change to the running figures, about two seconds in, and
    // only then is its absence noticed.
    driver->advance(2.1);
    EXPECT_TRUE(engine::Log::contains("has no object named \"WeakMenRun\""));
    // 2.1 and 7 seconds make 9.1, past the eighth second at which an unbroken sequence would have
    // moved on.
    driver->advance(7);
    EXPECT_EQ(world().activeSceneName(), "StageHall") << "the sequence stopped at the fault";
}

}  // namespace
