// The park in the rain (scene group 5, chapter 1) and the living room (scene group 6,
// chapter 2) as they ship, played by their scenario files through the scenario runner. The
// scenarios check what is shown and when, and the result picture of every ending; these tests
// check what a scenario cannot see: the rain's sounds and the glove that takes no second tap.

#include <string>

#include "engine/input/hit_test.h"
#include "game/levels/group06/nv_zhu06.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

using RainAndGameLevels = LevelScenarioTest;

TEST_F(RainAndGameLevels, WindmillWhooshesOnEveryTapAndTheRainLoopsOnceItFalls) {
    play("store ZQTutorial 1\nboot\nplay 1\npress XiaYu.xiayu");
    EXPECT_EQ(audioEvents("play Feng.ogg on XiaYu vol 0.6"), 1);
    wait(1);
    play("press XiaYu.xiayu");  // locked: heard, nothing more
    EXPECT_EQ(audioEvents("play Feng.ogg on XiaYu"), 2);
    wait(3.2);
    EXPECT_EQ(audioEvents("play Rain.ogg"), 0);
    wait(0.4);
    EXPECT_EQ(audioEvents("play Rain.ogg on XiaYu vol 0.6 loop"), 1);
    EXPECT_TRUE(game::UIGameManager::Instance->isGameStart);
}

TEST_F(RainAndGameLevels, RainIsSilentWhileEffectsAreOff) {
    play("store ZQTutorial 1\nstore Effect 0\nboot\nplay 1\npress XiaYu.xiayu\nwait 4.6");
    EXPECT_EQ(audioEvents("play Feng.ogg on XiaYu vol 0"), 1);
    EXPECT_EQ(audioEvents("play Rain.ogg on XiaYu vol 0 loop"), 1);
}

TEST_F(RainAndGameLevels, GloveTakesNoSecondTap) {
    play("store ZQTutorial 1\nboot\nplay 2\ntap quanji\nwait 0.6\nexpect shown quanji");
    runner->driver().tap(engine::rectangleCentreOnScreen(levelObject("quanji")));
    EXPECT_FALSE(levelObject("quanji2").activeSelf());
    EXPECT_TRUE(levelObject("quanji").activeSelf());
    wait(0.6);
    EXPECT_EQ(game::NvZhu06::instance->isOpen, 1) << "one punch counted";
}

}  // namespace
