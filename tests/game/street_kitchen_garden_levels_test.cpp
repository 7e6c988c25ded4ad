// The shopping street (scene group 7, chapter 3), the kitchen (scene group 8, chapter 4) and
// the garden (scene group 9, chapter 5) as they ship, played by their scenario files through
// the scenario runner. The scenarios check what is shown and when; this checks what they
// cannot see: the result picture of every ending.

#include "tests/game/level_scenario_fixture.h"

namespace {

// Each ending's scenario, and the picture its result object shows at the end.
struct EndingPicture {
    const char* scenario;
    const char* resultObject;  // "success" or "failed2"
    const char* picture;
};

class StreetKitchenGardenEndingPictures : public LevelScenarioTest,
                                          public testing::WithParamInterface<EndingPicture> {};

TEST_P(StreetKitchenGardenEndingPictures, ResultObjectShowsTheEndingsPicture) {
    playFile(GetParam().scenario);
    EXPECT_EQ(pictureOf(GetParam().resultObject), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    StreetKitchenGarden, StreetKitchenGardenEndingPictures,
    testing::Values(
        EndingPicture{"ch03_win_he_helps_her_up.scenario", "success", "g07_yes.png"},
        EndingPicture{"ch03_shuang_ma_wei_shuai_dao.scenario", "failed2", "g07_no.png"},
        EndingPicture{"ch03_ju_zi_tou_shuai_dao.scenario", "failed2", "g07_no3.png"},
        EndingPicture{"ch03_fail_she_helps_him_up.scenario", "failed2", "g07_no2.png"},
        EndingPicture{"ch03_fail_he_goes_shopping.scenario", "failed2", "g07_no5.png"},
        EndingPicture{"ch03_fail_stone_for_nver.scenario", "failed2", "g07_no4.png"},
        EndingPicture{"ch04_wai_mai_la_mian.scenario", "success", "g08_yes.png"},
        EndingPicture{"ch04_hei_an_liao_li.scenario", "failed2", "g08_no.png"},
        EndingPicture{"ch04_hei_an_liao_li_idea_too_late.scenario", "failed2", "g08_no.png"},
        EndingPicture{"ch04_fail_chef_hat_for_her.scenario", "failed2", "g08_no2.png"},
        EndingPicture{"ch04_fail_chef_hat_for_him.scenario", "failed2", "g08_no3.png"},
        EndingPicture{"ch05_mao_er_ju_zi_tou_wan_qiu.scenario", "success", "g09_yes.png"},
        EndingPicture{"ch05_mao_er_ju_zi_tou_wan_qiu_caught_butterfly.scenario", "success",
                      "g09_yes.png"},
        EndingPicture{"ch05_mao_er_ju_zi_tou_chu_lai.scenario", "failed2", "g09_no.png"},
        EndingPicture{"ch05_mao_er_shuang_ma_wei_zhuo_hu_die.scenario", "failed2", "g09_no2.png"},
        EndingPicture{"ch05_fail_tap_the_cat.scenario", "failed2", "g09_no3.png"},
        EndingPicture{"ch05_fail_butterfly_flies_away.scenario", "failed2", "g09_no4.png"}));

}  // namespace
