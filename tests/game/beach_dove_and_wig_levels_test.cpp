// The duck-boat beach (scene group 18, chapter 14), the white dove (group 19, chapter 15) and
// the wig in the wind (group 20, chapter 17) as they ship, played by their scenario files. The
// scenarios check what is shown and when; these tests check what a scenario cannot see: the
// result picture of every ending, and the grass clump with a full bar, which play never
// reaches (chapter 17 has six items for five slots, and the cat eats the first two stalks
// before the third can be taken).

#include "game/interaction/prop.h"
#include "game/inventory/item_pack.h"
#include "game/levels/group20/wei_ba_cao20.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

class BeachDoveAndWigLevels : public LevelScenarioTest {
protected:
    // Fills every free slot of the bar with copies of the purring cat (item 168), without the
    // item-obtained popup: more items than the level holds, which play cannot do.
    static void fillTheBar() {
        const auto& cat = *levelObject("maod").getComponent<game::Prop>();
        game::ItemPack& bar = *game::ItemPack::Instance;
        while (bar.ItemPackNnm()) bar.PutIn(cat, false, nullptr);
    }
    static bool barFullNoticeShown() { return game::ItemPack::Instance->tip->activeInHierarchy(); }
    static int stalksTaken() { return levelObject("caodian").getComponent<game::WeiBaCao20>()->c; }
};

TEST_F(BeachDoveAndWigLevels, GrassWithAFullBarLeavesTheFirstStalksSilentlyInPlace) {
    play("store ZQTutorial 1\nboot\nplay 17");
    fillTheBar();
    play("press WeiBaCao20.onClick\nexpect shown c1\nexpect noitem 165");
    EXPECT_FALSE(barFullNoticeShown());
    EXPECT_EQ(stalksTaken(), 0) << "the next tap tries the first stalk again";
}

TEST_F(BeachDoveAndWigLevels, GrassWithAFullBarShowsTheNoticeForTheThirdStalkAndKeepsIt) {
    play(
        "store ZQTutorial 1\nboot\nplay 17\npress WeiBaCao20.onClick\ntap TipPanel\n"
        "press WeiBaCao20.onClick\ntap TipPanel");
    fillTheBar();
    play("press WeiBaCao20.onClick\nexpect shown c3\nexpect noitem 167");
    EXPECT_TRUE(barFullNoticeShown());
    EXPECT_EQ(stalksTaken(), 2) << "the next tap tries the third stalk again";
}

TEST_F(BeachDoveAndWigLevels, HairOrnamentStaysOnTheClothWhileTheBarIsFull) {
    play("store ZQTutorial 1\nboot\nplay 17");
    fillTheBar();
    play("press FaDian20.onClick\nexpect shown fashi\nexpect noitem 170");
    game::ItemPack::Instance->CloseTip();
    EXPECT_TRUE(image("fadian").hitTest) << "the cloth still takes taps";
}

// Each ending's scenario, and the picture its result object shows at the end.
struct EndingPicture {
    const char* scenario;
    const char* resultObject;  // "success" or "failed2"
    const char* picture;
};

class BeachDoveAndWigEndingPictures : public BeachDoveAndWigLevels,
                                      public testing::WithParamInterface<EndingPicture> {};

TEST_P(BeachDoveAndWigEndingPictures, ResultObjectShowsTheEndingsPicture) {
    playFile(GetParam().scenario);
    EXPECT_EQ(pictureOf(GetParam().resultObject), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    BeachDoveAndWig, BeachDoveAndWigEndingPictures,
    testing::Values(
        EndingPicture{"ch14_er_ren_xiao_huang_ya_chuan.scenario", "success", "g18_yes.png"},
        EndingPicture{"ch14_san_ren_shao_kao.scenario", "failed2", "g18_no2.png"},
        EndingPicture{"ch14_fail_spade_on_the_bodyguard.scenario", "failed2", "g18_no.png"},
        EndingPicture{"ch14_fail_beaten_by_the_bodyguard.scenario", "failed2", "g18_no.png"},
        EndingPicture{"ch14_fail_crab_for_nanzhu.scenario", "failed2", "g18_no.png"},
        EndingPicture{"ch14_fail_tickets_while_the_bodyguard_watches.scenario", "failed2",
                      "g18_no.png"},
        EndingPicture{"ch15_bai_ge_song_ai_xin.scenario", "success", "g19_yes.png"},
        EndingPicture{"ch15_ying_tao_za_ju_zi_tou.scenario", "failed2", "g19_no3.png"},
        EndingPicture{"ch15_fail_pebble_for_nanzhu.scenario", "failed2", "g19_no.png"},
        EndingPicture{"ch15_fail_pebble_for_the_dove.scenario", "failed2", "g19_no.png"},
        EndingPicture{"ch15_fail_cherries_for_the_dove.scenario", "failed2", "g19_no2.png"},
        EndingPicture{"ch17_chui_zou_jia_fa.scenario", "success", "g20_yes.png"},
        EndingPicture{"ch17_fa_xing_hui_luan.scenario", "failed2", "g20_no.png"},
        EndingPicture{"ch17_men_sao_ke_ai.scenario", "failed2", "g20_no2.png"},
        EndingPicture{"ch17_fail_third_stalk_for_the_cat.scenario", "failed2", "g20_no3.png"},
        EndingPicture{"ch17_fail_stalk_for_nanzhu.scenario", "failed2", "g20_no4.png"}));

}  // namespace
