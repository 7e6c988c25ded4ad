// The park in the rain (scene group 5, chapter 1) and the living room (scene group 6,
// chapter 2) as they ship, played by their scenario files through the scenario runner. The
// scenarios check what is shown and when; these tests check what a scenario cannot see: the
// rain's sounds, the glove that takes no second tap, and the result picture of every ending.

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

// Each ending's scenario, and the picture its result object shows at the end.
struct EndingPicture {
    const char* scenario;
    const char* resultObject;  // "success" or "failed2"
    const char* picture;
};

class RainAndGameEndingPictures : public RainAndGameLevels,
                                  public testing::WithParamInterface<EndingPicture> {};

TEST_P(RainAndGameEndingPictures, ResultObjectShowsTheEndingsPicture) {
    playFile(GetParam().scenario);
    EXPECT_EQ(pictureOf(GetParam().resultObject), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    RainAndGame, RainAndGameEndingPictures,
    testing::Values(
        EndingPicture{"ch01_yu_zhong_lang_man.scenario", "success", "g05_yes.png"},
        EndingPicture{"ch01_fail_umbrella_before_the_rain.scenario", "failed2", "g05_no.png"},
        EndingPicture{"ch01_fail_flowers_in_the_rain.scenario", "failed2", "g05_no2.png"},
        EndingPicture{"ch01_fail_flowers_before_the_rain.scenario", "failed2", "g05_no3.png"},
        EndingPicture{"ch01_fail_umbrella_for_nanzhu.scenario", "failed2", "g05_no4.png"},
        EndingPicture{"ch01_fail_umbrella_for_nanzhu_in_the_rain.scenario", "failed2",
                      "g05_no5.png"},
        EndingPicture{"ch01_fail_umbrella_for_nver_before_the_rain.scenario", "failed2",
                      "g05_no6.png"},
        EndingPicture{"ch01_fail_umbrella_for_nver.scenario", "failed2", "g05_no7.png"},
        EndingPicture{"ch02_chao_qiang_shuang_ma_wei_wan_you_xi.scenario", "success",
                      "g06_yes.png"},
        EndingPicture{"ch02_chao_qiang_shuang_ma_wei_wan_you_xi_punch_first.scenario", "success",
                      "g06_yes.png"},
        EndingPicture{"ch02_chao_qiang_shuang_ma_wei_cuo_wu_shou_bing.scenario", "failed2",
                      "g06_no.png"},
        EndingPicture{"ch02_chao_qiang_shuang_ma_wei_cuo_wu_shou_bing_after_the_disc.scenario",
                      "failed2", "g06_no2.png"},
        EndingPicture{"ch02_fail_controller_without_the_disc.scenario", "failed2", "g06_no4.png"},
        EndingPicture{"ch02_fail_disc_for_nanzhu.scenario", "failed2", "g06_no3.png"}));

}  // namespace
