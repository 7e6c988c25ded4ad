// The haunted house (scene group 10, chapter 6), the picnic (group 11, chapter 7) and the
// rabbit's field (group 12, chapter 8) as they ship, played by their scenario files through
// the scenario runner. The scenarios check what is shown and when; these tests check what a
// scenario cannot see: the idle breathing of the bees and the rabbit (also while hidden, and
// gone with the level), the match's sound, and the result picture of every ending.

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

// Each ending's scenario, and the picture its result object shows at the end.
struct EndingPicture {
    const char* scenario;
    const char* resultObject;  // "success" or "failed2"
    const char* picture;
};

class HauntedPicnicAndRabbitEndingPictures : public HauntedPicnicAndRabbitLevels,
                                             public testing::WithParamInterface<EndingPicture> {};

TEST_P(HauntedPicnicAndRabbitEndingPictures, ResultObjectShowsTheEndingsPicture) {
    playFile(GetParam().scenario);
    EXPECT_EQ(pictureOf(GetParam().resultObject), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    HauntedPicnicAndRabbit, HauntedPicnicAndRabbitEndingPictures,
    testing::Values(
        EndingPicture{"ch06_ju_zi_tou_ju_deng.scenario", "success", "g10_yes.png"},
        EndingPicture{"ch06_shuang_ma_wei_ban_gui.scenario", "failed2", "g10_no4.png"},
        EndingPicture{"ch06_fail_match_on_the_ghost.scenario", "failed2", "g10_no.png"},
        EndingPicture{"ch06_fail_lantern_for_nanzhu.scenario", "failed2", "g10_no3.png"},
        EndingPicture{"ch06_fail_lantern_for_nvzhu.scenario", "failed2", "g10_no2.png"},
        EndingPicture{"ch07_er_ren_ye_chui.scenario", "success", "g11_yes.png"},
        EndingPicture{"ch07_san_ren_ye_chui.scenario", "failed2", "g11_no.png"},
        EndingPicture{"ch07_fail_wild_strawberries.scenario", "failed2", "g11_no2.png"},
        EndingPicture{"ch07_fail_tap_on_the_bees.scenario", "failed2", "g11_no3.png"},
        EndingPicture{"ch08_qu_hui_shou_ji.scenario", "success", "g12_yes.png"},
        EndingPicture{"ch08_shou_ji_bei_yao_cheng_liang_ban.scenario", "failed2", "g12_no.png"},
        EndingPicture{"ch08_wa_chu_xiao_tu_zi.scenario", "failed2", "g12_no2.png"},
        EndingPicture{"ch08_fail_phone_tapped_too_soon.scenario", "failed2", "g12_no3.png"}));

}  // namespace
