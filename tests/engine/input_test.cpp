/*
 * Sends presses, moves and releases through a HeadlessDriver and checks which objects are hit and
 * which handlers run, in what order. Recorder components append "label:kind" to the shared
 * `events` list, and the tests compare that list with the expected sequence. The fixture empties
 * the list and the captured log, then makes one canvas on which the tests place their images.
 * Positions are written in the canvas's centred, y-up layout and pass through screen() before they
 * reach the driver. The first tests check hit testing alone; the later ones add taps, drags,
 * hovering, buttons, failing handlers and objects that vanish during a press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::PointerEvent;
using engine::Vec2;
using engine::Vec3;

using Events = std::vector<std::string>;
// Shared by all recorders so that the order between different objects can be checked too. Tests
// that check several gestures clear it in between.
Events events;

// Takes every kind of pointer event and records it as "label:kind". `react` runs after the
// record, for handlers that throw, destroy or hide things.
class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler,
                 public engine::DragHandler {
    ENGINE_COMPONENT(Recorder, engine::Component)
public:
    std::string label;
    // The newest event of whatever kind; after a finished drag this is the one passed to
    // onEndDrag.
    PointerEvent last;
    std::function<void(const std::string& kind)> react;

    void onPointerDown(const PointerEvent& e) override { record("down", e); }
    void onPointerUp(const PointerEvent& e) override { record("up", e); }
    void onPointerClick(const PointerEvent& e) override { record("click", e); }
    void onPointerEnter(const PointerEvent& e) override { record("enter", e); }
    void onPointerExit(const PointerEvent& e) override { record("exit", e); }
    void onBeginDrag(const PointerEvent& e) override { record("beginDrag", e); }
    void onDrag(const PointerEvent& e) override { record("drag", e); }
    void onEndDrag(const PointerEvent& e) override { record("endDrag", e); }

private:
    // The order matters: the event is listed and `last` is set before `react` runs, so a reaction
    // can read `last`, and an event whose reaction throws is still listed. Nothing follows
    // `react`, since it may have destroyed this object.
    void record(const std::string& kind, const PointerEvent& e) {
        events.push_back(label + ":" + kind);
        last = e;
        if (react) react(kind);
    }
};

// Takes taps only.
class TapRecorder : public engine::Component, public engine::PointerClickHandler {
    ENGINE_COMPONENT(TapRecorder, engine::Component)
public:
    std::string label;
    // With no down, up or drag handler here, those kinds go on to an ancestor that has one, and a
    // long move on this object alone does not become a drag.
    void onPointerClick(const PointerEvent&) override { events.push_back(label + ":click"); }
};

// Notes, in its update, the frames in which the per-frame input answers were true.
class FrameSampler : public engine::Component {
    ENGINE_COMPONENT(FrameSampler, engine::Component)
public:
    std::vector<long long> pressed, released, back;

protected:
    void update() override {
        // Read in the same update as the answers, so an answer that stayed true for two frames
        // would leave two numbers in its list.
        long long frame = world()->frameCount();
        if (Input::pointerPressedThisFrame()) pressed.push_back(frame);
        if (Input::pointerReleasedThisFrame()) released.push_back(frame);
        if (Input::backPressedThisFrame()) back.push_back(frame);
    }
};

// The screen point (canvas units, y down) of a point given in the canvas's own layout
// (origin at the screen centre, y up), where the fixtures place their objects.
Vec2 screen(float x, float y) {
    // For example (100, -300) becomes (640, 1260): the centre is at (540, 960) and a negative y
    // lies further down the screen.
    return {540 + x, 960 - y};
}

class PointerInputTest : public ::testing::Test {
protected:
    PointerInputTest() {
        events.clear();
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
        canvas = driver.world().createObject("canvas");
        canvas->addComponent<engine::Canvas>();
    }

    // An object with a hit-testable image, centred at `centre` in its parent's layout.
    GameObject* image(GameObject* parent, std::string name, Vec2 centre, Vec2 size) {
        // Children made later are drawn over earlier ones, so the order in which a test calls this
        // decides which of two overlapping images is hit.
        GameObject* o = parent->createChild(std::move(name));
        o->setLocalPosition({centre.x, centre.y, 0});
        o->setSize(size);
        o->addComponent<engine::Image>();
        return o;
    }

    // Works for any component with a `label`. Called twice for one object it adds two recorders,
    // which FailingHandlerIsLoggedAndDispatchGoesOn relies on.
    template <class T = Recorder>
    T* record(GameObject* o, std::string label) {
        T* r = o->addComponent<T>();
        r->label = std::move(label);
        return r;
    }

    std::string hitName(Vec2 at) {
        // Nothing hit becomes an empty name, so a case can expect "" without handling a null
        // pointer.
        GameObject* hit = engine::pointerTargetAt(driver.world(), at);
        return hit ? hit->name() : "";
    }

    engine::HeadlessDriver driver;
    GameObject* canvas;
};

TEST_F(PointerInputTest, TopmostShownHitTestableObjectIsHit) {
    // The panel reaches from -200 to 200 both ways and serves as the backdrop: where an object on
    // it must not be hit, the expected answer is "panel", which shows that the search went on to
    // what lies beneath.
    GameObject* panel = image(canvas, "panel", {0, 0}, {400, 400});
    image(panel, "badge", {100, 100}, {100, 100});
    image(canvas, "cover", {-150, -150}, {200, 200});

    GameObject* passThrough = canvas->createChild("passThrough");
    passThrough->setLocalPosition({150, -150, 0});
    passThrough->addComponent<engine::Group>()->hitTest = false;
    // Covers x 50 to 250 and y -250 to -50, so it sticks out of the panel. That gives one point
    // with the panel beneath, (150, -150), and one with nothing beneath, (225, -225).
    image(passThrough, "ghost", {0, 0}, {200, 200});

    GameObject* switchedOffGroup = canvas->createChild("switchedOffGroup");
    auto* offGroup = switchedOffGroup->addComponent<engine::Group>();
    offGroup->hitTest = false;
    // The same setting as on passThrough, but on a disabled component, so the child placed clear
    // of the panel must still be hit.
    offGroup->setEnabled(false);
    image(switchedOffGroup, "underOffGroup", {-400, 300}, {100, 100});

    image(panel, "invisible", {-150, 150}, {100, 100})->getComponent<engine::Image>()->color.a = 0;
    image(panel, "disabledImage", {-150, 50}, {60, 60})
        ->getComponent<engine::Image>()
        ->setEnabled(false);
    image(panel, "noHitTest", {0, -150}, {50, 50})->getComponent<engine::Image>()->hitTest = false;
    image(panel, "hidden", {0, 0}, {50, 50})->setActive(false);

    GameObject* label = canvas->createChild("label");
    label->setLocalPosition({0, -300, 0});
    label->setSize({200, 50});
    // Switched on explicitly; the second text keeps its default and is expected to let the pointer
    // through. Both lie outside the panel, so nothing else can answer for them.
    label->addComponent<engine::Text>()->hitTest = true;
    GameObject* quiet = canvas->createChild("quietLabel");
    quiet->setLocalPosition({0, 300, 0});
    quiet->addComponent<engine::Text>();

    // A root made later draws over the first canvas.
    GameObject* overlay = driver.world().createObject("overlay");
    overlay->addComponent<engine::Canvas>();
    // Lies over both the panel and the cover, so hitting it shows that the order of the roots
    // outranks the order within the first canvas.
    image(overlay, "popup", {-100, -100}, {50, 50});

    struct Case {
        Vec2 at;
        std::string expected;
    };
    const Case cases[] = {
        {{100, 100}, "badge"},           // a child over its parent
        {{-180, -180}, "cover"},         // a later sibling over an earlier one
        {{-100, -100}, "popup"},         // a later root over everything before it
        {{150, -150}, "panel"},          // a group with hitTest off lets the pointer through
        {{225, -225}, ""},               // ... even where nothing lies beneath
        {{-400, 300}, "underOffGroup"},  // a disabled group does nothing
        {{-150, 150}, "invisible"},      // opacity does not matter
        {{-150, 50}, "panel"},           // a disabled image is not hit
        {{0, -150}, "panel"},            // nor one with hitTest off
        {{0, 0}, "panel"},               // nor a hidden object
        {{0, -300}, "label"},            // a text with hitTest on is hit
        {{0, 300}, ""},                  // one without is not
        {{600, 0}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hitName(screen(c.at.x, c.at.y)), c.expected) << c.at.x << ", " << c.at.y;
}

TEST_F(PointerInputTest, TransformedRectanglesAreHitWhereTheyAreDrawn) {
    struct Case {
        const char* what;
        Vec2 size;
        Vec3 euler;
        Vec3 scale;
        Vec2 pivot;
        Vec2 at;
        bool hits;
    };
    // The default choice for the cases; the two with pivot (0, 0) use points that a centred
    // rectangle would answer the other way round. From its corner the square covers 0 to 200, so
    // (150, 150) is in and (-50, -50) is out, while a centred one covers -100 to 100.
    const Vec2 centred{0.5f, 0.5f};
    const Vec3 unscaled{1, 1, 1};
    // Every object sits at the canvas centre.
    const Case cases[] = {
        {"45 degrees, inside the turned square",
         {200, 200},
         {0, 0, 45},
         unscaled,
         centred,
         {0, 130},
         true},
        {"45 degrees, a corner it no longer covers",
         {200, 200},
         {0, 0, 45},
         unscaled,
         centred,
         {90, 90},
         false},
        {"stretched along x", {100, 100}, {}, {2, 0.5f, 1}, centred, {90, 0}, true},
        {"squashed along y", {100, 100}, {}, {2, 0.5f, 1}, centred, {0, 40}, false},
        {"flat in z", {200, 200}, {}, {1, 1, 0}, centred, {0, 0}, true},
        {"scaled to nothing", {200, 200}, {}, {0, 0, 0}, centred, {0, 0}, false},
        {"no width", {200, 200}, {}, {0, 1, 1}, centred, {0, 0}, false},
        {"pivot at the lower left corner", {200, 200}, {}, unscaled, {0, 0}, {150, 150}, true},
        {"pivot at the lower left, left of it",
         {200, 200},
         {},
         unscaled,
         {0, 0},
         {-50, -50},
         false},
        {"tilted 60 degrees about x, inside",
         {200, 200},
         {60, 0, 0},
         unscaled,
         centred,
         {0, 45},
         true},
        {"tilted 60 degrees about x, beyond",
         {200, 200},
         {60, 0, 0},
         unscaled,
         centred,
         {0, 60},
         false},
        {"seen edge-on", {200, 200}, {90, 0, 0}, unscaled, centred, {0, 0}, false},
        // A turn and a quarter leaves rounding noise where the exact quarter turn has none.
        {"seen edge-on after a turn and a quarter",
         {200, 200},
         {450, 0, 0},
         unscaled,
         centred,
         {0, 0},
         false},
    };
    // The expected answers follow from the half sizes. Turned by 45 degrees, a 200 square reaches
    // 141 along the y axis, so 130 is inside, but only 100 along the diagonal, where (90, 90) lies
    // at 127. Tilted by 60 degrees about x, its half height shrinks to 100 * cos 60 = 50, so 45 is
    // inside and 60 is not. Scaled by (2, 0.5), a 100 square has half sizes 100 and 25.
    for (const Case& c : cases) {
        GameObject* o = image(canvas, c.what, {0, 0}, c.size);
        o->setLocalEulerAngles(c.euler);
        o->setLocalScale(c.scale);
        o->setPivot(c.pivot);
        // Asks about this one rectangle directly, so neither drawing order nor other objects can
        // affect the answer.
        EXPECT_EQ(engine::rectangleContains(*o, screen(c.at.x, c.at.y)), c.hits) << c.what;
        driver.world().destroy(o);
    }

    // A parent's turn carries its children: (100, 0) in the parent is drawn at (0, 100).
    GameObject* turned = canvas->createChild("turned");
    turned->setLocalEulerAngles({0, 0, 90});
    GameObject* child = image(turned, "child", {100, 0}, {50, 50});
    EXPECT_TRUE(engine::rectangleContains(*child, screen(0, 100)));
    // The place where the child would be without its parent's turn must miss.
    EXPECT_FALSE(engine::rectangleContains(*child, screen(100, 0)));
    EXPECT_EQ(hitName(screen(0, 100)), "child");
}

TEST_F(PointerInputTest, SmallMovesStillTapAndLongerOnesDrag) {
    struct Case {
        float move;
        Events expected;
    };
    const Case cases[] = {
        {5, {"slot:enter", "slot:down", "slot:up", "slot:click"}},
        {10, {"slot:enter", "slot:down", "slot:up", "slot:click"}},  // the threshold itself
        {30, {"slot:enter", "slot:down", "slot:beginDrag", "slot:drag", "slot:up", "slot:endDrag"}},
    };
    // The pointer stays within the slot, which reaches 100 to each side, so a long move causes no
    // exit. The single move of 30 brings both beginDrag and the first drag, and after a drag the
    // release gives up and endDrag but no click.
    for (const Case& c : cases) {
        GameObject* slot = image(canvas, "slot", {0, 0}, {200, 200});
        record(slot, "slot");
        // Cleared for each case because a new slot is made each time and its own enter is part of
        // the expected list.
        events.clear();
        driver.press(screen(0, 0));
        driver.move(screen(c.move, 0));
        driver.release(screen(c.move, 0));
        EXPECT_EQ(events, c.expected) << "moved " << c.move;
        driver.world().destroy(slot);
        driver.frames(1);
    }
}

TEST_F(PointerInputTest, TapNeedsTheReleaseOnThePressedTapHandler) {
    GameObject* a = image(canvas, "a", {-200, 0}, {100, 100});
    GameObject* b = image(canvas, "b", {200, 0}, {100, 100});
    record<TapRecorder>(a, "a");
    record<TapRecorder>(b, "b");
    // The group has no image and so cannot be hit itself; it gets taps only through its two
    // children.
    GameObject* group = canvas->createChild("group");
    group->setLocalPosition({0, -400, 0});
    record<TapRecorder>(group, "group");
    image(group, "left", {-100, 0}, {100, 100});
    image(group, "right", {100, 0}, {100, 100});

    driver.press(screen(-200, 0));
    driver.release(screen(200, 0));
    EXPECT_TRUE(events.empty()) << "released over another object";

    // Without a drag handler a wander away and back is no drag: it still taps.
    driver.press(screen(-200, 0));
    // Moves 400 units, far past the distance that starts a drag elsewhere, yet still taps because
    // no object here handles drags.
    driver.move(screen(200, 0));
    driver.release(screen(-200, 0));
    EXPECT_EQ(events, Events{"a:click"});

    // Two objects that bubble to the same tap handler make one tap target.
    events.clear();
    // Pressed on "left" and released on "right": different objects were hit, but the click handler
    // found from each is the same one.
    driver.press(screen(-100, -400));
    driver.release(screen(100, -400));
    EXPECT_EQ(events, Events{"group:click"});
}

TEST_F(PointerInputTest, DragEntersObjectsUnderTheHeldIconAndReportsTheReleaseTarget) {
    GameObject* slot = image(canvas, "slot", {0, -600}, {150, 150});
    GameObject* icon = image(slot, "icon", {0, 0}, {150, 150});
    // The icon is moved under the pointer during the drag. If it could be hit, it would cover the
    // character, which would then get no enter.
    icon->getComponent<engine::Image>()->hitTest = false;
    Recorder* slotRecorder = record(slot, "slot");
    // The held icon follows the finger, as the item bar does.
    float draggedDown = 0;
    // Captures the local variables by reference, so it may only run while this test body does; the
    // drag below is the one gesture that triggers it.
    slotRecorder->react = [&](const std::string& kind) {
        if (kind != "drag") return;
        icon->setWorldPosition(engine::Camera::screenToWorldMain(Input::pointerPosition()));
        // Canvas units have y down, so a drag up the screen adds negative amounts: from 1560 to
        // 660 is -900.
        draggedDown += slotRecorder->last.delta.y;
    };
    GameObject* character = image(canvas, "character", {0, 250}, {300, 300});
    auto* pointerEvents = character->addComponent<engine::PointerEvents>();
    pointerEvents->pointerEnter.addListener([] { events.push_back("character:enter"); });
    pointerEvents->pointerExit.addListener([] { events.push_back("character:exit"); });

    // Six moves of 150 units each, to y -450, -300, -150, 0, 150 and 300. The slot ends at -525,
    // so the first one leaves it; the character starts at 100, so the fifth enters it.
    driver.drag(screen(0, -600), screen(0, 300), 6);
    // The finger leaves the slot at the first move and reaches the character at the fifth.
    EXPECT_EQ(events, (Events{"slot:enter", "slot:down", "slot:exit", "slot:beginDrag", "slot:drag",
                              "slot:drag", "slot:drag", "slot:drag", "character:enter", "slot:drag",
                              "slot:drag", "slot:up", "slot:endDrag"}));
    // Up and endDrag go to the object that was pressed, not to the one under the pointer. A drop
    // target is therefore found through objectUnderPointer, which is set in the final event along
    // with `dragging`.
    EXPECT_EQ(slotRecorder->last.objectUnderPointer.get(), character);
    EXPECT_EQ(slotRecorder->last.pressedObject.get(), slot);
    EXPECT_TRUE(slotRecorder->last.dragging);
    EXPECT_NEAR(draggedDown, -900, 1e-3) << "the drag moves add up to the whole way";
    EXPECT_TRUE(engine::rectangleContains(*icon, screen(0, 300))) << "the icon was dragged along";
}

TEST_F(PointerInputTest, ReleaseElsewhereCountsAsAMoveThereFirst) {
    GameObject* slot = image(canvas, "slot", {0, -600}, {150, 150});
    Recorder* slotRecorder = record(slot, "slot");
    GameObject* target = image(canvas, "target", {0, 300}, {300, 300});
    record(target, "target");

    driver.press(screen(0, -600));
    // No move is sent in between, so the release alone has to bring the exit, the enter and the
    // whole drag before the up. The target gets only its enter, although the pointer is let go
    // over it.
    driver.release(screen(0, 300));
    EXPECT_EQ(events, (Events{"slot:enter", "slot:down", "slot:exit", "target:enter",
                              "slot:beginDrag", "slot:drag", "slot:up", "slot:endDrag"}));
    EXPECT_EQ(slotRecorder->last.objectUnderPointer.get(), target);
    EXPECT_EQ(slotRecorder->last.position, screen(0, 300));
    EXPECT_EQ(slotRecorder->last.pressPosition, screen(0, -600));
}

TEST_F(PointerInputTest, EachKindBubblesToItsNearestHandler) {
    GameObject* parent = image(canvas, "parent", {0, 0}, {400, 400});
    Recorder* parentRecorder = record(parent, "parent");
    // Has an image but no handlers, so it can be hit and hands each event to the parent, while
    // pressedObject still names the object that was hit.
    GameObject* plain = image(parent, "plain", {-100, 0}, {100, 100});
    GameObject* tappable = image(parent, "tappable", {100, 0}, {100, 100});
    record<TapRecorder>(tappable, "tappable");

    driver.tap(screen(-100, 0));
    EXPECT_EQ(events, (Events{"parent:enter", "parent:down", "parent:up", "parent:click"}));
    EXPECT_EQ(parentRecorder->last.pressedObject.get(), plain);

    events.clear();
    // The kinds separate here: the click stops at the TapRecorder, and the parent, which also
    // handles clicks, gets only the down and up.
    driver.tap(screen(100, 0));
    EXPECT_EQ(events, (Events{"parent:down", "parent:up", "tappable:click"}))
        << "moving between children of the entered parent enters nothing new";
}

TEST_F(PointerInputTest, EnterAndExitStopAtTheCommonAncestor) {
    GameObject* outer = image(canvas, "outer", {0, 0}, {400, 400});
    record(outer, "outer");
    GameObject* inner = image(outer, "inner", {0, 0}, {100, 100});
    record(inner, "inner");
    GameObject* sibling = image(outer, "sibling", {150, 150}, {50, 50});
    record(sibling, "sibling");

    struct Step {
        Vec2 to;
        Events expected;
    };
    // The outer image reaches 200 from the centre and the inner one 50, so (100, 0) is on the
    // outer alone. While the pointer stays within the outer image, that object gets no exit and no
    // second enter. Enters and exits both run from the innermost object outwards.
    const Step steps[] = {
        {{0, 0}, {"inner:enter", "outer:enter"}}, {{100, 0}, {"inner:exit"}},
        {{150, 150}, {"sibling:enter"}},          {{0, 0}, {"sibling:exit", "inner:enter"}},
        {{500, 0}, {"inner:exit", "outer:exit"}},
    };
    for (const Step& s : steps) {
        events.clear();
        driver.move(screen(s.to.x, s.to.y));  // hovering: no press needed
        EXPECT_EQ(events, s.expected) << s.to.x << ", " << s.to.y;
    }
}

TEST_F(PointerInputTest, HeldPointerEntersWhatAppearsUnderIt) {
    GameObject* character = image(canvas, "character", {0, 300}, {300, 300});
    record(character, "character");
    character->setActive(false);

    // Nothing is shown at this point yet, so the press has no object and the release at the end
    // sends no up or click.
    driver.press(screen(0, 300));
    character->setActive(true);
    // The pointer does not move, so the enter has to come from running a frame.
    driver.frames(1);
    EXPECT_EQ(events, Events{"character:enter"});
    character->setActive(false);
    driver.frames(1);
    character->setActive(true);
    driver.frames(1);
    driver.release(screen(0, 300));
    EXPECT_EQ(events, (Events{"character:enter", "character:enter"}))
        << "hidden, it gets no exit; shown again, it is entered again; the press was on nothing";
}

TEST_F(PointerInputTest, ButtonClicksOnlyWhenInteractable) {
    struct Case {
        bool buttonInteractable;
        bool groupInteractable;
        int clicks;
    };
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        GameObject* panel = canvas->createChild("panel");
        // A tap handler above the button, to catch a tap that the button lets through. Had it
        // bubbled, "panel:click" would be in the list.
        record<TapRecorder>(panel, "panel");
        // The group sits on the button's parent, so the third case shows that an ancestor can stop
        // a button whose own `interactable` is true.
        panel->addComponent<engine::Group>()->interactable = c.groupInteractable;
        GameObject* object = image(panel, "button", {0, 0}, {200, 100});
        auto* button = object->addComponent<engine::Button>();
        button->interactable = c.buttonInteractable;
        int clicks = 0;
        button->onClick.addListener([&] { ++clicks; });

        driver.tap(screen(0, 0));
        EXPECT_EQ(clicks, c.clicks) << c.buttonInteractable << c.groupInteractable;
        EXPECT_TRUE(events.empty()) << "a button takes the tap even when it does not click";
        driver.world().destroy(panel);
        driver.frames(1);
    }
}

// A button looks pressed from the press that may tap it until the release, or until the press
// turns into a drag (which taps nothing); one pressed outside it never does.
TEST_F(PointerInputTest, AButtonLooksPressedWhileAPressThatMayTapItIsHeld) {
    GameObject* strip = image(canvas, "strip", {0, 0}, {1000, 400});
    // Without a drag handler above the button, the move of 300 would not become a drag and the
    // press could still tap.
    record(strip, "strip");  // takes drags, so a long move on the button drags the strip
    auto* button = image(strip, "button", {0, 0}, {200, 100})->addComponent<engine::Button>();
    image(canvas, "elsewhere", {0, 500}, {200, 100});

    driver.press(screen(0, 0));
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->tint(), engine::Button::kPressedTint);
    // 4 units is within the 10 that still count as a tap, so the press stays a possible tap and
    // the look must stay.
    driver.move(screen(4, 0));
    EXPECT_TRUE(button->isPressed()) << "a small move still taps";
    driver.release(screen(4, 0));
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->tint(), engine::Color{});

    driver.press(screen(0, 0));
    // Goes past the button's edge at 100 but stays on the strip, which reaches to 500, so the
    // strip takes over the press as a drag.
    driver.move(screen(300, 0));
    EXPECT_FALSE(button->isPressed()) << "a drag taps nothing";
    driver.release(screen(300, 0));

    button->interactable = false;
    driver.press(screen(0, 0));
    EXPECT_EQ(button->tint(), engine::Color{}) << "a button that cannot click does not look it";
    driver.release(screen(0, 0));
    button->interactable = true;
    driver.press(screen(0, 500));
    EXPECT_FALSE(button->isPressed());
    driver.release(screen(0, 500));
}

TEST_F(PointerInputTest, PerFrameAnswersHoldForExactlyTheirFrame) {
    auto* sampler = canvas->addComponent<FrameSampler>();
    driver.frames(1);
    // The count belongs to the frame that has just run, so the next driver call runs in the one
    // after it.
    long long first = driver.world().frameCount() + 1;

    // A press, move, release or back runs one frame each, and frames(n) runs n. That puts the move
    // at first + 2 and the release at first + 3. The second release also uses up a frame, first +
    // 5, although it ends nothing.
    driver.press(screen(10, 20));  // frame first
    EXPECT_TRUE(Input::isPointerDown());
    driver.frames(1);
    driver.move(screen(40, 20));
    driver.release(screen(50, 20));  // frame first + 3
    EXPECT_FALSE(Input::isPointerDown());
    EXPECT_EQ(Input::pointerPosition(), screen(50, 20));
    driver.frames(1);
    driver.release(screen(50, 20));  // nothing was held: no release
    driver.back();                   // frame first + 6
    driver.frames(2);

    // A list with exactly one number checks two things: that the answer was true in that frame,
    // and that it was false in the others sampled.
    EXPECT_EQ(sampler->pressed, std::vector<long long>{first});
    EXPECT_EQ(sampler->released, std::vector<long long>{first + 3});
    EXPECT_EQ(sampler->back, std::vector<long long>{first + 6});
}

TEST_F(PointerInputTest, PointerEventsRunsItsBoundEvents) {
    GameObject* object = image(canvas, "object", {0, 0}, {200, 200});
    auto* pointerEvents = object->addComponent<engine::PointerEvents>();
    const std::pair<engine::Event*, const char*> bound[] = {
        {&pointerEvents->pointerDown, "down"},   {&pointerEvents->pointerUp, "up"},
        {&pointerEvents->pointerClick, "click"}, {&pointerEvents->pointerEnter, "enter"},
        {&pointerEvents->pointerExit, "exit"},   {&pointerEvents->beginDrag, "beginDrag"},
        {&pointerEvents->drag, "drag"},          {&pointerEvents->endDrag, "endDrag"},
    };
    // The copy `name = name` is needed because C++17 does not let a lambda capture a structured
    // binding directly.
    for (auto [event, name] : bound) event->addListener([name = name] { events.push_back(name); });

    driver.tap(screen(0, 0));
    // Two moves of 30 units; the first is already past the tap distance, so it gives beginDrag and
    // drag. The pointer stays on the object between the two gestures, so there is no second enter,
    // and the exit comes only with the move to 500.
    driver.drag(screen(0, 0), screen(60, 0), 2);
    driver.move(screen(500, 0));
    EXPECT_EQ(events, (Events{"enter", "down", "up", "click", "down", "beginDrag", "drag", "drag",
                              "up", "endDrag", "exit"}));

    const engine::TypeInfo* registered = engine::Registry::find("PointerEvents");
    ASSERT_NE(registered, nullptr);
    // The registered field names start with "on", unlike the members: the `pointerEnter` member is
    // looked up as "onPointerEnter".
    EXPECT_NE(registered->findField("onPointerEnter"), nullptr);
    EXPECT_NE(registered->findField("onPointerClick"), nullptr);
}

TEST_F(PointerInputTest, FailingHandlerIsLoggedAndDispatchGoesOn) {
    GameObject* object = image(canvas, "target", {0, 0}, {200, 200});
    // Throws only on down and only after the event was recorded, so "first:down" is still in the
    // list.
    record(object, "first")->react = [](const std::string& kind) {
        if (kind == "down") throw engine::DataError("boom");
    };
    // On the same object as the first recorder. Bubbling picks the nearest object with a handler,
    // and there each handler gets the event, so this one must still be called after the first has
    // thrown.
    record(object, "second");

    driver.tap(screen(0, 0));
    EXPECT_EQ(events, (Events{"first:enter", "second:enter", "first:down", "second:down",
                              "first:up", "second:up", "first:click", "second:click"}));
    EXPECT_EQ(engine::Log::errorCount(), 1u);
    // The message names the component type, the event, and the object by its path from the root.
    EXPECT_TRUE(engine::Log::contains("Recorder pointer down on canvas/target: boom"));
}

TEST_F(PointerInputTest, ObjectsDestroyedOrHiddenMidPressGetNothingMore) {
    struct Case {
        const char* when;
        bool destroy;  // else hide
        Events expected;
    };
    const Case cases[] = {
        {"down", true, {"target:enter", "target:down"}},
        {"beginDrag", true, {"target:enter", "target:down", "target:beginDrag"}},
        {"beginDrag", false, {"target:enter", "target:down", "target:beginDrag"}},
    };
    for (const Case& c : cases) {
        // Held through a Ref because the object may be destroyed while the reaction and the code
        // after the drag still refer to it.
        engine::Ref<GameObject> target = image(canvas, "target", {0, 0}, {200, 200});
        record(target.get(), "target")->react = [&](const std::string& kind) {
            if (kind != c.when) return;
            if (c.destroy)
                driver.world().destroy(target.get());
            else
                target->setActive(false);
        };
        events.clear();
        // Three moves of 20 units, so the first already starts the drag. In the "beginDrag" cases
        // the object vanishes before the drag event that would follow in the same move, and the
        // later moves and the release must not reach it either.
        driver.drag(screen(0, 0), screen(60, 0), 3);
        EXPECT_EQ(events, c.expected) << c.when << (c.destroy ? " destroy" : " hide");
        EXPECT_EQ(engine::Log::errorCount(), 0u);
        // In the hide case the target still exists here and has to go before the next case makes
        // its own.
        driver.world().destroy(target.get());
        driver.frames(1);
    }
}

}  // namespace
