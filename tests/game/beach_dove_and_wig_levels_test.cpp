// The duck-boat beach (scene group 18, chapter 14), the white dove (group 19, chapter 15) and
// the wig in the wind (group 20, chapter 17) as they ship, played by their scenario files. The
// scenarios check what is shown and when; these tests check what a scenario cannot see: the
// grass clump with a full bar, which play never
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

}  // namespace
