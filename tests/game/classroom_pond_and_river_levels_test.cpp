// The classroom (scene group 15, chapter 11), the pond (group 16, chapter 12) and the river
// (group 17, chapter 13) as they ship, played through the scenario runner. The scenarios check
// what is shown and when; these tests check what a scenario cannot see: the tint of the sinking
// lobster, and the flags the scenes set (the other value of NanZhu16::isK and LongXia17::a, set
// here before the play goes on).

#include <string>

#include "game/levels/group16/nan_zhu16.h"
#include "game/levels/group17/long_xia17.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

class ClassroomPondAndRiverLevels : public LevelScenarioTest {
protected:
    // The script on the holder of a named object: "nanzhu" sits inside NanZhu16's hit
    // rectangle.
    template <class Script>
    static Script& scriptAbove(const std::string& name) {
        auto* script = levelObject(name).parent()->getComponent<Script>();
        if (!script) throw std::runtime_error("no script above " + name);
        return *script;
    }
};

TEST_F(ClassroomPondAndRiverLevels, FatLobsterSinksWhiteAndThirtyPercentOpaque) {
    play("store ZQTutorial 1\nboot\nplay 13\npick 141\ntap TipPanel\ndrop 141 on he\nwait 1");
    const engine::Color tint = image("pang").color;
    EXPECT_FLOAT_EQ(tint.r, 1);
    EXPECT_FLOAT_EQ(tint.g, 1);
    EXPECT_FLOAT_EQ(tint.b, 1);
    EXPECT_FLOAT_EQ(tint.a, 0.3f);
}

TEST_F(ClassroomPondAndRiverLevels, MoonForHimWithoutIsKShowsOnlyHisQuestionMark) {
    play(
        "store ZQTutorial 1\nboot\nplay 12\npick 133\ntap TipPanel\ndrop 133 on yueying\n"
        "tap TipPanel");
    scriptAbove<game::NanZhu16>("nanzhu").isK = false;
    play(
        "drop 134 on nanzhu\nexpect shown w2\nexpect hidden w1\nexpect shown mm\n"
        "expect hidden mm2\nwait 2.5\nexpect panel failure");
}

TEST_F(ClassroomPondAndRiverLevels, WithASetTheFirstFishAlreadyMakesTheLobsterFat) {
    play("store ZQTutorial 1\nboot\nplay 13\npress YuGan17.onClick\nwait 4.2\ntap TipPanel");
    scriptAbove<game::LongXia17>("longxia").a = true;
    play(
        "drop 137 on longxia_touch\nexpect hidden longxia\nexpect hidden dalongxia\n"
        "expect shown panglongxia\nexpect unlocked");
}

}  // namespace
