// The kitchen juicer (scene group 21, chapter 19), the karaoke (scene group 22, chapter 20),
// the living room with the bodyguard (scene group 23, chapter 21) and the boutique (scene
// group 24, chapter 24) as they ship, played by their scenario files through the scenario
// runner. The scenarios check what is shown and when; this checks what they cannot see: the
// result picture of every ending, and the karaoke's song failures, which need a counter that
// play from the scene's start never gives.

#include "game/levels/group22/nan_er22.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

// Each ending's scenario, and the picture its result object shows at the end.
struct EndingPicture {
    const char* scenario;
    const char* resultObject;  // "success" or "failed2"
    const char* picture;
};

class JuiceKaraokeDuckOutfitEndingPictures : public LevelScenarioTest,
                                             public testing::WithParamInterface<EndingPicture> {};

TEST_P(JuiceKaraokeDuckOutfitEndingPictures, ResultObjectShowsTheEndingsPicture) {
    playFile(GetParam().scenario);
    EXPECT_EQ(pictureOf(GetParam().resultObject), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    JuiceKaraokeDuckOutfit, JuiceKaraokeDuckOutfitEndingPictures,
    testing::Values(
        EndingPicture{"ch19_fan_qie_zhi.scenario", "success", "g21_yes.png"},
        EndingPicture{"ch19_shuang_ma_wei_nv_pu_zha_guo_zhi.scenario", "failed2", "g21_no8.png"},
        EndingPicture{"ch19_fail_tomato_juice_without_straw.scenario", "failed2", "g21_no2.png"},
        EndingPicture{"ch19_fail_black_juice.scenario", "failed2", "g21_no.png"},
        EndingPicture{"ch19_fail_orange_juice_with_straw.scenario", "failed2", "g21_no3.png"},
        EndingPicture{"ch19_fail_orange_juice_without_straw.scenario", "failed2", "g21_no4.png"},
        EndingPicture{"ch19_fail_maid_outfit_on_him.scenario", "failed2", "g21_no5.png"},
        EndingPicture{"ch19_fail_beret_on_him.scenario", "failed2", "g21_no6.png"},
        EndingPicture{"ch19_fail_straw_for_her.scenario", "failed2", "g21_no7.png"},
        EndingPicture{"ch20_he_shi_de_ge.scenario", "success", "g22_yes.png"},
        EndingPicture{"ch20_win_second_song_on_her.scenario", "success", "g22_yes.png"},
        EndingPicture{"ch20_fail_song_list_too_early.scenario", "failed2", "g22_no3.png"},
        EndingPicture{"ch20_fail_song_before_love_mode.scenario", "failed2", "g22_no3.png"},
        EndingPicture{"ch20_fail_cat_for_nanzhu.scenario", "failed2", "g22_no.png"},
        EndingPicture{"ch20_fail_cat_for_nvzhu.scenario", "failed2", "g22_no.png"},
        EndingPicture{"ch21_xiao_huang_ya.scenario", "success", "g23_yes.png"},
        EndingPicture{"ch21_fail_duck_while_they_watch.scenario", "failed2", "g23_no.png"},
        EndingPicture{"ch21_fail_console_for_her.scenario", "failed2", "g23_no.png"},
        EndingPicture{"ch21_fail_tap_the_plant.scenario", "failed2", "g23_no.png"},
        EndingPicture{"ch24_qing_lv_zhuang.scenario", "success", "g24_yes.png"},
        EndingPicture{"ch24_bian_zhuang_wu_hui.scenario", "failed2", "g24_no.png"},
        EndingPicture{"ch24_cai_hong_qun.scenario", "failed2", "g24_no3.png"},
        EndingPicture{"ch24_fail_drab_tracksuit.scenario", "failed2", "g24_no2.png"},
        EndingPicture{"ch24_fail_tap_the_exhibit.scenario", "failed2", "g24_no4.png"}));

// A song while the karaoke's counter is 2 and the machine is not in love mode: the counter
// starts at 0 in the scene, and from there every song without love mode ends the level
// before the counter reaches 2, so these two endings are set up here by hand.
struct WrongSong {
    const char* lead;
    const char* singing;
    const char* ending;
    const char* picture;
};

class KaraokeWrongSong : public LevelScenarioTest, public testing::WithParamInterface<WrongSong> {};

TEST_P(KaraokeWrongSong, RecordsTheLeadsEndingWithTheWrongSongPicture) {
    const WrongSong& wrong = GetParam();
    play("store ZQTutorial 1\nboot\nplay 20\n");
    game::NanEr22::instance->isOpen = 2;
    play(std::string("pick 160\ntap TipPanel\ndrop 160 on ") + wrong.lead +
         "_touch\nexpect shown " + wrong.singing + "\nexpect ending \"" + wrong.ending +
         "\"\nwait 2.1\nexpect panel failure\n");
    EXPECT_EQ(pictureOf("failed2"), wrong.picture);
    EXPECT_EQ(game::NanEr22::instance->isOpen, 3);
}

INSTANTIATE_TEST_SUITE_P(Karaoke, KaraokeWrongSong,
                         testing::Values(WrongSong{"nanzhu", "nanchang", "不合适的歌",
                                                   "g22_no3.png"},
                                         WrongSong{"nvzhu", "nvchang", "沉迷吸猫", "g22_no2.png"}));

}  // namespace
