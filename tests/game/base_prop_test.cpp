/*
 * Plays small levels built from JSON objects to check the shared steps of interaction scripts:
 * taking items, locking the game, chaining tweens, ending a level and sharing one flag instance.
 * Four scripts defined here exercise the edges, and two of the game's own play a cafe scene
 * through a win and a failure. A test picks items into slots, drops them on objects or taps, then
 * advances game time in pieces placed just before and just after a step is due.
 */
#include "game/interaction/base_prop.h"

#include "engine/core/registry.h"
#include "game/interaction/shared_flag_prop.h"
#include "game/levels/group01/dianzhu.h"
#include "game/levels/group01/nver_cos.h"
#include "tests/game/item_bar_fixture.h"

namespace {

using game::BaseProp;
using game::SharedFlagProp;

// ---- scripts for the vocabulary's edges ---------------------------------------------------

// Item 101 twice (only the first row runs), 102 kept in the bar, 103 taken with a lock.
class ItemTestScript : public BaseProp {
    ENGINE_COMPONENT(ItemTestScript, BaseProp)
public:
    int firsts = 0;
    int seconds = 0;
    int repeats = 0;
    bool lockedInHandler = false;

    // The rows are tried in order on a drop. Once the first has taken item 101 the slot is empty,
    // so the second row for the same item finds nothing.
    void PlayAction() override {
        ConstainIdOnce(101, [this] { ++firsts; });
        ConstainIdOnce(101, [this] { ++seconds; });
        ConstainIdRepeat(102, [this] { ++repeats; });
        // Reads the lock inside the handler, which shows that it is taken before the handler runs
        // and not after.
        ConstainIdOver(103, [this] { lockedInHandler = isLocked(); });
    }
    // Gives 0 while no item has been kept.
    int keptId() const { return tempProp ? tempProp->id : 0; }
};

// A tap chains a linear move, a looping scale, a delayed call and a routine.
class ChainScript : public BaseProp {
    ENGINE_COMPONENT(ChainScript, BaseProp)
public:
    static inline int grows = 0;  // also counts grows of scripts already destroyed
    bool scaled = false;
    bool called = false;
    bool waited = false;

    // The move lasts 1 s, and only its completion leads on to grow.
    void onClick() { moveX("box", 300, 1, Ease::Linear).then(&ChainScript::grow); }
    void grow() {
        ++grows;
        // Two loops of 0.5 s finish 1 s after grow starts, and onComplete waits for both. The
        // delayed call at 0.25 s and the routine at 0.5 s run alongside, so the order is called,
        // waited, scaled.
        scale("box", 2, 0.5f, Ease::Linear).loops(2).onComplete([this] { scaled = true; });
        after(0.25f, &ChainScript::call);
        startRoutine(Delety(0.5f, [this] { waited = true; }));
    }
    void call() { called = true; }
    // A step with a name the level lacks stops there.
    void broken() {
        OpenObj("a");
        OpenObj("missing");
        OpenObj("b");
    }

    // These names are how a level's pointer events and callOperation reach the methods; call is
    // reached by member pointer and needs no name here.
    static void bind(engine::Binder<ChainScript>& b) {
        b.method("onClick", &ChainScript::onClick)
            .method("grow", &ChainScript::grow)
            .method("broken", &ChainScript::broken);
    }
};

// A locked sequence of 1 s that one tap starts, and endings through endWith.
class EndingScript : public BaseProp {
    ENGINE_COMPONENT(EndingScript, BaseProp)
public:
    Sprite spNO;
    int sequences = 0;

    // Counts only after the lock is won, so a tap during a running sequence leaves sequences
    // unchanged. The lock is held until done runs 1 s later.
    void onClick() {
        if (!takeLock()) return;
        ++sequences;
        after(1, &EndingScript::done);
    }
    void done() { unlock(); }
    // The first list is hidden, the second shown, and the picture goes on the level's "failed2"
    // object; GameOver then records the ending under its name.
    void fail() { endWith({"a"}, {"b", "c"}, spNO).GameOver("测试：结局"); }
    // A name the level lacks stops the ending there: no picture, no ending.
    void broken() { endWith({"a", "missing"}, {"b"}, spNO).GameOver("测试：结局"); }

    static void bind(engine::Binder<EndingScript>& b) {
        b.field("spNO", &EndingScript::spNO)
            .method("onClick", &EndingScript::onClick)
            .method("fail", &EndingScript::fail)
            .method("broken", &EndingScript::broken);
    }
};

// The base takes the script's own type, so instance gives a FlagScript and isOpen can be reached
// without a cast.
class FlagScript : public SharedFlagProp<FlagScript> {
    ENGINE_COMPONENT(FlagScript, SharedFlagProp<FlagScript>)
public:
    bool isOpen = false;
};

class BasePropTest : public ItemBarTest {
protected:
    // Level data names scripts by type, so these types are registered before a test plays a level
    // that uses them.
    void SetUp() override {
        ItemBarTest::SetUp();
        engine::Registry::add<game::NverCos>();
        engine::Registry::add<game::Dianzhu>();
        engine::Registry::add<ItemTestScript>();
        engine::Registry::add<ChainScript>();
        engine::Registry::add<FlagScript>();
        engine::Registry::add<EndingScript>();
    }

    // Scene group 1's cafe, cut down to what the two example scripts use.
    void playCafe() {
        std::vector<Json> objects = {
            scripted("nver", "NverCos", -300, 250),
            scripted("dianzhang1", "Dianzhu", 250, 250,
                     {{"spYES", "Image/Items/item_101"}, {"spNO", "Image/Items/item_102"}}),
            prop("qian", 153, "PICK", -300, -300), prop("fu", 154, "PICK", 300, -300)};
        const char* shownNames[] = {"naner", "lamian", "nvzhu", "nanzhu"};
        const char* hiddenNames[] = {"nvercos", "likai",  "dianzhang2", "nvzhu2", "nanzhu2",
                                     "nver2",   "naner2", "success",    "failed2"};
        // Raised before each use and carried on through both loops, so the 13 pictures stand 60
        // apart in one row: the shown ones from -390 to -210, the hidden ones from -150 to 330.
        float x = -450;
        for (const char* name : shownNames) objects.push_back(picture(name, x += 60, 700));
        for (const char* name : hiddenNames)
            objects.push_back(picture(name, x += 60, 700, {}, {{"active", false}}));
        playLevel(objects);
    }
};

TEST_F(BasePropTest, CafeWinsOnceTheSecondLeadHasLeftInCostume) {
    playCafe();
    // Picked items fill the slots from the left: "fu" (154) goes to Slot0 and "qian" (153) to
    // Slot1. The drops below depend on this order.
    pick("fu");
    pick("qian");
    drop("Slot0", "nver");
    EXPECT_FALSE(controller().isGameStart);
    EXPECT_FALSE(levelObject("nver").activeSelf());
    EXPECT_TRUE(levelObject("nvercos").activeSelf());
    EXPECT_EQ(slotIds(), (std::vector<int>{0, 153, 0}));

    // 1.95 s and then 0.1 s more enclose the change due 2 s after the drop.
    driver->advance(1.95);
    EXPECT_FALSE(levelObject("likai").activeSelf());
    driver->advance(0.1);
    EXPECT_TRUE(levelObject("likai").activeSelf());
    EXPECT_FALSE(levelObject("nvercos").activeSelf());
    EXPECT_FALSE(levelObject("naner").activeSelf());

    drop("Slot1", "dianzhang1");  // still locked: nothing happens
    EXPECT_EQ(slotIds(), (std::vector<int>{0, 153, 0}));
    EXPECT_FALSE(levelObject("dianzhang2").activeSelf());

    // Brings the time since the drop to about 4 s: "likai" has moved out to x 900 and is hidden,
    // and only then are the flag set and the lock released.
    driver->advance(2);
    EXPECT_FLOAT_EQ(levelObject("likai").localPosition().x, 900);
    EXPECT_FALSE(levelObject("likai").activeSelf());
    EXPECT_TRUE(game::NverCos::instance->isOpen);
    EXPECT_TRUE(controller().isGameStart);

    // The same drop that did nothing under the lock now wins, because NverCos has isOpen set.
    drop("Slot1", "dianzhang1");
    EXPECT_TRUE(levelObject("dianzhang2").activeSelf());
    EXPECT_TRUE(levelObject("nvzhu2").activeSelf());
    EXPECT_FALSE(levelObject("nver2").activeSelf());
    EXPECT_EQ(levelObject("success").getComponent<engine::Image>()->picture,
              levelObject("dianzhang1").getComponent<game::Dianzhu>()->spYES);
    // The ending is stored at the drop itself, while the result panel is checked only after 2 s
    // more.
    EXPECT_EQ(store().getInt("吃拉面"), 1);
    driver->advance(2);
    EXPECT_TRUE(object("Success").activeSelf());
}

TEST_F(BasePropTest, CafeFailsWithoutAnEndingWhenTheMoneyComesFirst) {
    playCafe();
    // With "fu" left lying, the money lands in Slot0 and the costume step has not run, so the same
    // drop on "dianzhang1" takes the failing branch.
    pick("qian");
    drop("Slot0", "dianzhang1");
    EXPECT_FALSE(levelObject("nver").activeSelf());
    EXPECT_TRUE(levelObject("nver2").activeSelf());
    EXPECT_TRUE(levelObject("naner2").activeSelf());
    EXPECT_EQ(levelObject("failed2").getComponent<engine::Image>()->picture,
              levelObject("dianzhang1").getComponent<game::Dianzhu>()->spNO);
    // This failure shows its picture and panel but records no ending.
    EXPECT_FALSE(store().hasKey("吃拉面"));
    driver->advance(2);
    EXPECT_TRUE(object("Failed").activeSelf());
    EXPECT_FALSE(object("Success").activeSelf());
}

TEST_F(BasePropTest, ItemTestsTakeKeepOrLockAsTheirNamesSay) {
    playLevel({scripted("tester", "ItemTestScript", 0, 200), prop("a", 101, "PICK", -300, -300),
               prop("b", 102, "PICK", 0, -300), prop("c", 103, "PICK", 300, -300),
               prop("d", 104, "PICK", 0, 550)});
    const auto& tester = *levelObject("tester").getComponent<ItemTestScript>();
    EXPECT_EQ(levelObject("tester").tag(), "Interaction") << "tagged at first activation";
    pick("a");
    pick("b");
    pick("c");

    drop("Slot0", "tester");
    EXPECT_EQ(tester.firsts, 1);
    EXPECT_EQ(tester.seconds, 0) << "the slot is empty once the first row took it";
    // Dropped twice from the same slot: a repeating row leaves the item in the bar, so both drops
    // count.
    drop("Slot1", "tester");
    drop("Slot1", "tester");
    EXPECT_EQ(tester.repeats, 2);
    EXPECT_EQ(tester.keptId(), 102);
    // Slot0 was emptied by item 101, so 104 lands there, left of the two items still held.
    pick("d");
    drop("Slot0", "tester");  // 104: no row takes it
    EXPECT_EQ(slotIds(), (std::vector<int>{104, 102, 103}));

    drop("Slot2", "tester");
    EXPECT_TRUE(tester.lockedInHandler);
    // The handler starts nothing that would unlock, so the game is still locked after the drop.
    EXPECT_FALSE(controller().isGameStart);
    EXPECT_EQ(slotIds(), (std::vector<int>{104, 102, 0}));
}

TEST_F(BasePropTest, TweensCompleteIntoTheNextStepAndDelayedStepsRun) {
    Json tapper =
        picture("tapper", 0, -200,
                {{{"type", "ChainScript"}},
                 {{"type", "PointerEvents"},
                  {"onPointerClick", {{{"target", levelPath("tapper")}, {"method", "onClick"}}}}}});
    playLevel({tapper, picture("box", -300, 300), picture("a", 0, 600, {}, {{"active", false}}),
               picture("b", 200, 600, {}, {{"active", false}})});
    auto& script = *levelObject("tapper").getComponent<ChainScript>();
    // The counter is static and keeps its value from one test to the next.
    ChainScript::grows = 0;
    tap("tapper");
    driver->advance(0.5);
    // The box covers 600 units in 1 s, so the tolerance of 12 allows for 0.02 s of travel.
    EXPECT_NEAR(levelObject("box").localPosition().x, 0, 12) << "linear: halfway at half time";
    EXPECT_EQ(ChainScript::grows, 0);
    driver->advance(0.55);
    EXPECT_EQ(ChainScript::grows, 1);
    EXPECT_FLOAT_EQ(levelObject("box").localPosition().x, 300);
    // About 1.35 s after the tap, with grow run at about 1 s: the call due at 1.25 s has run, the
    // routine due at 1.5 s has not.
    driver->advance(0.3);
    EXPECT_TRUE(script.called);
    EXPECT_FALSE(script.waited);
    driver->advance(0.3);
    EXPECT_TRUE(script.waited);
    EXPECT_FALSE(script.scaled) << "two runs of 0.5 s";
    // About 2.15 s after the tap, past the end of the second scale run at 2 s. The box stays at
    // double size, so the second run does not turn back to the start.
    driver->advance(0.5);
    EXPECT_TRUE(script.scaled);
    EXPECT_EQ(levelObject("box").localScale(), engine::Vec3::one() * 2);

    // Run through runStep, the failed lookup ends this step and is logged, and the test carries
    // on. What was opened before it stays open.
    engine::runStep("a tap", [&] { script.callOperation("broken"); });
    EXPECT_TRUE(engine::Log::contains("no object named \"missing\""));
    EXPECT_TRUE(levelObject("a").activeSelf());
    EXPECT_FALSE(levelObject("b").activeSelf());
}

TEST_F(BasePropTest, TakeLockStartsOneSequenceAtATimeAndEndWithShowsTheEndingsScene) {
    Json ender =
        picture("ender", 0, -200,
                {{{"type", "EndingScript"}, {"spNO", "Image/Items/item_102"}},
                 {{"type", "PointerEvents"},
                  {"onPointerClick", {{{"target", levelPath("ender")}, {"method", "onClick"}}}}}});
    // Plays the level anew and returns the script of that play, so a pointer from an earlier call
    // must not be used afterwards.
    auto level = [&] {
        playLevel({ender, picture("a", -200, 600), picture("b", 0, 600, {}, {{"active", false}}),
                   picture("c", 200, 600, {}, {{"active", false}}),
                   picture("failed2", 400, 600, {}, {{"active", false}})});
        return levelObject("ender").getComponent<EndingScript>();
    };
    EndingScript* script = level();
    tap("ender");
    tap("ender");
    EXPECT_EQ(script->sequences, 1) << "the second tap finds the game locked";
    EXPECT_FALSE(controller().isGameStart);
    // Just past the 1 s of the sequence, so the lock is free again for the third tap.
    driver->advance(1.1);
    EXPECT_TRUE(controller().isGameStart);
    tap("ender");
    EXPECT_EQ(script->sequences, 2);

    script = level();
    engine::runStep("a tap", [&] { script->callOperation("broken"); });
    EXPECT_TRUE(engine::Log::contains("no object named \"missing\""));
    // Hiding comes first, so "a" is already gone when the missing name stops the ending.
    EXPECT_FALSE(levelObject("a").activeSelf());
    EXPECT_FALSE(levelObject("b").activeSelf()) << "the rows after the missing name do not run";
    EXPECT_EQ(levelObject("failed2").getComponent<engine::Image>()->picture, nullptr);
    // Longer than the 2 s after which the cafe tests find their result panel, so a panel on its
    // way would be up by now.
    driver->advance(2.5);
    EXPECT_FALSE(object("Failed").activeSelf());

    script = level();
    engine::runStep("a tap", [&] { script->callOperation("fail"); });
    EXPECT_FALSE(levelObject("a").activeSelf());
    EXPECT_TRUE(levelObject("b").activeSelf());
    EXPECT_TRUE(levelObject("c").activeSelf());
    EXPECT_EQ(levelObject("failed2").getComponent<engine::Image>()->picture, script->spNO);
    EXPECT_TRUE(store().hasKey("测试：结局"));
    driver->advance(2.5);
    EXPECT_TRUE(object("Failed").activeSelf());
}

TEST_F(BasePropTest, ATweensNextStepIsSkippedOnceTheScriptsObjectIsGone) {
    playLevel({picture("tapper", 0, -200, {{{"type", "ChainScript"}}}), picture("box", -300, 300)});
    ChainScript::grows = 0;
    // Called directly instead of by a tap, so the tween is running when its script's object is
    // destroyed on the next line.
    levelObject("tapper").getComponent<ChainScript>()->onClick();
    world().destroy(&levelObject("tapper"));
    driver->advance(1.2);
    EXPECT_FLOAT_EQ(levelObject("box").localPosition().x, 300) << "the tween itself ran on";
    // Being static, the counter can still be read after the script is gone. The move belongs to
    // "box", which lives on, but its next step belonged to the destroyed script.
    EXPECT_EQ(ChainScript::grows, 0);
}

TEST_F(BasePropTest, SharedFlagKeepsTheFirstLiveInstanceAndStartsAfreshWithEveryPlay) {
    playLevel({picture("f1", -200, 0, {{{"type", "FlagScript"}}}),
               picture("f2", 200, 0, {{{"type", "FlagScript"}}})});
    EXPECT_EQ(FlagScript::instance.get(), levelObject("f1").getComponent<FlagScript>());
    EXPECT_FALSE(shown(inLevel("f2"))) << "a second one destroys its own object";
    // Set only to show that the next play does not inherit it: the new "f1" becomes the instance
    // and has its own isOpen, false again.
    FlagScript::instance->isOpen = true;

    playLevel({picture("f1", -200, 0, {{{"type", "FlagScript"}}})});
    EXPECT_EQ(FlagScript::instance.get(), levelObject("f1").getComponent<FlagScript>());
    EXPECT_FALSE(FlagScript::instance->isOpen);
}

}  // namespace
