#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace {

// Sixty steps make one second, so a delay in seconds times 60 is the number of frames it lasts.
constexpr float kStep = 1.0f / 60;

// Records the frame at which each step of its routines and delayed calls ran.
class Timeline : public engine::Component {
    ENGINE_COMPONENT(Timeline, engine::Component)
public:
    std::vector<std::pair<std::string, long long>> marks;

    void mark(std::string what) { marks.emplace_back(std::move(what), world()->frameCount()); }
    void Ping() { mark("ping"); }
    // Starting the routine marks "begin" at once; the later marks are made from within world
    // steps, when the scheduler resumes it.
    engine::Routine Wait1() {
        mark("begin");
        co_await engine::WaitSeconds{1};
        mark("after 1 s");
        co_await engine::NextFrame{};
        mark("next frame");
    }
    engine::Routine WaitForFlag() {
        // The flag is held jointly by the condition and the component, so the test can set it from
        // outside while the routine is suspended.
        auto flag = std::make_shared<bool>(false);
        shared = flag;
        engine::WaitUntil flagSet{[flag] { return *flag; }};
        co_await flagSet;
        mark("flag set");
    }
    // Null until WaitForFlag has started; a test may write through it only after that.
    std::shared_ptr<bool> shared;
    engine::Routine Fail() {
        co_await engine::NextFrame{};
        // Thrown after a wait, so the error arises inside a world step and not in the call that
        // started the routine.
        throw engine::DataError("no object named \"door\"");
    }

    // The names given here are the ones that startRoutine and invoke look up.
    static void bind(engine::Binder<Timeline>& b) {
        b.method("Ping", &Timeline::Ping)
            .routine("Wait1", &Timeline::Wait1)
            .routine("Fail", &Timeline::Fail)
            .routine("WaitForFlag", &Timeline::WaitForFlag);
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Registry::add<Timeline>();
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
        object = world.createObject("timeline");
        timeline = object->addComponent<Timeline>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kStep);
    }
    engine::World world;
    // Both pointers refer to things that belong to the world, so they must not be used once the
    // object has been destroyed and the world has stepped.
    engine::GameObject* object = nullptr;
    Timeline* timeline = nullptr;
};

using Marks = std::vector<std::pair<std::string, long long>>;

TEST_F(RoutineTest, WaitSecondsResumesInTheFrameTheTimeIsUp) {
    timeline->startRoutine("Wait1");  // frame 0: runs at once to its first wait
    // The wait starts in frame 0 and lasts 60 frames, so it ends in frame 60. One more frame is
    // needed for the step after NextFrame.
    frames(61);
    EXPECT_EQ(timeline->marks, (Marks{{"begin", 0}, {"after 1 s", 60}, {"next frame", 61}}));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstFrameTheConditionHolds) {
    timeline->startRoutine("WaitForFlag");
    frames(5);
    *timeline->shared = true;
    // The flag is set after frame 5, so frame 6 is the first to see it. Frame 7 shows that the
    // routine does not run twice.
    frames(2);
    EXPECT_EQ(timeline->marks, (Marks{{"flag set", 6}}));
}

TEST_F(RoutineTest, DelayedCallRunsByNameAtItsTime) {
    // Starting from frame 1 shows that the delay counts from the call: 1 + 0.5 * 60 = 31.
    frames(1);
    timeline->invoke("Ping", 0.5f);
    EXPECT_EQ(world.scheduler().pendingInvokeCount(), 1u);
    frames(40);
    EXPECT_EQ(timeline->marks, (Marks{{"ping", 31}}));
    EXPECT_EQ(world.scheduler().pendingInvokeCount(), 0u);
}

TEST_F(RoutineTest, RoutineEndsWhenItsObjectIsHiddenButDelayedCallGoesOn) {
    timeline->startRoutine("Wait1");
    timeline->invoke("Ping", 0.5f);
    frames(10);
    // Hidden at frame 10, before either wait is up. The call still comes at frame 30, but the
    // routine's mark due at frame 60 never does, although 80 frames are played.
    object->setActive(false);
    frames(70);
    EXPECT_EQ(timeline->marks, (Marks{{"begin", 0}, {"ping", 30}}));
    EXPECT_EQ(world.scheduler().runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DestroyEndsRoutinesAndDelayedCalls) {
    timeline->startRoutine("Wait1");
    timeline->invoke("Ping", 0.5f);
    world.destroy(object);
    // Runs past both due times, frames 30 and 60, so a leftover step would have had its chance to
    // run or to log an error.
    frames(70);
    EXPECT_EQ(world.scheduler().runningRoutineCount(), 0u);
    EXPECT_EQ(engine::Log::errorCount(), 0u);
}

TEST_F(RoutineTest, StopByNameAndCancelInvoke) {
    timeline->startRoutine("Wait1");
    timeline->invoke("Ping", 0.5f);
    EXPECT_TRUE(timeline->isInvoking("Ping"));
    timeline->stopRoutine(std::string_view("Wait1"));
    timeline->cancelInvoke("Ping");
    EXPECT_FALSE(timeline->isInvoking("Ping"));
    EXPECT_EQ(world.scheduler().pendingInvokeCount(), 0u);
    frames(70);
    // The mark "begin" remains because the routine had already run to its first wait when it was
    // stopped.
    EXPECT_EQ(timeline->marks, (Marks{{"begin", 0}}));
}

// The typed delayed call of code (`after` in the level scripts): same timing and lifetime as
// the by-name one, and its label answers isInvoking and cancelInvoke.
TEST_F(RoutineTest, TypedDelayedCallRunsAtItsTimeUnderItsLabel) {
    frames(1);
    timeline->invoke([this] { timeline->mark("typed"); }, "Tick", 0.5f);
    timeline->invoke([this] { timeline->mark("cancelled"); }, "Tock", 0.5f);
    EXPECT_TRUE(timeline->isInvoking("Tick"));
    EXPECT_FALSE(timeline->isInvoking("Ping"));
    timeline->cancelInvoke("Tock");
    object->setActive(false);  // like the by-name call, it goes on while hidden
    frames(40);
    EXPECT_EQ(timeline->marks, (Marks{{"typed", 31}}));
    EXPECT_FALSE(timeline->isInvoking("Tick"));
}

TEST_F(RoutineTest, TypedDelayedCallEndsWithItsObject) {
    // The result is kept outside the component, which may be gone by the time it is read; the
    // lambda holds its own share of it.
    auto ran = std::make_shared<bool>(false);
    timeline->invoke([ran] { *ran = true; }, "Tick", 0.1f);
    world.destroy(object);
    frames(20);
    EXPECT_FALSE(*ran);
    EXPECT_EQ(engine::Log::errorCount(), 0u);
}

// A by-name call from code that names an operation the type does not bind fails where it is
// made, not seconds later in a delayed step far from the mistake.
TEST_F(RoutineTest, ByNameCallOfAnUnboundOperationIsADataErrorAtOnce) {
    // No frame is stepped in this test, so the error can only come from the call itself.
    timeline->invoke("NoSuchOperation", 5);
    EXPECT_EQ(engine::Log::errorCount(), 1u);
    EXPECT_TRUE(
        engine::Log::contains("invoke on timeline: Timeline has no operation \"NoSuchOperation\""));
    EXPECT_FALSE(timeline->isInvoking("NoSuchOperation"));
    timeline->invoke("Wait1", 0.1f);  // a routine is an operation too
    EXPECT_TRUE(timeline->isInvoking("Wait1"));
}

TEST_F(RoutineTest, ErrorsAbandonOnlyTheirStep) {
    timeline->startRoutine("Fail");
    timeline->invoke("NoSuchOperation", 0.1f);
    // The bad routine fails in frame 1 and the unbound name is reported as well, yet this call
    // still runs on time: 0.2 * 60 = 12.
    timeline->invoke("Ping", 0.2f);
    frames(20);
    EXPECT_TRUE(engine::Log::contains("no object named \"door\""));
    EXPECT_TRUE(engine::Log::contains("has no operation \"NoSuchOperation\""));
    EXPECT_EQ(timeline->marks, (Marks{{"ping", 12}}));
}

}  // namespace

// The next scheduled moment is the earliest timed work, delayed calls and timed waits alike;
// a routine waiting for a condition has no time of its own.
TEST_F(RoutineTest, NextDueTimeIsTheEarliestTimedWork) {
    EXPECT_EQ(world.scheduler().nextDueTime(), std::nullopt);
    timeline->startRoutine("WaitForFlag");
    EXPECT_EQ(world.scheduler().nextDueTime(), std::nullopt);
    frames(6);  // game time 0.1 s
    timeline->invoke("Ping", 2);
    timeline->startRoutine("Wait1");
    ASSERT_TRUE(world.scheduler().nextDueTime());
    EXPECT_NEAR(*world.scheduler().nextDueTime(), world.time() + 1, 1e-6);
    frames(60);  // the routine's wait is over: the call is next
    ASSERT_TRUE(world.scheduler().nextDueTime());
    EXPECT_NEAR(*world.scheduler().nextDueTime(), 0.1 + 2, 1e-4);
}
