/*
 * Checks the ready-made interaction behaviours that a level configures by data alone: clicks, item
 * drops, state switches, tap guards, animations, tap rings and a scene button. A test describes
 * its objects as JSON, playLevel() builds them into the fixture level and waits until input is
 * open, and simulated taps and drags or direct calls set the behaviours off. The outcome is read
 * from object visibility, the images' hitTest flags, the item slots and the sound events. Many
 * tests share one set of marks, so each list entry leaves its own trace, and clear isGameStart to
 * stand for a locked level.
 */
#include "game/interaction/simple_click.h"

#include "engine/core/registry.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "game/interaction/base_button.h"
#include "game/interaction/base_prop.h"
#include "game/interaction/click_quan.h"
#include "game/interaction/simple_animation.h"
#include "game/interaction/simple_drag.h"
#include "game/interaction/state_change.h"
#include "tests/game/item_bar_fixture.h"

namespace {

// A scripted object that counts the drops reaching it.
class CounterScript : public game::BaseProp {
    ENGINE_COMPONENT(CounterScript, game::BaseProp)
public:
    int reactions = 0;
    // Runs when a dropped item is handed to this object, so a count of 0 proves that the drop went
    // elsewhere.
    void PlayAction() override { ++reactions; }
};

class GenericBehavioursTest : public ItemBarTest {
protected:
    // The type has to be registered before playLevel(), because the scene data refers to it by the
    // name "CounterScript".
    void SetUp() override {
        ItemBarTest::SetUp();
        engine::Registry::add<CounterScript>();
    }

    // Behaviours refer to other objects by full scene path, so the short names are expanded here.
    static Json refs(std::initializer_list<const char*> names) {
        Json list = Json::array();
        for (const char* name : names) list.push_back(levelPath(name));
        return list;
    }
    // Marks along the top: "s" to show, "h" to hide, "r1".."r3" whose taps are switched, and
    // "vase" to destroy; "gift" is a hidden prop of item 104.
    static std::vector<Json> marks() {
        std::vector<Json> objects = {picture("s", -400, 750, {}, {{"active", false}}),
                                     picture("h", -200, 750), picture("vase", 0, 750)};
        float x = 0;
        for (const char* name : {"r1", "r2", "r3"}) {
            objects.push_back(picture(name, x += 150, 750));
            // picture() puts the Image first, so components[0] is the one that takes taps. Only r3
            // starts with hitTest on; r1 and r2 start off, so each switch in either direction is
            // visible.
            objects.back()["components"][0]["hitTest"] = std::string(name) == "r3";
        }
        Json gift = prop("gift", 104, "PICK", 0, 0);
        // Hidden, the gift cannot be tapped, so item 104 can reach a slot only through the
        // behaviour under test.
        gift["active"] = false;
        objects.push_back(gift);
        return objects;
    }
    bool hitTest(const std::string& name) {
        return levelObject(name).getComponent<engine::Image>()->hitTest;
    }
    // Configured with every list given and both raycast lists naming "r2": on, then off.
    static Json everyList() {
        return {{"showItems", refs({"s"})},
                {"hideItems", refs({"h"})},
                {"showRaycasts", refs({"r1", "r2"})},
                {"hideRaycasts", refs({"r2", "r3"})},
                {"prop", levelPath("gift")},
                {"isDestory", true},
                {"obj", levelPath("vase")}};
    }
};

TEST_F(GenericBehavioursTest, SimpleClickGivesShowsSwitchesHidesAndDestroysInThatOrder) {
    std::vector<Json> objects = marks();
    Json fields = everyList();
    fields["type"] = "SimpleClick";
    objects.push_back(picture("clicker", 0, 200, {fields}));
    playLevel(objects);
    // The reference is taken while the vase exists and turns false once it is destroyed, which a
    // later lookup by name could not show.
    const engine::Ref<engine::GameObject> vase = &levelObject("vase");
    tap("clicker");
    EXPECT_EQ(slotIds()[0], 104);
    EXPECT_TRUE(levelObject("s").activeSelf());
    EXPECT_FALSE(levelObject("h").activeSelf());
    EXPECT_TRUE(hitTest("r1"));
    // r2 starts off and stands in both lists: on then off ends at off, while the opposite order
    // would leave it on.
    EXPECT_FALSE(hitTest("r2")) << "taps off after on";
    EXPECT_FALSE(hitTest("r3"));
    EXPECT_FALSE(vase);
    EXPECT_TRUE(shown(inLevel("clicker"))) << "obj is destroyed instead of the clicker";
}

TEST_F(GenericBehavioursTest, SimpleClickDoesNothingLockedOrUnconfiguredAndMayDestroyItself) {
    std::vector<Json> objects = marks();
    Json every = everyList();
    every["type"] = "SimpleClick";
    objects.push_back(picture("locked", -300, 200, {every}));
    objects.push_back(picture("bare", 0, 200, {{{"type", "SimpleClick"}}}));
    // With isDestory set and no obj given, the clicker itself is what gets destroyed.
    objects.push_back(picture("self", 300, 200, {{{"type", "SimpleClick"}, {"isDestory", true}}}));
    playLevel(objects);
    // Every field of "bare" is left out, so this tap must pass through all the steps without a
    // target.
    tap("bare");
    controller().isGameStart = false;
    tap("locked");
    controller().isGameStart = true;
    // One set of checks serves both earlier taps: neither the bare clicker nor the locked one may
    // have changed a slot or a mark.
    EXPECT_EQ(slotIds(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(levelObject("s").activeSelf());
    EXPECT_TRUE(levelObject("h").activeSelf());
    EXPECT_FALSE(hitTest("r1"));
    EXPECT_TRUE(hitTest("r3"));
    EXPECT_TRUE(shown(inLevel("vase")));
    tap("self");
    EXPECT_FALSE(shown(inLevel("self")));
}

TEST_F(GenericBehavioursTest, SimpleDragTakesOnlyItsItemAndHandlesEveryListEntry) {
    std::vector<Json> objects = marks();
    // The keys differ from those of SimpleClick: the lists are singular (showItem, hideRaycast)
    // and the object to destroy is "Object" instead of "obj". r3 is in both raycast lists to show
    // that hiding comes last.
    Json fields = {{"type", "SimpleDrag"},
                   {"id", 102},
                   {"showItem", refs({"s"})},
                   {"hideItem", refs({"h"})},
                   {"showRaycast", refs({"r1", "r2", "r3"})},
                   {"hideRaycast", refs({"r3"})},
                   {"prop", levelPath("gift")},
                   {"isDestory", true},
                   {"Object", levelPath("vase")},
                   {"soundType", "ZiPai"},
                   {"isVoice", true}};
    objects.push_back(picture("target", 0, 200, {fields}));
    objects.push_back(prop("a", 101, "PICK", -300, -300));
    objects.push_back(prop("b", 102, "PICK", 300, -300));
    playLevel(objects);
    // The data gives the target no tag, so the behaviour has set it itself; drops are taken by
    // objects with this tag.
    EXPECT_EQ(levelObject("target").tag(), "Interaction");
    pick("a");
    pick("b");
    drop("Slot0", "target");  // 101: refused
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 102, 0}));
    EXPECT_FALSE(levelObject("s").activeSelf());
    // The sound belongs to an accepted drop, so a refused item stays silent as well as in its
    // slot.
    EXPECT_EQ(effects("ZiPai"), 0);

    const engine::Ref<engine::GameObject> vase = &levelObject("vase");
    drop("Slot1", "target");
    EXPECT_EQ(effects("ZiPai"), 1);
    // 104 lands in slot 1 because 102 left it first. Had the gift been given before the item was
    // taken, slot 1 would still have been full and the gift would have gone to slot 2.
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 104, 0})) << "its item out, the prop's in";
    EXPECT_TRUE(levelObject("s").activeSelf());
    EXPECT_FALSE(levelObject("h").activeSelf());
    EXPECT_TRUE(hitTest("r1"));
    EXPECT_TRUE(hitTest("r2"));
    EXPECT_FALSE(hitTest("r3"));
    EXPECT_FALSE(vase);
}

TEST_F(GenericBehavioursTest, StateChangeSwitchesOnceAndOnlyWhileUnlocked) {
    // "two" starts hidden, so a switch shows on both objects. The tap reaches Change through the
    // PointerEvents entry, which names the method.
    playLevel({picture("one", -200, 200), picture("two", 200, 200, {}, {{"active", false}}),
               picture("switch", 0, -200,
                       {{{"type", "StateChange"},
                         {"showItem1", levelPath("one")},
                         {"showItem2", levelPath("two")}},
                        {{"type", "PointerEvents"},
                         {"onPointerClick",
                          {{{"target", levelPath("switch")}, {"method", "Change"}}}}}})});
    controller().isGameStart = false;
    tap("switch");
    EXPECT_TRUE(shown(inLevel("one")));
    controller().isGameStart = true;
    tap("switch");
    EXPECT_FALSE(shown(inLevel("one")));
    EXPECT_TRUE(shown(inLevel("two")));
    // A second unlocked tap must not swap the pictures back: the change goes one way.
    tap("switch");
    EXPECT_FALSE(shown(inLevel("one")));
    EXPECT_TRUE(shown(inLevel("two")));
}

TEST_F(GenericBehavioursTest, DragEventSwallowsAnyItemAndEnteringItStealsTheRegistration) {
    // "bin" lies inside "door": moving from the bin back onto the door enters nothing new.
    Json bin = picture("bin", 60, 0, {{{"type", "DragEvent"}}}, {{"tag", "Interaction"}});
    // The bin spans 30 to 90 across, measured from the door's centre, so the centre of the door
    // stays free of it and both can be aimed at separately.
    bin["size"] = {60, 60};
    Json door = scripted("door", "CounterScript", -200, 200);
    door["size"] = {300, 300};
    door["children"] = Json::array({bin});
    playLevel({door, prop("a", 101, "PICK", -300, -300), prop("b", 102, "PICK", 300, -300)});
    pick("a");
    pick("b");
    // Entering the door registers it for the drop, and entering the bin replaces that. Going back
    // does not enter the door again, since the pointer never left its area, so the release finds
    // no registration of the door and item 101 stays in slot 0.
    driver->press(centre("Slot0"));
    driver->move(centre("door"));
    driver->move(centre("bin"));
    driver->move(centre("door"));
    driver->release(centre("door"));
    EXPECT_EQ(levelObject("door").getComponent<CounterScript>()->reactions, 0);
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 102, 0}));

    // Released over the bin, item 102 is used up although nothing reacts to it; the door around
    // the bin gets no call.
    drop("Slot1", "bin");
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 0, 0}));
    EXPECT_EQ(levelObject("door").getComponent<CounterScript>()->reactions, 0);
}

TEST_F(GenericBehavioursTest, ClickPropKeepsTapsFromTheObjectItLiesIn) {
    Json guard = picture("guard", 0, 0, {{{"type", "ClickProp"}}});
    Json clicker = picture("clicker", 0, 200, {{{"type", "SimpleClick"}, {"isDestory", true}}});
    clicker["size"] = {400, 400};
    clicker["children"] = Json::array({guard});
    playLevel({clicker});
    tap("guard");
    EXPECT_TRUE(shown(inLevel("clicker")));
    // The guard reaches 80 units from the centre and the clicker 200, so an offset of 150 hits the
    // clicker alone. This shows that it was the guard that kept the first tap away.
    driver->tap(centre("clicker") + engine::Vec2{150, 150});
    EXPECT_FALSE(shown(inLevel("clicker")));
}

TEST_F(GenericBehavioursTest, SimpleAnimationMovesOverOneSecondByDefaultAndFadesThenHides) {
    Json mover = picture("mover", -300, 0);
    // No timer is given, so the default of one second applies. Move() carries moveTransform to pos
    // and handles the four lists on arrival.
    Json animation = {{"type", "SimpleAnimation"},
                      {"pos", levelPath("goal")},
                      {"moveTransform", levelPath("mover")},
                      {"showItems", refs({"s"})},
                      {"hideItems", refs({"h"})},
                      {"showItemRay", refs({"r1"})},
                      {"hideItemRay", refs({"r3"})}};
    std::vector<Json> objects = marks();
    objects.push_back(mover);
    objects.push_back(picture("goal", 300, 0));
    objects.push_back(picture("animator", 0, -300, {animation}));
    playLevel(objects);
    auto& animator = *levelObject("animator").getComponent<game::SimpleAnimation>();
    const engine::Vec3 goal = levelObject("goal").worldPosition();

    controller().isGameStart = false;
    animator.Move();
    // Longer than the whole move would take, so a move that had started despite the lock would be
    // seen.
    driver->advance(1.1);
    EXPECT_FLOAT_EQ(levelObject("mover").localPosition().x, -300) << "locked: nothing";
    controller().isGameStart = true;

    animator.Move();
    EXPECT_EQ(animator.timer, 1) << "the default is kept";
    driver->advance(0.5);
    // Canvas units become world units by dividing by 192: the mover starts at -300 / 192 =
    // -1.5625. Half the time has to bring it half way to the goal, and the lists must still be
    // untouched.
    EXPECT_NEAR(levelObject("mover").worldPosition().x, (goal.x + (-300.f / 192)) / 2, 0.05);
    EXPECT_FALSE(levelObject("s").activeSelf());
    // Makes 1.05 seconds in total, just past the end of the move.
    driver->advance(0.55);
    EXPECT_NEAR(levelObject("mover").worldPosition().x, goal.x, 1e-4);
    EXPECT_TRUE(levelObject("s").activeSelf());
    EXPECT_FALSE(levelObject("h").activeSelf());
    EXPECT_TRUE(hitTest("r1"));
    EXPECT_FALSE(hitTest("r3"));

    // Fade() works on the object named by pos, not on the one that was moved: the goal is half
    // transparent after half a second and hidden after the full one.
    animator.Fade();
    driver->advance(0.5);
    EXPECT_NEAR(levelObject("goal").getComponent<engine::Image>()->color.a, 0.5, 0.05);
    driver->advance(0.55);
    EXPECT_FALSE(levelObject("goal").activeSelf());
}

TEST_F(GenericBehavioursTest, EveryReleaseLeavesATapRingThatFadesAndGoesInAThirdOfASecond) {
    // An empty level is enough, as the ring comes from the boot scene and needs no object under
    // the finger.
    playLevel({});
    driver->tap({200, 300});
    engine::GameObject* ring = world().find("quan(Clone)");
    ASSERT_NE(ring, nullptr);
    const engine::Ref<engine::GameObject> alive = ring;
    EXPECT_NEAR(ring->worldPosition().x, engine::Camera::screenToWorldMain({200, 300}).x, 1e-4);
    driver->advance(0.15);
    EXPECT_LT(ring->getComponent<engine::Image>()->color.a, 1);
    // The ring's template has scale 0.5, so a larger value shows that it grows while it fades.
    EXPECT_GT(ring->localScale().x, 0.5f);
    // 0.15 + 0.2 = 0.35 seconds, just over the third of a second that the ring lasts.
    driver->advance(0.2);
    EXPECT_FALSE(alive);
}

TEST_F(GenericBehavioursTest, ATapOnALockedLevelLeavesAGreyRingThatShrinks) {
    playLevel({});
    // Makes sure the level began unlocked, so that the grey ring can only come from the flag
    // cleared next.
    ASSERT_TRUE(game::UIGameManager::Instance->isGameStart);
    game::UIGameManager::Instance->isGameStart = false;  // a sequence runs
    driver->tap({200, 300});
    engine::GameObject* ring = world().find("quan(Clone)");
    ASSERT_NE(ring, nullptr);
    const engine::Ref<engine::GameObject> alive = ring;
    driver->advance(0.25);
    const engine::Color tint = ring->getComponent<engine::Image>()->color;
    EXPECT_NEAR(tint.r, game::ClickQuan::kBusyTint.r, 1e-4);
    EXPECT_LT(tint.a, 1);
    EXPECT_LT(ring->localScale().x, 1);
    driver->advance(0.3);
    // The grey ring has to be gone by 0.55 seconds; the search by name below would otherwise be
    // able to find it instead of the new one.
    EXPECT_FALSE(alive);

    game::UIGameManager::Instance->isGameStart = true;  // the sequence is over: a plain ring
    driver->tap({200, 300});
    // Gives the new ring frames in which to choose its look; a red part of 1 means it carries no
    // busy tint.
    driver->frames(2);
    EXPECT_NEAR(world().find("quan(Clone)")->getComponent<engine::Image>()->color.r, 1, 1e-4);
}

TEST_F(GenericBehavioursTest, BaseButtonEntersTheNamedScene) {
    playLevel({picture("button", 0, 0, {{{"type", "BaseButton"}}})});
    levelObject("button").getComponent<game::BaseButton>()->OnEnterSence("StartGame");
    // The new scene is looked for one frame after the request, not straight after the call.
    driver->frames(1);
    EXPECT_EQ(world().activeSceneName(), "StartGame");
}

}  // namespace
