/*
 * Plays the item bar through taps and drags in the headless game and checks what the player and
 * the other systems would see. The tests load a level, pick props into slots, then follow the
 * picked item as a finger lifts it, carries it and lets it go. Two singletons carry the state
 * between steps: the bar owns the slots, while the controller holds the lock flag, the slot in
 * hand and the id of the object last entered. A release hands the item to that object or sends the
 * icon home. Where a tap cannot give a wanted state directly, hand-made records go straight into
 * the bar.
 */
#include "game/inventory/item_pack.h"

#include "engine/core/registry.h"
#include "engine/ui/camera.h"
#include "game/interaction/base_prop.h"
#include "game/inventory/tip_panel.h"
#include "tests/game/item_bar_fixture.h"

namespace {

// A scripted object that takes item 102 and then shows "opened"; it counts its reactions.
class DoorScript : public game::BaseProp {
    ENGINE_COMPONENT(DoorScript, game::BaseProp)
public:
    // Counts refused items too, so 1 means the door was asked, not that it took the item.
    int reactions = 0;
    void PlayAction() override {
        ++reactions;
        // The callback runs when the held item is 102. With any other item the count still rises,
        // but "opened" stays hidden and the item stays in its slot.
        ConstainIdOnce(102, [this] { OpenObj("opened"); });
    }
};

class ItemBarFlowTest : public ItemBarTest {
protected:
    void SetUp() override {
        ItemBarTest::SetUp();
        // Levels name this component by its type string, so it must be registered before
        // playLevel() loads a scene with a "DoorScript" in it.
        engine::Registry::add<DoorScript>();
    }

    // Three props above the bar and a fourth for the full bar.
    void playWithProps() {
        // The ids are deliberately not in picking order: san, hua, dian give 102, 101, 103, so a
        // bar sorted by id would not pass for one filled in turn. The bar has kSlots = 3 places,
        // so "gan" finds none once the others are in.
        playLevel({prop("san", 102, "PICK", -300, 300), prop("hua", 101, "PICK", 0, 300),
                   prop("dian", 103, "PICK", 300, 300), prop("gan", 104, "PICK", 0, 600)});
    }

    engine::Vec3 iconWorld(int index) { return slot(index).GetIcon().gameObject().worldPosition(); }
    // Relative to the slot, so {0, 0, 0} means the icon is at rest in its slot wherever the slot
    // itself hangs, in the bar or on the drag layer.
    engine::Vec3 iconLocal(int index) { return slot(index).GetIcon().gameObject().localPosition(); }
};

TEST_F(ItemBarFlowTest, PickFillsTheFirstEmptySlotInArrayOrderWhateverOrderTheyAreDrawnIn) {
    playWithProps();
    EXPECT_FALSE(object("ItemPack").activeSelf()) << "the bar starts hidden and empty";
    EXPECT_FALSE(object("TipPanel").activeSelf());

    tap("san");
    EXPECT_TRUE(object("ItemPack").activeSelf());
    EXPECT_TRUE(object("TipPanel").activeSelf());
    EXPECT_EQ(object("TipPanel/ItemImage").getComponent<engine::Image>()->picture,
              levelObject("san").getComponent<game::Prop>()->itemSprite);
    EXPECT_EQ(slotIds(), (std::vector<int>{102, 0, 0}));
    EXPECT_EQ(slot(0).GetIcon().picture, levelObject("san").getComponent<game::Prop>()->itemSprite);
    EXPECT_TRUE(slot(0).GetIcon().enabled());
    EXPECT_FALSE(levelObject("san").activeSelf());
    EXPECT_EQ(store().getInt("Item102"), 1);
    EXPECT_TRUE(engine::Log::contains("PointerClick:san"));
    tap("TipPanel");
    EXPECT_FALSE(object("TipPanel").activeSelf());

    // A drag puts the first slot last among the bar's children; filling keeps the array order.
    const engine::Vec3 before = object("ItemPack/Slot0").worldPosition();
    // Screen (540, 500) is canvas (0, 460), in the gap between "hua", whose top edge is at 380,
    // and "gan", whose bottom edge is at 520. The item is let go over neither, and the slot comes
    // back to the bar still filled.
    driver->drag(centre("Slot0"), {540, 500});
    EXPECT_EQ(object("ItemPack").child(object("ItemPack").childCount() - 1)->name(), "Slot0");
    EXPECT_NEAR(object("ItemPack/Slot0").worldPosition().x, before.x, 1e-4);
    pick("hua");
    pick("dian");
    EXPECT_EQ(slotIds(), (std::vector<int>{102, 101, 103}));
}

TEST_F(ItemBarFlowTest, FullBarKeepsThePropAndShowsItsNoticeFor2Point5SecondsWithoutRestarting) {
    playWithProps();
    pick("san");
    pick("hua");
    pick("dian");
    // The key must be absent here, or the 1 read after the tap would not show that the refused
    // pick stored it.
    ASSERT_FALSE(store().hasKey("Item104"));

    tap("gan");
    EXPECT_TRUE(levelObject("gan").activeSelf()) << "the prop stays, to be picked later";
    EXPECT_FALSE(object("TipPanel").activeSelf()) << "no popup for an item that did not fit";
    EXPECT_EQ(store().getInt("Item104"), 1) << "obtained all the same";
    EXPECT_TRUE(object("ItemPack/Tip").activeSelf());

    driver->advance(1);
    tap("gan");  // again, while the notice is up
    // The 2.0 / 60 allows two frames for the second tap, which brings the clock to about 2.4 s
    // after the first one. The next 0.15 s takes it to about 2.55 s, past the limit. Had the
    // second tap restarted the notice, it would stay up until about 3.5 s.
    driver->advance(2.4 - 1 - 2.0 / 60);
    EXPECT_TRUE(object("ItemPack/Tip").activeSelf());
    driver->advance(0.15);
    EXPECT_FALSE(object("ItemPack/Tip").activeSelf()) << "2.5 s from the first tap, not the second";

    tap("gan");
    EXPECT_TRUE(object("ItemPack/Tip").activeSelf()) << "a later tap shows it again";
}

TEST_F(ItemBarFlowTest, PopupTapRunsTheLatestCallbackExactlyOnce) {
    playWithProps();
    int first = 0;
    int second = 0;
    // A record built by the test and not part of the scene: the bar takes its id from it without a
    // prop being tapped.
    game::Prop record("record");
    record.id = 101;
    bar().PutIn(record, [&] { ++first; });
    bar().PutIn(record, [&] { ++second; });  // a second popup before the first is dismissed
    driver->frames(1);
    tap("TipPanel");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(object("TipPanel").activeSelf());
    controller().OpenTipPanel(nullptr, nullptr);  // a popup with no callback clears it
    // If the earlier callback had survived the null one, this tap would raise the count to 2.
    tap("TipPanel");
    EXPECT_EQ(second, 1);
}

TEST_F(ItemBarFlowTest, BarHidesOnceEmptiedAndShowsAgainWithTheNextItem) {
    playWithProps();
    pick("san");
    pick("hua");
    bar().RemveItem(102);
    EXPECT_TRUE(object("ItemPack").activeSelf());
    // Slot 0 was emptied just before, so this takes the last item, and the bar hides even though
    // the slot was emptied directly and not through the bar.
    slot(1).TakeAway();
    EXPECT_FALSE(object("ItemPack").activeSelf());
    EXPECT_FALSE(slot(1).GetIcon().enabled());
    EXPECT_EQ(slot(1).GetProp()->id, 101) << "the record stays until the slot is filled again";
    pick("dian");
    EXPECT_TRUE(object("ItemPack").activeSelf());
    EXPECT_EQ(slotIds(), (std::vector<int>{103, 0, 0}));
}

TEST_F(ItemBarFlowTest, RemovalAndSearchTakeTheEarlierSlotInArrayOrder) {
    playWithProps();
    game::Prop lamp("lamp");
    lamp.id = 150;
    game::Prop stick("stick");
    stick.id = 152;
    bar().PutIn(stick, nullptr);
    // The slots now hold 152, 150, 150, so two of them match id 150 and the removal below has to
    // choose: it empties slot 1 and leaves slot 2.
    bar().PutIn(lamp, nullptr);
    bar().PutIn(lamp, nullptr);
    EXPECT_EQ(bar().HaveItemNum(150), 2);
    EXPECT_FALSE(bar().ItemPackNnm());
    bar().RemveItem(150);
    EXPECT_EQ(slotIds(), (std::vector<int>{152, 0, 150}));
    // Slot 1 is empty at this point, yet searching for id 0 finds nothing. The 0 in slotIds() is
    // the fixture's own mark for an empty slot, not an item id.
    EXPECT_FALSE(bar().IsContainsItem(0));
    EXPECT_TRUE(bar().IsContainsItem(152));

    // Swap by name: the stick's slot empties and the flower goes into the first free one.
    game::Prop flower("flower");
    flower.id = 101;
    EXPECT_FALSE(bar().IsContainsItem("", flower));
    EXPECT_FALSE(bar().IsContainsItem("nothing", flower));
    // The stick leaves slot 0 before the flower is placed, so slot 0 is again the first free one
    // and the flower lands there, not in slot 1, which was free already. The two failed searches
    // before it changed nothing.
    EXPECT_TRUE(bar().IsContainsItem("stick", flower));
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 0, 150}));
    bar().RemveAllItem(150);
    bar().RemveAllItem(101);
    EXPECT_FALSE(bar().HaveItem());

    // Filling an occupied slot replaces its item, with the error line.
    slot(0).PutIn(flower);
    slot(0).PutIn(stick);
    EXPECT_TRUE(engine::Log::contains("道具格子无空位！"));
    EXPECT_EQ(slotIds(), (std::vector<int>{152, 0, 0}));
}

TEST_F(ItemBarFlowTest, HeldIconRisesOnPressThenRidesTwoTenthsAboveTheFinger) {
    playWithProps();
    pick("san");
    const engine::Vec3 slotWorld = object("ItemPack/Slot0").worldPosition();
    const engine::Vec2 start = centre("Slot0");
    driver->press(start);
    EXPECT_NEAR(iconWorld(0).x, slotWorld.x, 1e-4);
    // The lift on press is 0.3 above the slot, in world units. Once the finger moves, the offset
    // is 0.2 above the finger, so the two stages need different checks.
    EXPECT_NEAR(iconWorld(0).y, slotWorld.y + 0.3f, 1e-4);
    EXPECT_EQ(controller().currentItemGrid.get(), nullptr) << "held from the first drag move";

    for (const engine::Vec2 finger :
         {engine::Vec2{start.x, start.y - 200}, engine::Vec2{700, 900}, engine::Vec2{300, 400}}) {
        driver->move(finger);
        const engine::Vec3 world = engine::Camera::screenToWorldMain(finger);
        EXPECT_NEAR(iconWorld(0).x, world.x, 1e-4);
        EXPECT_NEAR(iconWorld(0).y, world.y + 0.2f, 1e-4);
        EXPECT_NEAR(iconWorld(0).z, 0, 1e-4);
    }
    EXPECT_EQ(controller().currentItemGrid.get(), &slot(0));
    EXPECT_EQ(object("DragTrans").childCount(), 1u) << "drawn over the scene while dragged";
    EXPECT_EQ(slot(0).GetIcon().gameObject().localScale(), engine::Vec3::one() * 1.5f);

    driver->release({300, 400});
    EXPECT_EQ(controller().currentItemGrid.get(), nullptr);
    // Nothing took it: it flies home from where it was let go, visibly.
    EXPECT_GT(iconLocal(0).y, 500) << "still where the finger let it go";
    driver->advance(game::ItemGrid::kFlyHomeSeconds / 2);
    EXPECT_GT(iconLocal(0).y, 0) << "on its way";
    EXPECT_LT(iconLocal(0).y, 500) << "on its way";
    // The extra 0.02 s is a little more than one frame at 60 per second, so the final frame of the
    // flight is included before the exact comparison.
    driver->advance(game::ItemGrid::kFlyHomeSeconds / 2 + 0.02);
    EXPECT_EQ(iconLocal(0), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(slot(0).GetIcon().gameObject().localScale(), engine::Vec3::one());
    EXPECT_EQ(slot(0).gameObject().parent(), &object("ItemPack"));
    EXPECT_EQ(slotIds(), (std::vector<int>{102, 0, 0}));
}

TEST_F(ItemBarFlowTest, DraggingWhileLockedMovesTheSlotToTheDragLayerAndBackButHoldsNothing) {
    playWithProps();
    pick("san");
    // Clearing this flag locks the game. The slot object still follows the drag from parent to
    // parent, but the controller never gets a slot in hand, so the release has nothing to offer to
    // an object.
    controller().isGameStart = false;
    const engine::Vec2 start = centre("Slot0");
    driver->press(start);
    EXPECT_EQ(iconLocal(0), (engine::Vec3{0, 0, 0})) << "no pop-up while locked";
    driver->move({start.x, start.y - 300});
    driver->move({500, 700});
    EXPECT_EQ(slot(0).gameObject().parent(), &object("DragTrans"));
    EXPECT_EQ(controller().currentItemGrid.get(), nullptr);
    EXPECT_EQ(iconLocal(0), (engine::Vec3{0, 0, 0})) << "the icon stays put";
    EXPECT_EQ(slot(0).GetIcon().gameObject().localScale(), engine::Vec3::one());
    driver->release({500, 700});
    EXPECT_EQ(slot(0).gameObject().parent(), &object("ItemPack"));
    EXPECT_EQ(slotIds(), (std::vector<int>{102, 0, 0}));
}

TEST_F(ItemBarFlowTest, LockingDuringADragLetsTheIconGoHomeWhenReleased) {
    playWithProps();
    pick("san");
    const engine::Vec2 start = centre("Slot0");
    driver->press(start);
    driver->move({start.x, start.y - 300});
    // The item must already be in hand before the lock, otherwise this would repeat the case of a
    // drag that began locked.
    ASSERT_EQ(controller().currentItemGrid.get(), &slot(0));
    controller().isGameStart = false;  // a sequence locks the game under the finger
    driver->move({500, 700});
    driver->release({500, 700});
    controller().isGameStart = true;
    // A move with no press, after unlocking: if the release under the lock had left the slot in
    // hand, the icon would follow the pointer again here.
    driver->move({900, 300});
    EXPECT_EQ(controller().currentItemGrid.get(), nullptr);
    driver->advance(game::ItemGrid::kFlyHomeSeconds + 0.02);
    EXPECT_EQ(iconLocal(0), (engine::Vec3{0, 0, 0})) << "it does not wander after the finger";
}

// Where the held item 102 ends up after a drag through `path`, released at its last point.
struct DropCase {
    const char* label;
    // 102 is the item the door takes; 101 is one it refuses.
    int item;
    std::vector<std::string> path;  // objects whose centres the finger passes, in order
    // True for a refused item as well, since the reaction runs first and then checks the item.
    bool doorReacts;
    bool itemStays;
    // Whether the controller's enterId still names the door after the release.
    bool doorStaysRegistered;
};

TEST_F(ItemBarFlowTest, ReleaseRunsOnlyTheReactionOfTheObjectTheFingerEnteredLast) {
    const DropCase cases[] = {
        {"accepted", 102, {"door"}, true, false, false},
        {"not accepted", 101, {"door"}, true, true, false},
        {"over another tagged object", 102, {"door", "wall"}, false, true, true},
        {"over an untagged object", 102, {"door", "rock"}, false, true, true},
        {"over nothing", 102, {"door", "spot"}, false, true, true},
    };
    for (const DropCase& c : cases) {
        // Loading the level anew for each case gives fresh scripts, so their counts start at zero.
        // "spot" has no picture and so nothing for the pointer to hit, while "rock" has a picture
        // but no script.
        playLevel({prop("san", 102, "PICK", -300, 300),
                   prop("hua", 101, "PICK", 0, 300),
                   scripted("door", "DoorScript", -250, 0),
                   picture("opened", 0, 550, {}, {{"active", false}}),
                   // tagged "Interaction" by its base, but the finger entering it registers nothing
                   picture("wall", 250, 0, {{{"type", "DoorScript"}}}),
                   picture("rock", 0, -300),
                   {{"name", "spot"}, {"position", {300, -350}}}});
        pick(c.item == 102 ? "san" : "hua");
        driver->press(centre("Slot0"));
        for (const std::string& name : c.path) {
            const engine::Vec2 to = centre(name);
            // Holding begins with the first drag move, so the second move reaches the object with
            // the item already in hand. One unit off the centre is still well inside a 160 x 160
            // picture.
            driver->move({to.x, to.y + 1});
            driver->move(to);
        }
        driver->release(centre(c.path.back()));
        auto& door = *levelObject("door").getComponent<DoorScript>();
        EXPECT_EQ(door.reactions, c.doorReacts ? 1 : 0) << c.label;
        EXPECT_EQ(levelObject("wall").getComponent<DoorScript>()->reactions, 0) << c.label;
        EXPECT_EQ(slotIds()[0], c.itemStays ? c.item : 0) << c.label;
        EXPECT_EQ(levelObject("opened").activeSelf(), c.item == 102 && c.doorReacts) << c.label;
        // A reaction uses up the registration, even when the item was refused. A release elsewhere
        // leaves the door's id in place without running it, so this id alone does not mean that
        // the finger is over the door.
        EXPECT_EQ(controller().enterId,
                  c.doorStaysRegistered ? levelObject("door").instanceId() : 0)
            << c.label;
        driver->advance(game::ItemGrid::kFlyHomeSeconds + 0.02);
        EXPECT_EQ(iconLocal(0), (engine::Vec3{0, 0, 0})) << c.label;
    }
}

TEST_F(ItemBarFlowTest, RefusedItemCanBeDroppedOnTheSameObjectAgain) {
    playLevel({prop("hua", 101, "PICK", 0, 300), scripted("door", "DoorScript", -250, 0)});
    pick("hua");
    auto& door = *levelObject("door").getComponent<DoorScript>();
    drop("Slot0", "door");
    // The first reaction cleared the registration, so a second count depends on the pointer
    // entering the door again during this drag.
    drop("Slot0", "door");
    EXPECT_EQ(door.reactions, 2) << "the finger entering it registers it again";
    EXPECT_EQ(slotIds()[0], 101);
}

// While the held item is over the object that would take it, that object is drawn with the
// drop-target tint; over anything else, and once let go, nothing is.
TEST_F(ItemBarFlowTest, TheObjectThatWouldTakeTheDropShowsItWhileTheItemIsOverIt) {
    playLevel({prop("san", 102, "PICK", -300, 300), scripted("door", "DoorScript", -250, 0),
               picture("rock", 250, -300)});
    pick("san");
    const auto& door = *levelObject("door").getComponent<DoorScript>();
    driver->press(centre("Slot0"));
    const engine::Vec2 atDoor = centre("door");
    driver->move({atDoor.x, atDoor.y + 1});
    driver->move(atDoor);
    EXPECT_EQ(door.tint(), game::BaseProp::kDropTargetTint);
    driver->move(centre("rock"));
    EXPECT_EQ(door.tint(), engine::Color{}) << "still registered, but the finger left it";
    // Going back to the door brings the tint back within the same drag, so leaving it must not end
    // its role as a target.
    driver->move(atDoor);
    EXPECT_EQ(door.tint(), game::BaseProp::kDropTargetTint);
    driver->release(atDoor);
    EXPECT_EQ(door.tint(), engine::Color{});
}

}  // namespace
