// The tutorial level (scene group 25), the noodle shop (scene group 1, chapter 18) and the
// garden (scene group 2, chapter 23) as they ship, played through the scenario runner. The
// scenario files check what is shown and when, and the picture each ending puts on the result
// panel; these tests check what a scenario cannot: a tap where the umbrella lies before it may
// be picked up, the level's own sounds, and a guide that stays on its last step.

#include <string>

#include "engine/input/hit_test.h"
#include "game/inventory/item_pack.h"
#include "game/levels/group25/xia_yu25.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

class TutorialNoodleAndGardenLevels : public LevelScenarioTest {
protected:
    // Taps where the named object lies, whatever takes the tap there.
    void tapAt(const std::string& name) {
        runner->driver().tap(engine::rectangleCentreOnScreen(levelObject(name)));
    }
    static bool played(const std::string& clip) { return audioEvents("play " + clip) > 0; }
    static bool holdsAnItem() { return game::ItemPack::Instance->HaveItem(); }
};

// The tutorial after its introduction, on its first step.
constexpr const char* kTutorialStart = "boot\nplay 1\nwait 13\npress TutorialPanel.OnEnterBtn";

TEST_F(TutorialNoodleAndGardenLevels, UmbrellaTakesNoTapUntilItRains) {
    play(kTutorialStart);
    tapAt("san");
    EXPECT_FALSE(holdsAnItem());
    EXPECT_EQ(game::XiaYu25::instance->i, 0);
    play("press XiaYu25.xiayu\nwait 2");
    tapAt("san");
    EXPECT_FALSE(holdsAnItem());
    play("wait 2.5\nexpect shown Step2");
    tapAt("san");
    EXPECT_TRUE(holdsAnItem());
    EXPECT_EQ(game::XiaYu25::instance->i, 2);
    play("expect shown Step3");
}

TEST_F(TutorialNoodleAndGardenLevels, WindmillWhooshesOnEveryTapAndTheRainFollows) {
    play(kTutorialStart);
    play("press XiaYu25.xiayu\nwait 1");
    EXPECT_TRUE(played("Feng.ogg"));
    EXPECT_FALSE(played("Rain.ogg"));
    engine::Audio::clearEvents();
    play("press XiaYu25.xiayu");  // locked: the whoosh only
    EXPECT_TRUE(played("Feng.ogg"));
    play("wait 3.5\nexpect unlocked");
    EXPECT_TRUE(played("Rain.ogg"));
    EXPECT_TRUE(game::XiaYu25::instance->isOpen);
}

TEST_F(TutorialNoodleAndGardenLevels, RainAgainOnTheLastStepLeavesTheGuideThere) {
    play(kTutorialStart);
    const size_t errors = engine::Log::errorCount();
    for (int rain = 1; rain <= 3; ++rain) play("press XiaYu25.xiayu\nwait 4.5\nexpect unlocked");
    play("expect shown Step3\nexpect shown Hand");
    EXPECT_EQ(game::XiaYu25::instance->i, 3);
    EXPECT_EQ(engine::Log::errorCount(), errors);
    play("pick 102\ntap TipPanel\ndrop 102 on nvzhu\nwait 2.1\nexpect panel success");
}

}  // namespace
