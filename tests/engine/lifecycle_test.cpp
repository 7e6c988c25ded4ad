/*
 * Checks which lifecycle moments components receive, and in what order, as a World adds, steps,
 * hides and destroys their objects. Recorder components append to the shared `events` vector, and
 * the tests compare it with an expected sequence. A test clears the vector between phases, so each
 * comparison covers one phase only. The later tests check that references to a destroyed object
 * fail at once and that an exception in one update does not stop the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace {

std::vector<std::string> events;

// Records every lifecycle moment as "name:moment".
class Recorder : public engine::Component {
    ENGINE_COMPONENT(Recorder, engine::Component)
public:
    std::string label;
    static void bind(engine::Binder<Recorder>& b) { b.field("label", &Recorder::label); }

protected:
    void awake() override { events.push_back(label + ":awake"); }
    void onEnable() override { events.push_back(label + ":enable"); }
    void start() override { events.push_back(label + ":start"); }
    void update() override { events.push_back(label + ":update"); }
    void onDisable() override { events.push_back(label + ":disable"); }
    void onDestroy() override { events.push_back(label + ":destroy"); }
};

// The label is set after addComponent returns, so a moment that ran inside that call would be
// recorded with an empty name. Tests that compare whole sequences therefore add to a detached or
// hidden object.
Recorder* addRecorder(engine::GameObject* object, std::string label) {
    auto* r = object->addComponent<Recorder>();
    r->label = std::move(label);
    return r;
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
    }
    engine::World world;
};

TEST_F(LifecycleTest, MomentsRunInDocumentedOrder) {
    // Components are added to a detached object, so the moments start when it joins the world.
    auto parent = std::make_unique<engine::GameObject>("parent");
    auto* child = parent->createChild("child");
    addRecorder(parent.get(), "p");
    addRecorder(child, "c");
    engine::GameObject* p = world.addRoot(std::move(parent));
    // Each object gets awake and enable together, parent before child.
    EXPECT_EQ(events, (std::vector<std::string>{"p:awake", "p:enable", "c:awake", "c:enable"}));

    events.clear();
    world.step(1 / 60.f);
    // Unlike awake and enable, the starts of all objects come before the first update.
    EXPECT_EQ(events, (std::vector<std::string>{"p:start", "c:start", "p:update", "c:update"}));

    events.clear();
    p->setActive(false);
    p->setActive(true);
    // Showing again repeats enable but neither awake nor start.
    EXPECT_EQ(events, (std::vector<std::string>{"p:disable", "c:disable", "p:enable", "c:enable"}));

    events.clear();
    world.destroy(p);
    // Reading `p` is still allowed here because the object lives until the step below ends.
    EXPECT_TRUE(p->isDestroyed());
    EXPECT_TRUE(events.empty()) << "destroy is deferred to the end of the frame";
    world.step(1 / 60.f);
    // Teardown goes child first, and no update is recorded in the frame that ends with the
    // destruction.
    EXPECT_EQ(events,
              (std::vector<std::string>{"c:disable", "c:destroy", "p:disable", "p:destroy"}));
}

TEST_F(LifecycleTest, HiddenObjectWaitsForItsFirstShowToAwake) {
    engine::GameObject* o = world.createObject("hidden");
    o->setActive(false);
    addRecorder(o, "h");
    world.step(1 / 60.f);
    EXPECT_TRUE(events.empty());
    o->setActive(true);
    world.step(1 / 60.f);
    EXPECT_EQ(events, (std::vector<std::string>{"h:awake", "h:enable", "h:start", "h:update"}));
}

TEST_F(LifecycleTest, DestroyedObjectAnswersGoneAtOnce) {
    engine::GameObject* o = world.createObject("o");
    auto* r = addRecorder(o, "r");
    engine::Ref<engine::GameObject> objectRef(o);
    engine::Ref<Recorder> componentRef(r);
    world.destroy(o);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(world.find("o"), nullptr);
    // Using a reference to a destroyed object throws instead of reaching the object, which still
    // awaits its deferred removal.
    EXPECT_THROW(objectRef->setActive(true), engine::DataError);
}

class Faulty : public engine::Component {
    ENGINE_COMPONENT(Faulty, engine::Component)
protected:
    void update() override { throw engine::DataError("no object named \"nanzhu\""); }
};

TEST_F(LifecycleTest, UpdateErrorIsLoggedAndFrameGoesOn) {
    world.createObject("bad")->addComponent<Faulty>();
    addRecorder(world.createObject("good"), "g");
    world.step(1 / 60.f);
    EXPECT_TRUE(engine::Log::contains("no object named \"nanzhu\""));
    // Searches for one event because the recorder's other moments are in the vector too.
    EXPECT_NE(std::find(events.begin(), events.end(), "g:update"), events.end());
}

}  // namespace
