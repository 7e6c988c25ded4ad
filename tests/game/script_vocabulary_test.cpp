// The scripted-object base's tween verbs that the coming chapters use, one table over them:
// each verb moves its own target (and nothing else) from where it stands to its value, along
// its easing, in its duration, and completes once. CloseImage and putIntoBar act at once.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/tween/ease.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/interaction/base_prop.h"
#include "game/scenario/scene_query.h"
#include "tests/game/item_bar_fixture.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::RotateMode;
using engine::Vec2;
using engine::Vec3;
using game::ScriptTween;

// A level script that lends the test its vocabulary.
class Vocabulary : public game::BaseProp {
    ENGINE_COMPONENT(Vocabulary, game::BaseProp)
public:
    using BaseProp::CloseImage;
    using BaseProp::fade;
    using BaseProp::jump;
    using BaseProp::moveWorld;
    using BaseProp::moveWorldX;
    using BaseProp::moveWorldY;
    using BaseProp::moveY;
    using BaseProp::putIntoBar;
    using BaseProp::rotateWorld;
    using BaseProp::scale;
    using BaseProp::scaleX;
    using BaseProp::scaleY;
    using BaseProp::size;
};

constexpr float kSeconds = 0.6f;  // 36 frames; halfway after 18
// This is 0.6 seconds at 60 frames a second, so it must change together with kSeconds. It has to
// stay even, because the test stops at exactly half of it.
constexpr int kFrames = 36;

// Where a target stood when its verb started.
struct Start {
    // Copied out before the tween begins, since the target itself moves away from these values.
    Vec3 position, worldPosition, scale;
    Vec2 size;
};

// One row of the table. `ease` must match what `start` hands to the verb, or the verb's default
// when it hands over none, because the halfway value is worked out from `ease` and not read back
// from the tween.
struct VerbCase {
    const char* verb;
    Ease ease;
    // Starts the verb on `target` (named in the level); the world verbs aim relative to where
    // the target stands in the world.
    std::function<ScriptTween(Vocabulary&, const std::string& target, GameObject&)> start;
    // The value the verb drives, and where it must end.
    std::function<float(const GameObject&)> read;
    std::function<float(const GameObject&)> endOf;  // read at the start
    // What else must hold at the end (the other axes untouched, the whole end value).
    std::function<void(const GameObject&, const Start&)> checkEnd;
};

// Needs an Image on the object, as the component is dereferenced straight away.
float alphaOf(const GameObject& o) {
    return o.getComponent<engine::Image>()->color.a;
}

// The world angle about z in degrees, 0..360.
float worldTurn(const GameObject& o) {
    // fmod keeps the sign of its input, so 360 is added first: -90 becomes 270, and 90 becomes 450
    // and then 90 again.
    return std::fmod(o.worldEulerAngles().z + 360, 360.f);
}

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Built on the first call and kept for the whole run, so callers can hold the reference. A row's
// index also names its target, so a new row gets an object of its own without further edits.
const std::vector<VerbCase>& verbCases() {
    static const std::vector<VerbCase> cases = {
        {"moveY", Ease::Linear,
         [](Vocabulary& s, const std::string& t, GameObject&) {
             return s.moveY(t, -150, kSeconds, Ease::Linear);
         },
         [](const GameObject& o) { return o.localPosition().y; },
         [](const GameObject&) { return -150.f; },
         [](const GameObject& o, const Start&) { EXPECT_EQ(o.localPosition().y, -150); }},
        {"moveWorld", Ease::InSine,
         [](Vocabulary& s, const std::string& t, GameObject& o) {
             // The aim is relative to the position at the call, and `endOf` adds the same 2 to x.
             // The two agree because the test reads `endOf` before it starts the tween. Only x is
             // followed on the way; all three axes are compared at the end.
             return s.moveWorld(t, o.worldPosition() + Vec3{2, 1, 0}, kSeconds, Ease::InSine);
         },
         [](const GameObject& o) { return o.worldPosition().x; },
         [](const GameObject& o) { return o.worldPosition().x + 2; },
         [](const GameObject& o, const Start& start) {
             expectNear(o.worldPosition(), start.worldPosition + Vec3{2, 1, 0});
         }},
        {"moveWorldX", Ease::InOutCubic,
         [](Vocabulary& s, const std::string& t, GameObject& o) {
             // InOutCubic is symmetrical, so halfway through the target should have covered 1.5 of
             // the 3 units.
             return s.moveWorldX(t, o.worldPosition().x - 3, kSeconds, Ease::InOutCubic);
         },
         [](const GameObject& o) { return o.worldPosition().x; },
         [](const GameObject& o) { return o.worldPosition().x - 3; }, nullptr},
        {"moveWorldY", engine::kDefaultEase,
         [](Vocabulary& s, const std::string& t, GameObject& o) {
             // No easing is passed, so this row also holds the verb to kDefaultEase.
             return s.moveWorldY(t, o.worldPosition().y + 1.5f, kSeconds);
         },
         [](const GameObject& o) { return o.worldPosition().y; },
         [](const GameObject& o) { return o.worldPosition().y + 1.5f; }, nullptr},
        {"jump", Ease::Linear,
         [](Vocabulary& s, const std::string& t, GameObject& o) {
             // x runs evenly and should have gained 120 of the 240 at the halfway check. y is
             // looked at only after the landing, when it must be back at its starting height.
             return s.jump(t, o.localPosition() + Vec3{240, 0, 0}, 100, 2, kSeconds, Ease::Linear);
         },
         [](const GameObject& o) { return o.localPosition().x; },
         [](const GameObject& o) { return o.localPosition().x + 240; },
         [](const GameObject& o, const Start& start) {
             EXPECT_NEAR(o.localPosition().y, start.position.y, 1e-3f) << "lands level";
         }},
        {"scale (vector)", Ease::InSine,
         [](Vocabulary& s, const std::string& t, GameObject&) {
             // From a scale of 1, x should stand near 1.293 halfway: InSine has covered 1 - cos(45
             // degrees) = 0.293 of the way to 2. A linear tween would read 1.5, far outside the
             // 0.02 tolerance.
             return s.scale(t, Vec3{2, 0.5f, 1}, kSeconds, Ease::InSine);
         },
         [](const GameObject& o) { return o.localScale().x; },
         [](const GameObject&) { return 2.f; },
         [](const GameObject& o, const Start&) {
             expectNear(o.localScale(), {2, 0.5f, 1});
         }},
        {"scaleX", Ease::Linear,
         [](Vocabulary& s, const std::string& t, GameObject&) {
             return s.scaleX(t, 3, kSeconds, Ease::Linear);
         },
         [](const GameObject& o) { return o.localScale().x; },
         [](const GameObject&) { return 3.f; },
         [](const GameObject& o, const Start&) {
             // y and z must still be the 1 they began with, which a verb that scaled every axis
             // would break.
             expectNear(o.localScale(), {3, 1, 1});
         }},
        {"scaleY", Ease::InOutCubic,
         [](Vocabulary& s, const std::string& t, GameObject&) {
             // Starting from 1, y should pass 0.625 halfway, as InOutCubic has covered one half of
             // the distance there.
             return s.scaleY(t, 0.25f, kSeconds, Ease::InOutCubic);
         },
         [](const GameObject& o) { return o.localScale().y; },
         [](const GameObject&) { return 0.25f; },
         [](const GameObject& o, const Start&) {
             expectNear(o.localScale(), {1, 0.25f, 1});
         }},
        {"size", Ease::Linear,
         [](Vocabulary& s, const std::string& t, GameObject&) {
             // Only the width is followed on the way; the height is compared once the tween has
             // ended.
             return s.size(t, Vec2{400, 40}, kSeconds, Ease::Linear);
         },
         [](const GameObject& o) { return o.size().x; }, [](const GameObject&) { return 400.f; },
         [](const GameObject& o, const Start&) { EXPECT_EQ(o.size().y, 40); }},
        {"rotateWorld", Ease::Linear,
         [](Vocabulary& s, const std::string& t, GameObject&) {
             return s.rotateWorld(t, Vec3{0, 0, 90}, kSeconds, Ease::Linear);
         },
         worldTurn, [](const GameObject&) { return 90.f; }, nullptr},
        // The shortest way to 270 would be back through 315; the full angle goes forward.
        {"rotateWorld (full angle)", Ease::Linear,
         [](Vocabulary& s, const std::string& t, GameObject&) {
             // From 0, the forward turn stands at 135 halfway, while the short way would stand at
             // 315. Both finish at 270, so only the halfway check tells the two apart.
             return s.rotateWorld(t, Vec3{0, 0, 270}, kSeconds, Ease::Linear,
                                  RotateMode::FullAngle);
         },
         worldTurn, [](const GameObject&) { return 270.f; }, nullptr},
        {"fade", Ease::InSine,
         [](Vocabulary& s, const std::string& t, GameObject&) {
             // The easing applies to the distance covered, so an alpha that starts at 1 should
             // still be about 0.707 halfway.
             return s.fade(t, 0, kSeconds, Ease::InSine);
         },
         alphaOf, [](const GameObject&) { return 0.f; }, nullptr},
    };
    return cases;
}

class ScriptVocabularyTest : public ItemBarTest {
protected:
    void SetUp() override {
        ItemBarTest::SetUp();
        // The level names its script by the string "Vocabulary", so the type has to be registered
        // before playLevel builds the objects.
        engine::Registry::add<Vocabulary>();
    }
    // Looks the object up by name on each call, so it is usable only after playLevel has made one
    // called "script".
    Vocabulary& script() { return *levelObject("script").getComponent<Vocabulary>(); }
};

// The rows run side by side in one level, each on its own target, and are sampled after 18, 35 and
// 36 frames.
TEST_F(ScriptVocabularyTest, EachVerbDrivesItsTargetAlongItsEasingToItsValue) {
    const std::vector<VerbCase>& cases = verbCases();
    // No verb is given the bystander's name, so if it has moved by the end, some tween reached
    // past its target.
    std::vector<Json> objects = {scripted("script", "Vocabulary", 0, 700),
                                 picture("bystander", 400, 700)};
    // Targets stand 80 apart from x = -450, which puts the twelfth, index 11, at 430.
    for (size_t i = 0; i < cases.size(); ++i)
        objects.push_back(picture("target" + std::to_string(i), -450.f + 80.f * float(i), 300));
    playLevel(objects);

    struct Running {
        float from, to;
        Start start;
        int completions = 0;
    };
    // Sized before the first tween starts and not resized afterwards: the completion callbacks
    // keep references to its elements, which a reallocation would leave dangling.
    std::vector<Running> running(cases.size());
    const Vec3 bystanderAt = levelObject("bystander").localPosition();
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = "target" + std::to_string(i);
        GameObject& target = levelObject(name);
        Running& r = running[i];
        // Both ends are read before the verb starts, because the world rows derive their end from
        // the current position.
        r.from = cases[i].read(target);
        r.to = cases[i].endOf(target);
        r.start = {target.localPosition(), target.worldPosition(), target.localScale(),
                   target.size()};
        cases[i].start(script(), name, target).onComplete([&r] { ++r.completions; });
    }

    driver->frames(kFrames / 2);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].verb);
        const float eased = engine::applyEase(cases[i].ease, 0.5f);
        const float expected = running[i].from + (running[i].to - running[i].from) * eased;
        // Two percent of the distance, but no less than 0.02: that is 4.8 for the jump's 240 units
        // and 0.02 for a fade from 1 to 0.
        const float tolerance = 0.02f * std::max(1.f, std::fabs(running[i].to - running[i].from));
        EXPECT_NEAR(cases[i].read(levelObject("target" + std::to_string(i))), expected, tolerance);
    }

    // 18 + 17 = 35 frames, one short of the full duration, so a tween that ends early is caught
    // before the last frame runs.
    driver->frames(kFrames / 2 - 1);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(running[i].completions, 0) << cases[i].verb << " completed before its time";
    driver->frames(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].verb);
        const GameObject& target = levelObject("target" + std::to_string(i));
        EXPECT_EQ(running[i].completions, 1);
        EXPECT_NEAR(cases[i].read(target), running[i].to, 1e-3f);
        // Rows with nullptr have nothing to check beyond the driven value, and calling an empty
        // std::function would throw.
        if (cases[i].checkEnd) cases[i].checkEnd(target, running[i].start);
    }
    EXPECT_EQ(levelObject("bystander").localPosition(), bystanderAt);
    EXPECT_EQ(engine::Log::errorCount(), 0u);
}

TEST_F(ScriptVocabularyTest, CloseImageHidesAGroupAtOnceAndPutIntoBarFillsTheBar) {
    playLevel({scripted("script", "Vocabulary", 0, 700),
               picture("panel", -300, 300, {{{"type", "Group"}}}), prop("a", 101, "PICK", -300, 0),
               prop("b", 102, "PICK", -100, 0), prop("c", 103, "PICK", 100, 0),
               prop("d", 104, "PICK", 300, 0)});
    // No frame runs between this call and the checks, so a gradual fade in place of an instant
    // change would fail them.
    script().CloseImage("panel");
    const auto& group = *levelObject("panel").getComponent<engine::Group>();
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.hitTest);
    EXPECT_FALSE(game::isShown(levelObject("panel")));

    // Three props take the slots in the order they are put in, and the result of each call tells
    // whether the prop got a slot.
    for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(script().putIntoBar(name)) << name;
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 102, 103}));
    EXPECT_FALSE(script().putIntoBar("d")) << "the bar is full";
    EXPECT_EQ(slotIds(), (std::vector<int>{101, 102, 103}));
    EXPECT_TRUE(store().hasKey("Item104")) << "obtained all the same, as a pick is";

    // A target that is not a group or a prop is a data error of that step.
    EXPECT_FALSE(engine::runStep("close", [&] { script().CloseImage("a"); }));
    EXPECT_FALSE(engine::runStep("into the bar", [&] { script().putIntoBar("panel"); }));
}

}  // namespace
