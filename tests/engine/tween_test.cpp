/*
 * These tests advance a world in fixed steps of a sixtieth of a second and compare object state
 * and callback counts with values worked out by hand. A tween is started through the engine::tween
 * functions, the world's TweenManager advances it on each step, and the returned handle can
 * question or kill it. End values are mostly compared exactly and points on the way within a
 * tolerance. Later tests cover path animations, which add a component and named operations on top,
 * and the full engine, which has to advance tweens without help. A manager must be installed
 * before a bare world can run tweens, as the fixture and the last test do.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/log/log.h"
#include "engine/tween/path_animation.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::RotateMode;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;

// Sixty steps make one second of game time, so the frame counts below turn into seconds by
// dividing by 60: frames(15) is a quarter of a second.
constexpr float kStep = 1.0f / 60;

// A level-script stand-in: counts its Done calls, runs a hook at start.
class Script : public engine::Component {
    ENGINE_COMPONENT(Script, engine::Component)
public:
    int done = 0;
    std::function<void()> onStart;
    void Done() { ++done; }
    // Makes Done callable by its name, which is how the path animation's onComplete binding
    // reaches it.
    static void bind(engine::Binder<Script>& b) { b.method("Done", &Script::Done); }

protected:
    // Runs during a step of the world, so a tween made in the hook is created in the middle of a
    // frame.
    void start() override {
        if (onStart) onStart();
    }
};

// Whether two angles in degrees point the same way.
bool sameAngle(float a, float b) {
    // The remainder drops whole turns, and the next line takes the shorter way round. For 340 and
    // -20 the difference is 360, the remainder 0, and the angles agree. For 359.995 and 0 the
    // shorter way is 0.005, which is within the tolerance.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d) < 1e-2f;
}

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Registry::add<Script>();
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
        // The manager has to be in the world before the first tween is made on one of its objects.
        engine::TweenManager::install(world);
        object = world.createObject("object");
        // The three coordinates differ, so a tween that touches the wrong axis shows up.
        object->setLocalPosition({1, 2, 3});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kStep);
    }
    // Steps until `done` turns true; the frame it did, or -1 after `limit` frames.
    long long frameWhen(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) world.step(kStep);
        return done() ? world.frameCount() : -1;
    }

    engine::World world;
    // Belongs to the world; the tests only borrow it.
    GameObject* object = nullptr;
};

// ---- end values, easing, timing ------------------------------------------------------------

struct EndCase {
    // Serves both as the object's name and as the label shown when a check fails.
    const char* name;
    std::function<Tween(GameObject&)> start;
    std::function<void(GameObject&)> check;
};

TEST_F(TweenTest, EachKindEndsExactlyAtItsEndValue) {
    // These look the component up on the object they are given, so the table can be written before
    // any of its objects exist. Each lookup relies on the components that the loop below adds.
    auto image = [](GameObject& o) { return o.getComponent<engine::Image>(); };
    auto text = [](GameObject& o) { return o.getComponent<engine::Text>(); };
    auto group = [](GameObject& o) { return o.getComponent<engine::Group>(); };
    // The checks use exact equality, and targets such as -82.00001f and -2.288818e-05f are there
    // to catch rounding. A last step computed as start plus distance could miss them by a bit; the
    // given end value has to be stored itself.
    const EndCase cases[] = {
        {"moveLocal",
         [](GameObject& o) {
             return tween::moveLocal(o, {10, -20, 5}, 0.5f);
         },
         [](GameObject& o) {
             EXPECT_EQ(o.localPosition(), (Vec3{10, -20, 5}));
         }},
        {"moveLocalX", [](GameObject& o) { return tween::moveLocalX(o, 7.3f, 0.5f); },
         [](GameObject& o) {
             EXPECT_EQ(o.localPosition(), (Vec3{7.3f, 2, 3}));
         }},
        {"moveLocalY", [](GameObject& o) { return tween::moveLocalY(o, -82.00001f, 0.5f); },
         [](GameObject& o) {
             EXPECT_EQ(o.localPosition(), (Vec3{1, -82.00001f, 3}));
         }},
        {"move",
         [](GameObject& o) {
             return tween::moveWorld(o, {10, -20, 5}, 0.5f);
         },
         [](GameObject& o) {
             // The object has no parent, so its world and local positions are the same and an
             // exact comparison is fair here.
             EXPECT_EQ(o.worldPosition(), (Vec3{10, -20, 5}));
         }},
        {"moveX", [](GameObject& o) { return tween::moveWorldX(o, 7, 0.5f); },
         [](GameObject& o) {
             EXPECT_EQ(o.worldPosition(), (Vec3{7, 2, 3}));
         }},
        {"moveY", [](GameObject& o) { return tween::moveWorldY(o, 7, 0.5f); },
         [](GameObject& o) {
             EXPECT_EQ(o.worldPosition(), (Vec3{1, 7, 3}));
         }},
        {"jumpLocal",
         [](GameObject& o) {
             return tween::jumpLocal(o, {13.99998f, -82, -2.288818e-05f}, 80, 2, 0.5f);
         },
         [](GameObject& o) {
             EXPECT_EQ(o.localPosition(), (Vec3{13.99998f, -82, -2.288818e-05f}));
         }},
        {"scale uniform", [](GameObject& o) { return tween::scale(o, 0.5f, 0.5f); },
         [](GameObject& o) {
             EXPECT_EQ(o.localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
         }},
        {"scale",
         [](GameObject& o) {
             return tween::scale(o, Vec3{0.9f, 1.1f, 1}, 0.5f);
         },
         [](GameObject& o) {
             EXPECT_EQ(o.localScale(), (Vec3{0.9f, 1.1f, 1}));
         }},
        {"scaleX", [](GameObject& o) { return tween::scaleX(o, 0.8f, 0.5f); },
         [](GameObject& o) {
             EXPECT_EQ(o.localScale(), (Vec3{0.8f, 1, 1}));
         }},
        {"scaleY", [](GameObject& o) { return tween::scaleY(o, 0.9f, 0.5f); },
         [](GameObject& o) {
             EXPECT_EQ(o.localScale(), (Vec3{1, 0.9f, 1}));
         }},
        {"size",
         [](GameObject& o) {
             return tween::size(o, {300, 40}, 0.5f);
         },
         [](GameObject& o) {
             EXPECT_EQ(o.size(), (Vec2{300, 40}));
         }},
        {"rotateLocal",
         [](GameObject& o) {
             return tween::rotateLocal(o, {0, -50, -29.41f}, 0.5f);
         },
         [](GameObject& o) {
             EXPECT_EQ(o.localEulerAngles(), (Vec3{0, -50, -29.41f}));
         }},
        {"rotate (world)",
         [](GameObject& o) {
             // The result is compared by direction only, because a world angle of -20 may as well
             // be reported as 340.
             return tween::rotateWorld(o, {0, 0, -20}, 0.5f);
         },
         [](GameObject& o) { EXPECT_TRUE(sameAngle(o.worldEulerAngles().z, -20)); }},
        {"fade image", [=](GameObject& o) { return tween::fade(image(o), 0.25f, 0.5f); },
         [=](GameObject& o) {
             EXPECT_EQ(image(o)->color, (Color{1, 1, 1, 0.25f}));
         }},
        {"fade text", [=](GameObject& o) { return tween::fade(text(o), 0, 0.5f); },
         [=](GameObject& o) {
             // A new Text is dark grey, not white like a new Image. The fade must leave those
             // three channels alone and change alpha only.
             EXPECT_EQ(text(o)->color, (Color{0.2f, 0.2f, 0.2f, 0}));
         }},
        {"fade group", [=](GameObject& o) { return tween::fade(group(o), 0.5f, 0.5f); },
         [=](GameObject& o) { EXPECT_EQ(group(o)->alpha, 0.5f); }},
        {"color image",
         [=](GameObject& o) {
             return tween::color(image(o), {0, 0, 0, 0.5f}, 0.5f);
         },
         [=](GameObject& o) {
             EXPECT_EQ(image(o)->color, (Color{0, 0, 0, 0.5f}));
         }},
        {"color text",
         [=](GameObject& o) {
             return tween::color(text(o), {1, 0, 0.5f, 1}, 0.5f);
         },
         [=](GameObject& o) {
             EXPECT_EQ(text(o)->color, (Color{1, 0, 0.5f, 1}));
         }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an object of its own, so no tween or changed property carries over from
        // the case before.
        GameObject* o = world.createObject(c.name);
        o->setLocalPosition({1, 2, 3});
        o->addComponent<engine::Image>();
        o->addComponent<engine::Text>();
        o->addComponent<engine::Group>();
        Tween t = c.start(*o);
        // Half a second is 30 steps: the tween must still be playing after 29 and be finished
        // after one more.
        frames(29);
        EXPECT_TRUE(t.isPlaying());
        frames(1);
        EXPECT_FALSE(t.isPlaying());
        c.check(*o);
        // A few further frames show that nothing writes to the property once the tween has ended.
        frames(3);
        c.check(*o);
    }
}

// One point on a curve: the share of the time that has passed and the share of the way expected
// there.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, KnownPointsOfEachCurve) {
    // The middle values follow from the usual formulas: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625,
    // and InSine at 0.5 is 1 - cos(45°) = 0.2928932. OutBack goes past the end, to 1.0876975,
    // before it settles at 1. The last two rows lie outside the range and are clamped, time 2 to
    // the end and time -1 to the start.
    const EaseCase cases[] = {
        {Ease::Linear, 0, 0},
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::Linear, 1, 1},
        {Ease::InSine, 0, 0},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::InSine, 1, 1},
        {Ease::InOutCubic, 0, 0},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InOutCubic, 1, 1},
        {Ease::OutQuad, 0, 0},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 1, 1},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBack, 1, 1},
        {Ease::InSine, 2, 1},
        {Ease::OutBack, -1, 0},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumNames<Ease>::names[int(c.ease)]) + " at " +
                     std::to_string(c.t));
        // Expected values of 0 and 1 are compared exactly, since a curve that missed its ends by a
        // rounding error would make a tween start or finish beside its value.
        if (c.expected == 0 || c.expected == 1)
            EXPECT_EQ(engine::applyEase(c.ease, c.t), c.expected);
        else
            EXPECT_NEAR(engine::applyEase(c.ease, c.t), c.expected, 1e-6f);
    }
}

TEST_F(TweenTest, TweenWithoutEasingUsesTheGameDefault) {
    // From x = 1 to 101 the way is 100 long, so three quarters of it ends at 1 + 75 = 76.
    tween::moveLocalX(object, 101, 1);
    frames(30);
    // OutQuad: three quarters of the way at half time.
    EXPECT_NEAR(object->localPosition().x, 76, 1e-3f);
}

// The time is that of a single run, and the expected step is counted from the frame in which the
// tween was made.
struct TimingCase {
    float seconds;
    float delay;
    int loops;
    long long completesAtStep;
};

TEST_F(TweenTest, CompletesInTheStepItsTimeIsUp) {
    // The delay is served once and the runs follow it: 1 s of delay and 2 s of moving end at step
    // 180, and four runs of 0.25 s at step 60. A tween of no length still waits for the next step
    // instead of completing in the call that makes it. Zero loops count as one run, so 0.1 s ends
    // at step 6.
    const TimingCase cases[] = {
        {1, 0, 1, 60},     {0.5f, 0.5f, 1, 60}, {0, 0, 1, 1},     {kStep, 0, 1, 1},
        {0.25f, 0, 4, 60}, {2, 1, 1, 180},      {0, 0.5f, 1, 30}, {0.1f, 0, 0, 6},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.seconds << " s, delay " << c.delay << ", loops " << c.loops);
        GameObject* o = world.createObject("timed");
        // The world keeps counting from case to case, so the completion is measured against the
        // frame at which this case begins.
        long long startFrame = world.frameCount();
        std::vector<long long> completions;
        tween::moveLocalX(o, 50, c.seconds).delay(c.delay).loops(c.loops).onComplete([&] {
            completions.push_back(world.frameCount() - startFrame);
            EXPECT_EQ(o->localPosition().x, 50) << "the end value is in place before the callback";
        });
        // Longer than the longest case of 180 steps, so the tween has finished before the locals
        // its callback refers to go out of scope. The remaining frames would also reveal a second
        // completion.
        frames(240);
        EXPECT_EQ(completions, std::vector<long long>{c.completesAtStep});
    }
}

TEST_F(TweenTest, TweenMadeDuringAFrameCountsFromThatFrame) {
    auto* script = world.createObject("script")->addComponent<Script>();
    long long madeAt = 0;
    long long doneAt = 0;
    // The hook runs in frame 1. The new tween must not use up any time in that same frame; if it
    // did, it would finish at 60 and not at 61.
    script->onStart = [&] {
        madeAt = world.frameCount();
        tween::moveLocalX(object, 10, 1).onComplete([&] { doneAt = world.frameCount(); });
    };
    frames(120);
    EXPECT_EQ(madeAt, 1);
    EXPECT_EQ(doneAt, 61) << "one second of game time after the step that made it";
}

// ---- repeats and delay ----------------------------------------------------------------------

TEST_F(TweenTest, RepeatsRestartFromTheStartValueAndCallBackOnceAfterTheLast) {
    object->setLocalPosition({0, 0, 0});
    int calls = 0;
    // Each run takes 30 frames and covers 10 units, so 3 frames move the object by 1. After 15
    // frames it is at 5; after 33 it is 3 frames into the second run and at 1, which shows that
    // the run began again from 0.
    tween::moveLocalX(object, 10, 0.5f).ease(Ease::Linear).loops(3).onComplete([&] { ++calls; });
    frames(15);
    EXPECT_NEAR(object->localPosition().x, 5, 1e-3f);
    frames(18);  // 0.05 s into the second run
    EXPECT_NEAR(object->localPosition().x, 1, 1e-3f);
    frames(42);  // 0.25 s into the third run
    EXPECT_NEAR(object->localPosition().x, 5, 1e-3f);
    EXPECT_EQ(calls, 0);
    // This makes 89 frames, one short of the three full runs. The next frame completes them, and
    // the object stays at the end value instead of jumping back to its start.
    frames(14);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(object->localPosition().x, 10);
    frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, EndlessRepeatsNeverCallBack) {
    int calls = 0;
    // A count of -1 repeats without end, so the completion callback is not reached however long it
    // runs.
    Tween t = tween::scaleX(object, 0.8f, 0.5f).loops(-1).onComplete([&] { ++calls; });
    frames(600);
    EXPECT_TRUE(t.isPlaying());
    EXPECT_EQ(calls, 0);
    t.kill();
    // The count of tweens is read after one more step, by which time the killed one must be gone
    // from the manager.
    frames(1);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_EQ(engine::TweenManager::of(*object).count(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItStarts) {
    object->setLocalPosition({0, 0, 0});
    // The delay lasts 30 frames and the checks fall at 29, 60 and 90. At 60 the tween is halfway
    // from 50 to 100, which is 75. Had the start value been read when the tween was made, it would
    // be halfway from 0 and stand at 50.
    tween::moveLocalX(object, 100, 1).ease(Ease::Linear).delay(0.5f);
    frames(10);
    object->setLocalPosition({50, 0, 0});  // moved by someone else during the delay
    frames(19);
    EXPECT_EQ(object->localPosition().x, 50) << "untouched while the delay lasts";
    frames(31);  // half a second into the run
    EXPECT_NEAR(object->localPosition().x, 75, 1e-3f);
    frames(30);
    EXPECT_EQ(object->localPosition().x, 100);
}

// ---- rotation ---------------------------------------------------------------------------------

struct RotationCase {
    // The angles at a quarter and at half of the time are the plain numbers stored on the object,
    // not reduced to one turn, so 360 and 0 are different results here.
    RotateMode mode;
    float from, to;
    float atQuarter, atHalf;
};

TEST_F(TweenTest, ShortestWayAndFullAngleRotations) {
    // The shortest way from 350 to 10 is 20 degrees forward, through 355 and 360; from 0 to 720
    // there is nothing to turn. FullAngle takes the plain difference instead: 350 to 10 is -340,
    // which gives 350 - 85 = 265 at a quarter and 180 at half.
    const RotationCase cases[] = {
        {RotateMode::Shortest, 350, 10, 355, 360},
        {RotateMode::Shortest, 10, 350, 5, 0},
        {RotateMode::Shortest, 0, -20, -5, -10},
        {RotateMode::Shortest, 0, 720, 0, 0},
        {RotateMode::FullAngle, 0, -360, -90, -180},
        {RotateMode::FullAngle, 0, 720, 180, 360},
        {RotateMode::FullAngle, 350, 10, 265, 180},
        // After one turn to 720 the next turns twice again, from where it points.
        {RotateMode::FullAngle, 720, 720, 180, 360},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.from << " to " << c.to
                     << (c.mode == RotateMode::Shortest ? " shortest" : " full"));
        GameObject* o = world.createObject("turning");
        o->setLocalEulerAngles({0, 0, c.from});
        tween::rotateLocal(o, {0, 0, c.to}, 1, c.mode).ease(Ease::Linear);
        frames(15);
        EXPECT_NEAR(o->localEulerAngles().z, c.atQuarter, 1e-3f);
        frames(15);
        EXPECT_NEAR(o->localEulerAngles().z, c.atHalf, 1e-3f);
        frames(30);
        // The end is stored as the number that was asked for: the first row travels up to 370 but
        // finishes as 10.
        EXPECT_EQ(o->localEulerAngles(), (Vec3{0, 0, c.to}));
    }
}

TEST_F(TweenTest, WorldRotationTurnsTheWorldAnglesUnderARotatedParent) {
    GameObject* parent = world.createObject("parent");
    parent->setLocalEulerAngles({0, 0, 30});
    GameObject* shortest = world.createObject("shortest", parent);
    GameObject* full = world.createObject("full", parent);

    // The parent turns the child to a world angle of 30, so the way to -20 is -50 degrees, of
    // which a quarter is -12.5.
    tween::rotateWorld(shortest, {0, 0, -20}, 1).ease(Ease::Linear);
    // From 30 to -330 is one full turn of -360 degrees: -90 at a quarter, -180 at half, and back
    // at the same direction at the end.
    tween::rotateWorld(full, {0, 0, -330}, 1, RotateMode::FullAngle).ease(Ease::Linear);
    frames(15);
    EXPECT_TRUE(sameAngle(shortest->worldEulerAngles().z, 30 - 12.5f));
    EXPECT_TRUE(sameAngle(full->worldEulerAngles().z, 30 - 90)) << full->worldEulerAngles().z;
    frames(15);
    EXPECT_TRUE(sameAngle(full->worldEulerAngles().z, 30 - 180));
    frames(30);
    EXPECT_TRUE(sameAngle(shortest->worldEulerAngles().z, -20));
    // The stored angle is relative to the parent, so a world angle of -20 under a parent at 30 is
    // -50.
    EXPECT_TRUE(sameAngle(shortest->localEulerAngles().z, -50));
    EXPECT_TRUE(sameAngle(full->worldEulerAngles().z, 30));
}

// ---- world moves and jumps ------------------------------------------------------------------

TEST_F(TweenTest, WorldMoveUnderAScaledRotatedParentLandsOnTheWorldTarget) {
    GameObject* parent = world.createObject("parent");
    parent->setLocalPosition({10, 5, 0});
    parent->setLocalScale({2, 3, 1});
    parent->setLocalEulerAngles({0, 0, 30});
    GameObject* whole = world.createObject("whole", parent);
    GameObject* alongX = world.createObject("alongX", parent);
    whole->setLocalPosition({1, 1, 0});
    alongX->setLocalPosition({1, 1, 0});
    Vec3 start = whole->worldPosition();

    tween::moveWorld(whole, {-4, 7, 0}, 1).ease(Ease::Linear);
    // Under a turned parent, moving along the world's x changes both local coordinates. The check
    // below makes sure that the world's y and z stay where they were.
    tween::moveWorldX(alongX, -4, 1).ease(Ease::Linear);
    frames(30);
    // A linear move has to be straight in world space, so at half time it stands midway between
    // the first world position and the target. The tolerance allows for converting through the
    // parent's scale and rotation.
    expectNear(whole->worldPosition(), lerp(start, Vec3{-4, 7, 0}, 0.5f));
    frames(30);
    expectNear(whole->worldPosition(), {-4, 7, 0});
    expectNear(alongX->worldPosition(), {-4, start.y, start.z});
}

TEST_F(TweenTest, JumpHopsToItsPowerAndLandsOnTheEnd) {
    GameObject* level = world.createObject("level");
    GameObject* rising = world.createObject("rising");
    // The arguments after the target are the height of a hop, the number of hops and the seconds
    // for the whole jump. Two hops in two seconds give each one 60 frames, with its top at the
    // 30th.
    tween::jumpLocal(level, {100, 0, 0}, 80, 2, 2).ease(Ease::Linear);
    tween::jumpLocal(rising, {100, 20, 0}, 80, 2, 2).ease(Ease::Linear);
    float highest = 0;
    // Stepping one frame at a time finds the top of the first hop. The level object ends at the
    // height it started from, so its y is the hop alone.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        highest = std::max(highest, level->localPosition().y);
    }
    EXPECT_NEAR(highest, 80, 1e-3f) << "each hop rises by the jump power";
    // Between the hops both are back on the straight way to the end.
    expectNear(level->localPosition(), {50, 0, 0});
    expectNear(rising->localPosition(), {50, 10, 0});
    // Frame 90 is the top of the second hop, three quarters along the way. The rising object has
    // climbed 15 of its 20 units by then, and the hop adds 80 to that.
    frames(30);
    expectNear(level->localPosition(), {75, 80, 0});
    expectNear(rising->localPosition(), {75, 15 + 80, 0});
    frames(30);
    EXPECT_EQ(level->localPosition(), (Vec3{100, 0, 0}));
    EXPECT_EQ(rising->localPosition(), (Vec3{100, 20, 0}));
}

// ---- destruction, owners, errors, chains ----------------------------------------------------

TEST_F(TweenTest, DestroyingTheTargetStopsItsTweensWithoutACallback) {
    GameObject* parent = world.createObject("parent");
    GameObject* child = world.createObject("child", parent);
    auto* image = child->addComponent<engine::Image>();
    int calls = 0;
    // One tween is on the parent object and the other on a component of its child, so destroying
    // the parent has to stop both.
    Tween move = tween::moveLocalX(parent, 10, 1).onComplete([&] { ++calls; });
    Tween fade = tween::fade(image, 0, 1).onComplete([&] { ++calls; });
    frames(30);
    world.destroy(parent);
    // Checked before any further step: a handle must report the stop as soon as destroy returns,
    // not at the end of the frame.
    EXPECT_FALSE(move.isPlaying());
    EXPECT_FALSE(fade.isPlaying());
    frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::TweenManager::of(*object).count(), 0u);
    // kill(true) would normally jump to the end and call back. Here the callback must stay silent,
    // because the object it belonged to no longer exists.
    move.kill(true);  // a handle to a tween of a freed object stays harmless
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DestroyedOwnerSkipsTheCallbackButTheTweenStillEnds) {
    GameObject* ownerObject = world.createObject("owner");
    auto* owner = ownerObject->addComponent<Script>();
    bool called = false;
    // The tween moves one object while its callback uses a component of another. Naming that
    // component as the owner ties the callback to its lifetime: once it is destroyed halfway
    // through, the tween still reaches 10 but the call is dropped.
    tween::moveLocalX(object, 10, 1).owner(owner).onComplete([&called, owner] {
        called = true;
        owner->Done();
    });
    frames(30);
    world.destroy(ownerObject);
    frames(30);
    EXPECT_EQ(object->localPosition().x, 10);
    EXPECT_FALSE(called) << "no call into the freed owner";
}

TEST_F(TweenTest, HiddenTargetKeepsTweening) {
    int calls = 0;
    tween::moveLocalX(object, 10, 1).onComplete([&] { ++calls; });
    object->setActive(false);
    frames(60);
    EXPECT_EQ(object->localPosition().x, 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndTheOthersStillRun) {
    GameObject* other = world.createObject("other");
    int calls = 0;
    // The exception must not leave the step. It is logged with the name of the tween's object, and
    // the second tween, which ends in the same step, still gets its callback.
    tween::moveLocalX(object, 10, 1).onComplete([] {
        throw engine::DataError("no object named \"nanzhu\"");
    });
    tween::moveLocalX(other, 10, 1).onComplete([&] { ++calls; });
    frames(60);
    EXPECT_TRUE(engine::Log::contains("tween completion on object: no object named \"nanzhu\""))
        << engine::Log::captured().back();
    EXPECT_EQ(calls, 1);
    // A new tween on the same object shows that the manager goes on working after the failure.
    tween::moveLocalX(object, 0, 1).onComplete([&] { ++calls; });
    frames(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, CallbackChainsTheNextTweenOnTheSameTarget) {
    // The idle-animation idiom: two tweens, each completion starting the other.
    object->setLocalScale({1, 1, 1});
    std::vector<long long> turns;
    // Each function refers to the other by reference, so both are declared before either is
    // assigned. They have to outlive the last step taken, because the final callback has already
    // started another shrink that is still running.
    std::function<void()> shrink, grow;
    shrink = [&] {
        tween::scaleX(object, 0.8f, 1).ease(Ease::Linear).onComplete([&] {
            turns.push_back(world.frameCount());
            grow();
        });
    };
    grow = [&] {
        tween::scaleX(object, 1, 1).ease(Ease::Linear).onComplete([&] {
            turns.push_back(world.frameCount());
            shrink();
        });
    };
    shrink();
    frames(90);
    // Frame 90 is halfway through growing from 0.8 to 1, which is 0.9.
    EXPECT_NEAR(object->localScale().x, 0.9f, 1e-4f) << "the second starts from the first's end";
    frames(150);
    // A tween started in a completion callback counts from that very frame, so the turns come
    // exactly 60 frames apart and do not drift.
    EXPECT_EQ(turns, (std::vector<long long>{60, 120, 180, 240}));
    EXPECT_EQ(object->localScale().x, 1);
}

// ---- killing ----------------------------------------------------------------------------------

TEST_F(TweenTest, KillStopsInPlaceOrCompletes) {
    object->setLocalPosition({0, 0, 0});
    int calls = 0;
    // Killed halfway without completing, the object stays at 5 and the callback is not called.
    Tween stopped =
        tween::moveLocalX(object, 10, 1).ease(Ease::Linear).onComplete([&] { ++calls; });
    frames(30);
    stopped.kill();
    frames(60);
    EXPECT_NEAR(object->localPosition().x, 5, 1e-3f);
    EXPECT_EQ(calls, 0);

    // This one is killed after 10 frames, well inside its delay of 60. Completing it still sets y
    // to 10 and calls back within the kill call itself, and a second kill on the same handle
    // changes nothing.
    Tween completed = tween::moveLocalY(object, 10, 1).delay(1).onComplete([&] { ++calls; });
    frames(10);
    completed.kill(true);
    EXPECT_EQ(object->localPosition(), (Vec3{5, 10, 0})) << "at the end at once, even in its delay";
    EXPECT_EQ(calls, 1);
    completed.kill(true);
    frames(120);
    EXPECT_EQ(calls, 1);

    Tween none;  // an empty handle, as a field starts out
    // Settings and kill on an empty handle do nothing and still allow chaining, so a field can be
    // killed without first asking whether a tween was ever stored in it.
    none.ease(Ease::Linear).loops(2).kill(true);
    EXPECT_FALSE(none.isPlaying());
}

TEST_F(TweenTest, KillByTargetTakesTheObjectsTweensOrOneComponents) {
    auto* image = object->addComponent<engine::Image>();
    GameObject* other = world.createObject("other");
    Tween move = tween::moveLocalX(object, 10, 1);
    Tween scale = tween::scale(object, 2, 1);
    Tween fade = tween::fade(image, 0, 1);
    Tween elsewhere = tween::moveLocalX(other, 10, 1);

    // Killing by component takes just the tweens on that component and returns how many there
    // were; the move on the same object plays on.
    EXPECT_EQ(tween::kill(image), 1);
    EXPECT_FALSE(fade.isPlaying());
    EXPECT_TRUE(move.isPlaying());
    // Replaces the fade that was just killed, so that the next call has three tweens to find: the
    // move, the scale and this one. Passing true puts each at its end value.
    tween::fade(image, 0, 1);
    EXPECT_EQ(tween::kill(object, true), 3);
    EXPECT_EQ(object->localPosition().x, 10);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_TRUE(elsewhere.isPlaying());
    // An empty reference is no error when killing; the answer is 0. Starting a tween on one
    // throws, as the next test shows.
    EXPECT_EQ(tween::kill(engine::Ref<GameObject>{}), 0);
}

TEST_F(TweenTest, MissingTargetIsADataError) {
    engine::Ref<GameObject> missing;
    EXPECT_THROW(tween::moveLocalX(missing, 1, 1), engine::DataError);
    GameObject* doomed = world.createObject("doomed");
    auto* image = doomed->addComponent<engine::Image>();
    // The component can still be read at this point, so the refusal must come from the object
    // being marked as destroyed and not from a null pointer. The error is thrown by the call that
    // makes the tween, not later in a step.
    world.destroy(doomed);  // still in memory until the end of the frame
    EXPECT_THROW(tween::fade(image, 0, 1), engine::DataError);
    EXPECT_THROW(tween::scale(doomed, 1, 1), engine::DataError);
}

// ---- path animation ---------------------------------------------------------------------------

class PathAnimationTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        // Registers the engine's own components, PathAnimation among them, in addition to the
        // Script that the base fixture adds.
        engine::registerEngineComponents();
        object->setLocalPosition({0, 0, 0});
        script = world.createObject("script")->addComponent<Script>();
    }
    // As the scene file sets it up: a path of two legs of 100, two seconds, linear, bound to
    // Script.Done.
    engine::PathAnimation* addPath(GameObject& on) {
        // The fields are filled in after the component is added but before the next step. The
        // component starts in that step and reads them then.
        auto* path = on.addComponent<engine::PathAnimation>();
        // The list leaves out the starting point, which is wherever the target stands. From the
        // origin the legs are 100 to the right and 100 up, so two seconds give a speed of 100
        // units per second.
        path->points = {{100, 0, 0}, {100, 100, 0}};
        path->duration = 2;
        path->ease = Ease::Linear;
        // The method is bound by name, as a scene file would do it, so this depends on Script
        // being registered with Done.
        path->onComplete.bindings.push_back({script, "Done"});
        return path;
    }
    Script* script = nullptr;
};

TEST_F(PathAnimationTest, RunsThePathAtConstantSpeedAndFiresOnCompleteOnce) {
    addPath(*object);
    // The component starts in this frame without moving yet. From here 30 frames make half a
    // second and 50 units, so the corner is reached after 60 frames and the end after 120.
    frames(1);  // starts here
    frames(30);
    expectNear(object->localPosition(), {50, 0, 0});
    frames(30);
    expectNear(object->localPosition(), {100, 0, 0});
    frames(30);
    expectNear(object->localPosition(), {100, 50, 0});
    EXPECT_EQ(script->done, 0);
    frames(30);
    EXPECT_EQ(object->localPosition(), (Vec3{100, 100, 0}));
    EXPECT_EQ(script->done, 1);
    frames(60);
    EXPECT_EQ(script->done, 1);
}

TEST_F(PathAnimationTest, PlayRestartsFromTheFirstStartAndKillStops) {
    engine::PathAnimation* path = addPath(*object);
    // Set before the first step, so the component starts without playing and waits for the
    // operation.
    path->playOnStart = false;
    frames(10);
    EXPECT_FALSE(path->isPlaying());
    path->callOperation("Play");
    frames(90);
    // At frame 90 the object is on the second leg. Playing again puts it back at once on the start
    // of the first play, not on the point it has reached, and the whole path then takes its full
    // 120 frames.
    path->callOperation("Play");
    EXPECT_EQ(object->localPosition(), (Vec3{0, 0, 0}));
    frames(120);
    EXPECT_EQ(object->localPosition(), (Vec3{100, 100, 0}));
    EXPECT_EQ(script->done, 1) << "the interrupted first play never completed";

    path->callOperation("Play");
    frames(30);
    // Killed after 30 frames, the object stays at 50 along the first leg, and the completion event
    // is not fired a second time.
    path->callOperation("Kill");
    frames(120);
    expectNear(object->localPosition(), {50, 0, 0});
    EXPECT_EQ(script->done, 1);
}

TEST_F(PathAnimationTest, ClosedWorldPathOfAnotherObjectUnderAMovedParent) {
    GameObject* parent = world.createObject("parent");
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalScale({2, 2, 1});
    GameObject* butterfly = world.createObject("butterfly", parent);
    engine::PathAnimation* path = addPath(*object);
    path->target = butterfly;
    path->inWorld = true;
    path->closed = true;
    // The butterfly starts at the world position of its parent, (10, 0), so the points are read as
    // world points although the parent also scales by 2. The three legs add up to 120 units in 1.2
    // s, again 100 units per second.
    path->points = {{40, 0, 0}, {40, 40, 0}};  // legs of 30, 40 and 50 back to the start
    path->duration = 1.2f;
    frames(1 + 18);  // 0.3 s: the first corner
    expectNear(butterfly->worldPosition(), {40, 0, 0});
    // With the earlier 18 frames this makes 72, or 1.2 s, when the closing leg has brought the
    // butterfly back to where it began.
    frames(54);
    expectNear(butterfly->worldPosition(), {10, 0, 0});
    EXPECT_EQ(script->done, 1);
    EXPECT_EQ(object->localPosition(), (Vec3{0, 0, 0})) << "its own object stays put";
}

TEST(PathAnimationRegistrationTest, SceneFilesKnowItsFieldsAndOperations) {
    engine::registerEngineComponents();
    const engine::TypeInfo* type = engine::Registry::find("PathAnimation");
    ASSERT_NE(type, nullptr);
    // These are the names scene files use, and they need not match the C++ members: the field
    // "world" stands beside a member called inWorld. Renaming one would stop existing scenes from
    // finding it.
    for (const char* field : {"target", "points", "world", "duration", "ease", "loops",
                              "playOnStart", "closed", "onComplete"})
        EXPECT_NE(type->findField(field), nullptr) << field;
    EXPECT_TRUE(type->hasOperation("Play"));
    EXPECT_TRUE(type->hasOperation("Kill"));
}

TEST(TweenEngineTest, EngineAdvancesTweensEveryFrame) {
    engine::Log::setEchoToStderr(false);
    // The store is a real file on disk. The block below destroys the engine before the file is
    // removed.
    std::filesystem::path store =
        std::filesystem::temp_directory_path() / "tween_test_store.sqlite";
    {
        engine::EngineOptions options;
        options.storePath = store;
        engine::Engine engine(options);
        GameObject* o = engine.world().createObject("o");
        bool done = false;
        tween::moveLocalX(o, 5, 1).onComplete([&] { done = true; });
        // Runs one second of game time, exactly the length of the tween, so the completion has to
        // fall within the run. No manager is installed here; the engine brings its own.
        engine.runFor(1);
        EXPECT_TRUE(done);
        EXPECT_EQ(o->localPosition().x, 5);
    }
    std::filesystem::remove(store);
}

}  // namespace

// A tween's next moment is its start after the delay, then its end; one that loops forever
// has no end, and neither counts among the tweens that will end.
TEST(TweenMoments, StartThenEndAndNoEndForEver) {
    engine::World world;
    engine::TweenManager& tweens = engine::TweenManager::install(world);
    GameObject* door = world.createObject("door");
    GameObject* fan = world.createObject("fan");
    // With no tween there is no next moment, which is told apart from a moment zero seconds away.
    EXPECT_EQ(tweens.secondsToNextMoment(), std::nullopt);
    // Starts after 0.5 s and ends at 1.5 s; both moments are looked for below. The fan repeats
    // without end, so just this one is counted as ending.
    tween::moveLocalX(*door, 100, 1).delay(0.5f);
    tween::moveLocalX(*fan, 100, 1).loops(-1);
    EXPECT_EQ(tweens.endingCount(), 1u);
    // An object counts as driven from the moment its tween is made, even while the delay still
    // runs.
    EXPECT_TRUE(tweens.drives(*door));
    world.step(kStep);  // the fan starts: the door's delay is the next moment
    ASSERT_TRUE(tweens.secondsToNextMoment());
    EXPECT_NEAR(*tweens.secondsToNextMoment(), 0.5 - kStep, 1e-4);
    for (int i = 0; i < 40; ++i) world.step(kStep);  // the door has started: its end is next
    ASSERT_TRUE(tweens.secondsToNextMoment());
    // 41 steps have passed since the tween was made, about 0.683 s, so about 0.817 s remain until
    // the end at 1.5 s.
    EXPECT_NEAR(*tweens.secondsToNextMoment(), 1.5 - 41 * kStep, 1e-4);
    // After 101 steps, about 1.683 s, the door is finished. The fan still moves, yet it offers no
    // next moment: its start is past and it has no end.
    for (int i = 0; i < 60; ++i) world.step(kStep);
    EXPECT_FALSE(tweens.drives(*door));
    EXPECT_TRUE(tweens.drives(*fan));
    EXPECT_EQ(tweens.endingCount(), 0u);
    EXPECT_EQ(tweens.secondsToNextMoment(), std::nullopt);
}
