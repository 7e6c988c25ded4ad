// The haunted house (scene group 10, chapter 6), the picnic (group 11, chapter 7) and the
// rabbit's field (group 12, chapter 8) as they ship, played by their scenario files through
// the scenario runner. The scenarios check what is shown and when; these tests check what a
// scenario cannot see: the idle breathing of the bees and the rabbit (also while hidden, and
// gone with the level) and the match's sound.

#include "engine/log/log.h"
#include "game/levels/group11/mi_feng11.h"
#include "game/levels/group12/max_tu12.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

class HauntedPicnicAndRabbitLevels : public LevelScenarioTest {
protected:
    static float scaleX(const char* name) { return levelObject(name).localScale().x; }
};

TEST_F(HauntedPicnicAndRabbitLevels, BeesBreatheFromTheFirstFrameAlsoWhileHidden) {
    play("store ZQTutorial 1\nboot\nplay 7");
    const float start = scaleX("mifeng");
    wait(0.7);
    EXPECT_LT(scaleX("mifeng"), start);
    play("press MiFeng11.onClick\nexpect hidden mifeng");
    wait(3);
    const float hidden = scaleX("mifeng");
    wait(0.5);
    EXPECT_NE(scaleX("mifeng"), hidden) << "the breathing goes on while the bees are hidden";
    EXPECT_GE(scaleX("mifeng"), 0.9f);
    EXPECT_LE(scaleX("mifeng"), 1.0f);
}

TEST_F(HauntedPicnicAndRabbitLevels, RabbitBreathesTwoSecondsEachWayAndTakesDropsByItsSceneTag) {
    play("store ZQTutorial 1\nboot\nplay 8");
    wait(2);
    EXPECT_NEAR(scaleX("tuzi"), 0.9f, 0.02f);
    wait(2);
    EXPECT_NEAR(scaleX("tuzi"), 1.0f, 0.02f);
    EXPECT_EQ(levelObject("tuzi").tag(), "Interaction");
}

TEST_F(HauntedPicnicAndRabbitLevels, LevelLeftInTheMiddleOfItsIdleLoopsLeavesNothingRunning) {
    for (const char* chapter : {"7", "8"}) {
        engine::Log::clearCaptured();
        play(std::string("store ZQTutorial 1\nboot\nplay ") + chapter +
             "\nwait 2.5\npress UIGameManager.OnBackBtn\nwait 0.1\nexpect scene StartGame");
        EXPECT_FALSE(game::MiFeng11::instance) << chapter;
        EXPECT_FALSE(game::MaxTu12::instance) << chapter;
        wait(6);
        EXPECT_EQ(engine::Log::errorCount(), 0u) << chapter;
    }
}

TEST_F(HauntedPicnicAndRabbitLevels, MatchIsHeardWhenItLightsTheIncense) {
    play("store ZQTutorial 1\nboot\nplay 6\npick 113\ntap TipPanel");
    EXPECT_EQ(audioEvents("play FeiBiao.ogg on XiangLu10"), 0);
    play("drop 113 on xianglu");
    EXPECT_EQ(audioEvents("play FeiBiao.ogg on XiangLu10 vol 0.6"), 1);
}

}  // namespace
