/*
 * Plays small levels assembled in code and checks what a tap on a prop does to the bar, the store,
 * the log and the prop itself. Tests describe props as JSON, start the level through playWith,
 * send taps, then read slots and objects back. MergePropTest adds a box, its gift and loose items
 * on top of the same fixture. A level must be started before its objects can be looked up or
 * referenced.
 */
#include "game/interaction/prop.h"

#include "engine/ui/group.h"
#include "game/inventory/merge_prop.h"
#include "tests/game/item_bar_fixture.h"

namespace {

class PropTest : public ItemBarTest {
protected:
    // The level's props: "vase" is the object a prop may name as its `obj`.
    void playWith(std::vector<Json> props) {
        props.push_back(picture("vase", 300, -200));
        playLevel(props);
    }
    // Taken before a tap, the Ref can still be asked afterwards whether its object lives: it turns
    // false once the object is destroyed.
    engine::Ref<engine::GameObject> ref(const std::string& name) { return &levelObject(name); }
};

struct TapCase {
    const char* label;
    nlohmann::json fields;  // of the tapped prop "p", id 102
    bool propShown;
    bool vaseAlive;
    bool groupClosed;
};

// The rows show which field wins. With `canvas` and `obj` both set, p stays active with its group
// closed and the vase survives. With `obj` alone the vase is destroyed and p stays; with neither,
// p itself is hidden.
TEST_F(PropTest, PickTakesThePropAwayByItsCanvasElseItsObjElseByHidingIt) {
    const Json vase = levelPath("vase");
    const TapCase cases[] = {
        {"plain", Json::object(), false, true, false},
        {"with obj", {{"obj", vase}}, true, false, false},
        {"with canvas and obj", {{"obj", vase}, {"canvas", levelPath("p")}}, true, true, true},
    };
    for (const TapCase& c : cases) {
        Json p = prop("p", 102, "PICK", -200, 200, c.fields);
        p["components"].push_back({{"type", "Group"}});
        playWith({p});
        const engine::Ref<engine::GameObject> vase = ref("vase");
        tap("p");
        EXPECT_EQ(slotIds()[0], 102) << c.label;
        EXPECT_EQ(levelObject("p").activeSelf(), c.propShown) << c.label;
        EXPECT_EQ(bool(vase), c.vaseAlive) << c.label;
        const engine::Group& group = *levelObject("p").getComponent<engine::Group>();
        EXPECT_EQ(group.alpha == 0 && !group.interactable && !group.hitTest, c.groupClosed)
            << c.label;
        EXPECT_TRUE(engine::Log::contains("PointerClick:p")) << c.label;
        EXPECT_EQ(effects("playButton"), 1) << c.label;
    }
}

TEST_F(PropTest, ClosedCanvasLetsTheNextTapThroughToWhatLiesBeneath) {
    // Both props share one spot and p comes later in the list, so p lies on top and takes the
    // first tap. Its group then stops answering hit tests, and the second tap reaches 101.
    Json beneath = prop("under", 101, "PICK", -200, 200);
    Json p = prop("p", 102, "PICK", -200, 200, {{"canvas", levelPath("p")}});
    p["components"].push_back({{"type", "Group"}});
    playWith({beneath, p});
    pick("p");
    pick("p");  // the same spot again: the prop is still there, invisible
    EXPECT_EQ(slotIds(), (std::vector<int>{102, 101, 0}));
}

TEST_F(PropTest, NeedPickGivesItsItemOnceAndStaysWhileNotPickOnlyClicks) {
    playWith({prop("need", 103, "NEEDPICK", -200, 200), prop("never", 152, "NOTPICK", 200, 200)});
    tap("need");
    EXPECT_TRUE(object("TipPanel").activeSelf());
    EXPECT_EQ(slotIds(), (std::vector<int>{103, 0, 0}));
    EXPECT_TRUE(levelObject("need").activeSelf());
    // The prop has turned itself into NOTPICK, so later taps find it in the same state as `never`.
    EXPECT_EQ(levelObject("need").getComponent<game::Prop>()->propType, game::PropType::NOTPICK);
    tap("TipPanel");
    tap("need");
    tap("never");
    tap("never");
    EXPECT_EQ(slotIds(), (std::vector<int>{103, 0, 0}));
    EXPECT_FALSE(object("TipPanel").activeSelf());
    // The tap on the tip panel adds none: two on `need` and two on `never` make 4.
    EXPECT_EQ(effects("playButton"), 4) << "every tap clicks";
    EXPECT_FALSE(store().hasKey("Item152"));
}

TEST_F(PropTest, NeedPickIntoAFullBarShowsThePopupAndTheNoticeAndIsUsedUp) {
    playWith({prop("a", 101, "PICK", -300, 200), prop("b", 102, "PICK", 0, 200),
              prop("c", 104, "PICK", 300, 200), prop("need", 103, "NEEDPICK", 0, 500)});
    // Three picks fill all three slots, so 103 finds no room; it is still recorded as obtained and
    // the prop will not give it again.
    pick("a");
    pick("b");
    pick("c");
    tap("need");
    EXPECT_TRUE(object("TipPanel").activeSelf());
    EXPECT_TRUE(object("ItemPack/Tip").activeSelf());
    EXPECT_EQ(levelObject("need").getComponent<game::Prop>()->propType, game::PropType::NOTPICK);
    EXPECT_EQ(store().getInt("Item103"), 1);
}

TEST_F(PropTest, TapsWhileLockedDoNothingAtAllNotEvenTheClick) {
    playWith({prop("p", 102, "PICK", -200, 200), prop("need", 103, "NEEDPICK", 200, 200)});
    controller().isGameStart = false;
    tap("p");
    tap("need");
    EXPECT_EQ(slotIds(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(levelObject("p").activeSelf());
    EXPECT_EQ(levelObject("need").getComponent<game::Prop>()->propType, game::PropType::NEEDPICK);
    EXPECT_EQ(effects("playButton"), 0);
    EXPECT_FALSE(engine::Log::contains("PointerClick:"));
    EXPECT_FALSE(store().hasKey("Item102"));
}

// ---- merge props --------------------------------------------------------------------------

class MergePropTest : public PropTest {
protected:
    // A merge prop "box" (item 150) that turns the bar's 101 and 103 into the gift 104.
    void playWithBox(const std::string& type = "PICK") {
        Json box = prop("box", 150, type, 0, 500,
                        {{"idGrounp", {101, 103}}, {"mergeProp", levelPath("gift")}});
        // Index 1 is the prop component that prop() put there; only its type changes, its fields
        // stay.
        box["components"][1]["type"] = "MergeProp";
        box["components"].push_back({{"type", "Group"}});
        // For a plain prop a canvas means the object is kept. It is set here so the tests can show
        // that a merge prop is destroyed all the same.
        box["components"][1]["canvas"] = levelPath("box");
        Json gift = prop("gift", 104, "PICK", 0, 0);
        gift["active"] = false;
        playWith({box, gift, prop("a", 101, "PICK", -300, 200), prop("b", 103, "PICK", 0, 200),
                  prop("c", 103, "PICK", 300, 200), prop("d", 102, "PICK", 300, -100),
                  prop("e", 152, "PICK", -300, -100)});
        box_ = ref("box");
    }

    engine::Ref<engine::GameObject> box_;
};

TEST_F(MergePropTest, WithAllIngredientsTakesOneSlotOfEachAndGivesItsMergeProp) {
    playWithBox();
    pick("b");
    pick("a");
    pick("c");
    ASSERT_EQ(slotIds(), (std::vector<int>{103, 101, 103}));
    tap("box");
    // 101 leaves slot 1 and the first 103 leaves slot 0; 104 then lands in the first empty slot,
    // 0. Slot 1 stays empty because the remaining 103 does not move up.
    EXPECT_EQ(slotIds(), (std::vector<int>{104, 0, 103})) << "the first 103 only";
    EXPECT_EQ(object("TipPanel/ItemImage").getComponent<engine::Image>()->picture,
              levelObject("gift").getComponent<game::Prop>()->itemSprite);
    EXPECT_EQ(store().getInt("Item150"), 1) << "the merge prop counts as obtained";
    EXPECT_EQ(store().getInt("Item104"), 1);
    EXPECT_FALSE(box_) << "destroyed, its canvas ignored";
}

TEST_F(MergePropTest, MissingAnIngredientItIsPickedUpAsItself) {
    playWithBox();
    pick("a");
    tap("box");
    // With 103 missing nothing is merged: 101 stays and the box's own id goes into the next slot.
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 150, 0}));
    EXPECT_FALSE(box_);
}

TEST_F(MergePropTest, MissingAnIngredientWithAFullBarItStaysAndTheNoticeShows) {
    playWithBox();
    pick("a");
    pick("d");
    pick("e");
    tap("box");
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 102, 152}));
    EXPECT_TRUE(object("ItemPack/Tip").activeSelf());
    EXPECT_TRUE(box_);
}

TEST_F(MergePropTest, OnlyPickMergePropsReact) {
    playWithBox("NOTPICK");
    pick("a");
    pick("b");
    // The two picks click as well, so their events are cleared; the 0 below then speaks for the
    // box alone, which, unlike a plain NOTPICK prop, does not even click.
    engine::Audio::clearEvents();
    tap("box");
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 103, 0}));
    EXPECT_EQ(effects("playButton"), 0);
}

}  // namespace
