/*
 * Loads fixture scenes from disk and from strings, checks the objects, references, event bindings,
 * includes and error messages they give, then plays scene changes by name through a world. The
 * direct tests read the roots and errors of a SceneFileResult, or move the roots into a world
 * first. The loading tests ask the world for a scene and then step it, since a request takes
 * effect at the end of a frame. Small components act as probes: they write their lifecycle moments
 * to one shared list, hold references, count calls or start further loads. That list, the captured
 * log, the registered types and the data root outlive a test, so each fixture sets them up again
 * before its tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/event.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace {

using engine::GameObject;
using engine::SceneFile;
using engine::SceneFileResult;

const std::filesystem::path kFixtures =
    std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "tests/fixtures";
const std::filesystem::path kScenes = kFixtures / "scenes";
constexpr float kStep = 1.0f / 60;

// One list for all recorders, because the tests compare the order of moments across objects. It
// keeps growing until it is cleared, so a test that compares a whole list must clear it after its
// preparing steps.
std::vector<std::string> moments;

// Records its lifecycle moments as "label:moment".
class SceneRecorder : public engine::Component {
    ENGINE_COMPONENT(SceneRecorder, engine::Component)
public:
    // Has to be filled from the scene data before the object wakes: the tests expect "old:awake",
    // and a label set later would leave ":awake".
    std::string label;
    static void bind(engine::Binder<SceneRecorder>& b) { b.field("label", &SceneRecorder::label); }

protected:
    // Each moment adds one entry when it runs, so one that runs twice or out of order breaks the
    // comparisons of whole lists.
    void awake() override { moments.push_back(label + ":awake"); }
    void onEnable() override { moments.push_back(label + ":enable"); }
    void start() override { moments.push_back(label + ":start"); }
    void update() override { moments.push_back(label + ":update"); }
    void onDisable() override { moments.push_back(label + ":disable"); }
    void onDestroy() override { moments.push_back(label + ":destroy"); }
};

// Holds one field of each reference kind.
class SceneProbe : public engine::Component {
    ENGINE_COMPONENT(SceneProbe, engine::Component)
public:
    int count = 0;
    // Names an object, so a path that leads to one is enough to resolve it.
    engine::Ref<GameObject> target;
    // Names a component: the object at the path must also carry a Text, or the load fails as
    // missing_component.json expects.
    engine::Ref<engine::Text> label;
    std::vector<engine::Ref<GameObject>> targets;
    engine::Event onPoke;
    // Not bound, so scene data cannot set it: it starts at 0 and grows by one with each call of
    // Poke.
    int pokes = 0;

    void Poke() { ++pokes; }

    static void bind(engine::Binder<SceneProbe>& b) {
        // The strings are the keys that scene data uses. Registering the method is what lets an
        // event binding find "Poke" by name; a name that is not registered gives the "unknown
        // operation" error.
        b.field("count", &SceneProbe::count)
            .field("target", &SceneProbe::target)
            .field("label", &SceneProbe::label)
            .field("targets", &SceneProbe::targets)
            .field("onPoke", &SceneProbe::onPoke)
            .method("Poke", &SceneProbe::Poke);
    }
};

// Carries its root across scene loads as soon as it wakes, as the game's persistent managers do.
class SceneKeeper : public engine::Component {
    ENGINE_COMPONENT(SceneKeeper, engine::Component)
public:
    int visits = 0;
    static void bind(engine::Binder<SceneKeeper>& b) { b.field("visits", &SceneKeeper::visits); }

protected:
    // Moves the root out of its scene while that scene is still waking its roots. The loader has
    // to cope with this and still wake the root that follows, which the first loading test checks.
    void awake() override { world()->keepAcrossLoads(&gameObject()); }
};

// Asks for another scene next to the loaded ones when it wakes.
class SceneChainLoader : public engine::Component {
    ENGINE_COMPONENT(SceneChainLoader, engine::Component)
public:
    std::string next;
    static void bind(engine::Binder<SceneChainLoader>& b) {
        b.field("next", &SceneChainLoader::next);
    }

protected:
    void awake() override {
        // An empty name ends the chain. The request is made while another load is still waking its
        // objects, so it must not disturb that load; the additive test takes one more step before
        // it looks for the result.
        if (!next.empty()) world()->loadSceneAdditiveAsync(next);
    }
};

// Registered by name, but abstract: scene data cannot create it.
class SceneShape : public engine::Component {
    ENGINE_COMPONENT(SceneShape, engine::Component)
public:
    // The pure virtual method makes the type impossible to construct. As the type is registered,
    // scene data that names it gets "cannot be created" and not "unknown component type".
    virtual float area() const = 0;
};

// Has to run before a scene is read, since component types are looked up by name. It is called for
// each test, so in a shared process the same types are added repeatedly and the registry must
// accept that.
void registerTypes() {
    engine::registerEngineComponents();
    engine::Registry::add<SceneRecorder>();
    engine::Registry::add<SceneProbe>();
    engine::Registry::add<SceneKeeper>();
    engine::Registry::add<SceneChainLoader>();
    engine::Registry::add<SceneShape>();
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A descendant the fixture is known to have; a missing one fails the test (gtest reports the
// exception) instead of crashing the run.
GameObject* child(GameObject* parent, std::string_view path) {
    // The parent must not be null, which is why the tests that use loadHall assert its result
    // before they call this.
    if (GameObject* found = parent->find(path)) return found;
    throw std::runtime_error("no " + std::string(path) + " under " + parent->path());
}

// These tests do not step the world: references, bindings and copies must work as soon as the file
// is loaded or the roots have joined.
class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTypes();
        engine::Log::setEchoToStderr(false);
        // Errors from an earlier test would otherwise count towards errorCount() and could satisfy
        // a search of the log.
        engine::Log::clearCaptured();
        engine::Resources::setRoot(kFixtures);  // the scene files read are data under it
        moments.clear();
    }

    // Loads good/hall.json into the world; its roots are Canvas and Camera.
    GameObject* loadHall() {
        SceneFileResult result = SceneFile::load(kScenes / "good/hall.json");
        EXPECT_TRUE(result.ok()) << joined(result.errors);
        // Checked by hand because gtest's ASSERT macros cannot be used in a function that returns
        // a value. Without the early return, the indexing below could run past the end of the
        // list.
        if (result.roots.size() != 2) {
            ADD_FAILURE() << "expected the roots Canvas and Camera";
            return nullptr;
        }
        // The world takes ownership of the root; the pointer returned is borrowed and holds as
        // long as the world keeps the object.
        GameObject* canvas = world.addRoot(std::move(result.roots[0]));
        world.addRoot(std::move(result.roots[1]));
        return canvas;
    }

    engine::World world;
};

TEST_F(SceneFileTest, BuildsObjectsWithTheirTransformsComponentsAndChildren) {
    SceneFileResult result = SceneFile::load(kScenes / "good/hall.json");
    ASSERT_TRUE(result.ok()) << joined(result.errors);
    ASSERT_EQ(result.roots.size(), 2u);
    // The tree has not joined a world, so result still owns it and these raw pointers are good
    // until result goes out of scope.
    GameObject* canvas = result.roots[0].get();
    EXPECT_EQ(canvas->name(), "Canvas");
    EXPECT_EQ(result.roots[1]->tag(), "MainCamera");

    std::vector<std::string> names;
    for (const auto& c : canvas->children()) names.push_back(c->name());
    // Compares the whole list, so the order of children counts and both objects named "Twin" must
    // be kept.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Title", "Later", "Button", "Twin", "Twin",
                                               "Level05", "Level06", "Template"}));

    GameObject* panel = child(canvas, "Panel");
    EXPECT_EQ(panel->tag(), "Interaction");
    EXPECT_EQ(panel->localPosition(), (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(panel->localEulerAngles(), (engine::Vec3{0, 0, 30}));
    EXPECT_EQ(panel->localScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_EQ(panel->size(), (engine::Vec2{300, 200}));
    EXPECT_EQ(panel->pivot(), (engine::Vec2{0, 1}));
    EXPECT_EQ(panel->getComponent<SceneProbe>()->count, 3);

    GameObject* later = child(canvas, "Later");
    // Two separate switches are checked on Later: the object's own active flag here, and the
    // enabled flag of its component below.
    EXPECT_FALSE(later->activeSelf());
    EXPECT_EQ(later->localEulerAngles(), (engine::Vec3{10, 20, 30}));
    EXPECT_EQ(later->localScale(), (engine::Vec3{2, 3, 1})) << "[x, y] scale keeps z at 1";
    EXPECT_FALSE(later->getComponent<SceneProbe>()->enabled());

    auto* title = child(canvas, "Title")->getComponent<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "hello");
    EXPECT_EQ(title->align, engine::TextAlign::TopLeft);
}

TEST_F(SceneFileTest, ResolvesReferencesForwardBackwardAndToComponents) {
    SceneFileResult result = SceneFile::load(kScenes / "good/hall.json");
    ASSERT_TRUE(result.ok()) << joined(result.errors);
    GameObject* canvas = result.roots[0].get();
    GameObject* panel = child(canvas, "Panel");
    GameObject* later = child(canvas, "Later");
    auto* title = child(canvas, "Title")->getComponent<engine::Text>();

    auto* probe = panel->getComponent<SceneProbe>();
    // Panel comes before Later among the children, so this target lies further on in the tree. It
    // can be bound only once the later object exists, so references have to wait until the objects
    // are built.
    EXPECT_EQ(probe->target.get(), later) << "forward";
    EXPECT_EQ(later->getComponent<SceneProbe>()->target.get(), panel) << "backward";
    EXPECT_EQ(probe->label.get(), title);
    ASSERT_EQ(probe->targets.size(), 3u);
    EXPECT_EQ(probe->targets[0].get(), canvas);
    // Child 4 is the first "Twin": Panel is 0, Title 1, Later 2 and Button 3. The tag check below
    // confirms that it is the one meant.
    EXPECT_EQ(probe->targets[1].get(), canvas->child(4)) << "of two \"Twin\", the first";
    EXPECT_EQ(probe->targets[1]->tag(), "first");
    // An empty reference keeps its place, so the list has 3 entries. A path that finds no object
    // would fail the load instead.
    EXPECT_EQ(probe->targets[2].get(), nullptr);
}

TEST_F(SceneFileTest, EventBindingsReachTheComponentThatHasTheOperation) {
    GameObject* canvas = loadHall();
    ASSERT_NE(canvas, nullptr);
    GameObject* button = child(canvas, "Button");
    // Two components of the same type on one object make the choice visible: a call that reached
    // both, or the second, would show in the counts.
    std::vector<SceneProbe*> probes = button->getComponents<SceneProbe>();
    ASSERT_EQ(probes.size(), 2u);

    // The Button itself has no "Poke": the binding goes to the first component that has it.
    button->getComponent<engine::Button>()->onClick.invoke();
    child(canvas, "Panel")->getComponent<SceneProbe>()->onPoke.invoke();
    // One call comes from the button's click and one from Panel's event, 2 in all, and both go to
    // the first probe.
    EXPECT_EQ(probes[0]->pokes, 2);
    EXPECT_EQ(probes[1]->pokes, 0);
    EXPECT_EQ(engine::Log::errorCount(), 0u) << joined(engine::Log::captured());
}

TEST_F(SceneFileTest, IncludedFilesResolveTheirOwnPathsAndTakeOverrides) {
    SceneFileResult result = SceneFile::load(kScenes / "good/hall.json");
    ASSERT_TRUE(result.ok()) << joined(result.errors);
    GameObject* canvas = result.roots[0].get();
    auto* title = child(canvas, "Title")->getComponent<engine::Text>();

    GameObject* level05 = child(canvas, "Level05");
    GameObject* level06 = child(canvas, "Level06");
    EXPECT_EQ(level05->localPosition(), (engine::Vec3{0, -100, 0}));
    EXPECT_TRUE(level05->activeSelf());
    // Level05 is active and Level06 is not, so an override must change its own copy and leave the
    // other alone.
    EXPECT_FALSE(level06->activeSelf());
    // Each copy's "Level/nvzhu" is its own, although the includer renamed the root.
    for (GameObject* level : {level05, level06}) {
        SCOPED_TRACE(level->name());
        auto* nanzhu = child(level, "nanzhu")->getComponent<SceneProbe>();
        // Compared with the child of this same level: a search that took the first match in the
        // whole scene would hand Level05's object to Level06.
        EXPECT_EQ(nanzhu->target.get(), child(level, "nvzhu"));
        EXPECT_EQ(nanzhu->label.get(), title)
            << "a path with a leading / starts at the scene's top";
        GameObject* bubble = child(level, "Bubble");
        EXPECT_EQ(bubble->getComponent<SceneProbe>()->target.get(), bubble);
    }
}

TEST_F(SceneFileTest, InstantiateRemapsInternalReferencesAndKeepsExternalOnes) {
    GameObject* canvas = loadHall();
    ASSERT_NE(canvas, nullptr);
    GameObject* original = child(canvas, "Template");
    auto* title = child(canvas, "Title")->getComponent<engine::Text>();

    GameObject* copy = world.instantiate(*original, canvas);
    EXPECT_EQ(copy->name(), "Template(Clone)");
    EXPECT_FALSE(copy->activeSelf());
    auto* probe = copy->getComponent<SceneProbe>();
    // The reference pointed inside the template, so in the copy it must point to the copy's own
    // Part.
    EXPECT_EQ(probe->target.get(), child(copy, "Part"));
    EXPECT_NE(probe->target.get(), child(original, "Part"));
    // Title lies outside the template, so there is no copied counterpart and the reference stays
    // on the original.
    EXPECT_EQ(probe->label.get(), title);

    // An event bound inside the template is bound inside the copy.
    GameObject* buttonCopy = world.instantiate(*child(canvas, "Button"), canvas);
    buttonCopy->getComponent<engine::Button>()->onClick.invoke();
    // Both counts are needed: a binding still tied to the original would give 0 here and 1 there.
    EXPECT_EQ(buttonCopy->getComponent<SceneProbe>()->pokes, 1);
    EXPECT_EQ(child(canvas, "Button")->getComponent<SceneProbe>()->pokes, 0);
}

struct BadScene {
    const char* file;                    // under tests/fixtures/scenes/errors/
    std::vector<std::string> fragments;  // all in one error message
};

TEST_F(SceneFileTest, EachKindOfErrorNamesTheFileTheJsonPathAndTheProblem) {
    // Places in the messages are JSON Pointers, in which "~" inside a key is written "~0" and "/"
    // is written "~1". The key "po/s~" therefore appears as "po~1s~0" in the escaped_key.json
    // case.
    const BadScene cases[] = {
        {"invalid_json.json", {"errors/invalid_json.json: invalid JSON", "line 3"}},
        {"unknown_type.json",
         {"errors/unknown_type.json: /objects/0/components/0/type: ",
          "unknown component type \"Imagee\""}},
        {"not_creatable.json",
         {"/objects/0/components/0/type: ", "\"SceneShape\" cannot be created"}},
        {"unknown_field.json",
         {"errors/unknown_field.json: /objects/0/components/0/picturee: ",
          "unknown field \"picturee\" of Image", "picture, color"}},
        {"unknown_operation.json",
         {"/objects/0/children/0/components/0/onClick/0: ", "unknown operation \"Shut\""}},
        {"wrong_value.json",
         {"errors/wrong_value.json: /objects/0/components/0/picture: expected a data path or "
          "null"}},
        {"dangling_reference.json",
         {"/objects/0/components/0/target: ", "dangling reference: no object at \"Canvas/Panl\""}},
        {"missing_component.json",
         {"/objects/0/components/0/label: ", "Canvas has no Text component"}},
        {"bad_reference.json", {"/objects/0/components/0/target: ", "expected a reference"}},
        {"missing_include.json",
         {"errors/missing_include.json: /objects/1/include: ", "include file not found",
          "included/missing.json"}},
        // Nothing is read from outside the data root, here tests/fixtures.
        {"include_climbing_out.json",
         {"errors/include_climbing_out.json: /objects/1/include: ", "include refused",
          "/etc/passwd lies outside the data root"}},
        {"include_outside.json",
         {"errors/include_outside.json: /objects/1/include: ", "include refused",
          "fixture_level/fixture_level.json lies outside the data root"}},
        {"cycle_a.json",
         {"errors/included/cycle_b.json: /objects/0/include: ",
          "include cycle: cycle_a.json → included/cycle_b.json → cycle_a.json"}},
        {"unknown_object_key.json",
         {"/objects/0/children/1/positon: ", "unknown key \"positon\" of a scene object"}},
        {"override_several_roots.json", {"/objects/0/name: ", "one root object; it has 2"}},
        {"error_in_include.json",
         {"errors/included/bad_include.json: /objects/0/components/0/colr: ",
          "unknown field \"colr\""}},
        // An included file's paths start at its own roots, not at the includer's.
        {"reference_outside_include.json",
         {"errors/included/refers_outside.json: /objects/0/components/0/target: ",
          "no object at \"Canvas/Title\""}},
        // Of two "Twin" siblings the first is taken, and it has no "Inner".
        {"duplicate_names.json",
         {"/objects/0/children/2/components/0/target: ", "no object at \"Canvas/Twin/Inner\""}},
        {"missing_name.json", {"errors/missing_name.json: /objects/0: ", "needs a \"name\""}},
        {"slash_in_name.json", {"/objects/0/name: ", "cannot contain \"/\""}},
        {"no_objects.json", {"errors/no_objects.json: ", "needs an \"objects\" list"}},
        {"unknown_file_key.json", {"/object: ", "unknown key \"object\" of a scene file"}},
        {"escaped_key.json", {"/objects/0/po~1s~0: ", "unknown key \"po/s~\""}},
        {"not_there.json", {"errors/not_there.json: scene file not found"}},
    };
    for (const BadScene& bad : cases) {
        SCOPED_TRACE(bad.file);
        // Cleared for each case, so the log check at the end cannot be met by a message from an
        // earlier one.
        engine::Log::clearCaptured();
        SceneFileResult result = SceneFile::load(kScenes / "errors" / bad.file);
        EXPECT_FALSE(result.ok());
        // A load is all or nothing: one error is enough for the result to hold no roots, even if
        // other objects were sound.
        EXPECT_TRUE(result.roots.empty());
        const std::string* match = nullptr;
        for (const std::string& error : result.errors) {
            // The fragments have to meet in a single message. Spread over several errors they
            // would not prove that the place and the problem belong together.
            bool all = true;
            for (const std::string& fragment : bad.fragments)
                all = all && error.find(fragment) != std::string::npos;
            if (all && !match) match = &error;
        }
        // Must be an ASSERT, since the pointer is used on the next line. A failure ends the whole
        // test, so the cases after it are not tried.
        ASSERT_NE(match, nullptr) << joined(result.errors);
        EXPECT_TRUE(engine::Log::contains(*match)) << "each error is logged";
    }
}

TEST_F(SceneFileTest, CollectsEveryErrorOfALoadUpToALimit) {
    // The text comes from the string; the path names the scene in messages, and "virtual.json"
    // stands for no fixture.
    SceneFileResult few = SceneFile::loadString(R"({"objects": [
        {"name": "A", "components": [{"type": "Nope"}, {"type": "Text", "fontSize": "big"}]},
        {"name": "B", "components": [{"type": "SceneProbe", "target": "Missing"}]}
    ]})",
                                                kScenes / "virtual.json");
    // Reading goes on after an error: A gives two, one for each component, and B's dangling
    // reference gives the third. The checks below also fix their order.
    ASSERT_EQ(few.errors.size(), 3u) << joined(few.errors);
    EXPECT_NE(few.errors[0].find("/objects/0/components/0/type"), std::string::npos);
    EXPECT_NE(few.errors[1].find("/objects/0/components/1/fontSize: expected an int"),
              std::string::npos);
    EXPECT_NE(few.errors[2].find("/objects/1/components/0/target"), std::string::npos);

    std::string many = R"({"objects": [)";
    // The comma goes before each object but the first, since JSON allows none after the last. Each
    // object has one unknown key, which makes 60 errors.
    for (int i = 0; i < 60; ++i) many += std::string(i ? "," : "") + R"({"name": "o", "bad": 1})";
    SceneFileResult flood = SceneFile::loadString(many + "]}", "flood.json");
    // 50 errors are listed and one closing line counts the rest: 50 + 1 = 51 entries, and 60 - 50
    // = 10 not listed.
    ASSERT_EQ(flood.errors.size(), 51u);
    EXPECT_EQ(flood.errors.back(), "flood.json: 10 more errors not listed");
}

TEST_F(SceneFileTest, NoLifecycleMomentRunsUntilTheRootsJoinAWorld) {
    SceneFileResult broken = SceneFile::load(kScenes / "Broken.json");
    EXPECT_FALSE(broken.ok());
    SceneFileResult good = SceneFile::load(kScenes / "Second.json");
    ASSERT_TRUE(good.ok()) << joined(good.errors);
    // Covers both loads: neither the tree that was given up nor the finished one may run a moment
    // outside a world.
    EXPECT_TRUE(moments.empty());
    good.roots.clear();  // freed without ever waking: no onDestroy either
    EXPECT_TRUE(moments.empty());
}

// ---- scene loading through the world ----------------------------------------------------

class SceneLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTypes();
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
        engine::Resources::setRoot(kFixtures);
        moments.clear();
        // The loads below go by scene name, and this function is what turns a name into objects
        // for the world. It has to be set before the first request.
        world.setSceneBuilder(engine::buildSceneFromFile);
    }
    void loadFirst() {
        // This just files the request; the step carries it out. A failed ASSERT here returns from
        // this helper, not from the test that called it.
        world.loadScene("First");
        world.step(kStep);
        ASSERT_EQ(world.activeSceneName(), "First") << joined(engine::Log::captured());
    }
    // Looks for the exact "label:moment" text anywhere in the list, whatever its position or
    // number.
    bool saw(const std::string& moment) const {
        return std::find(moments.begin(), moments.end(), moment) != moments.end();
    }

    engine::World world;
};

TEST_F(SceneLoadingTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    loadFirst();
    // There is no "old:start" yet: the scene arrives at the end of the frame, so start and the
    // first update wait for the next step.
    EXPECT_EQ(moments, (std::vector<std::string>{"old:awake", "old:enable"}))
        << "the root after a kept one wakes too";
    // Lets Old get its start over with, so that after the clear below its next frame opens with
    // "old:update".
    world.step(kStep);

    moments.clear();
    world.loadScene("Second");
    EXPECT_EQ(world.activeSceneName(), "First") << "nothing changes before the frame ends";
    world.step(kStep);
    // The old scene still gets its update in the frame that ends it, and is fully taken down
    // before the new one wakes. New has no start here because it arrived after that frame's
    // updates.
    EXPECT_EQ(moments, (std::vector<std::string>{"old:update", "old:disable", "old:destroy",
                                                 "new:awake", "new:enable"}));
    EXPECT_EQ(world.activeSceneName(), "Second");
    EXPECT_EQ(world.find("Old"), nullptr);
    EXPECT_NE(world.find("New"), nullptr);
}

TEST_F(SceneLoadingTest, ObjectKeptAcrossLoadsSurvivesWithItsState) {
    loadFirst();
    GameObject* keeper = world.find("Keeper");
    ASSERT_NE(keeper, nullptr);
    auto* kept = keeper->getComponent<SceneKeeper>();
    // Differs from the default 0, so a Keeper built anew would be noticed.
    kept->visits = 7;

    world.loadScene("Second");
    world.step(kStep);
    // Same address, not just same name. The ASSERT also guards the next line: if the object were
    // gone, kept would point to freed memory.
    ASSERT_EQ(world.find("Keeper"), keeper);
    EXPECT_EQ(kept->visits, 7);
    EXPECT_TRUE(keeper->scene()->persistent());
}

TEST_F(SceneLoadingTest, AdditiveLoadAddsASceneNextToTheCurrentOne) {
    loadFirst();
    auto progress = world.loadSceneAdditiveAsync("Extra");
    EXPECT_FALSE(progress->isDone);
    world.step(kStep);
    EXPECT_TRUE(progress->isDone);
    // isDone tells that the load has ended, succeeded how it ended; the failed load below has the
    // first without the second.
    EXPECT_TRUE(progress->succeeded);
    EXPECT_EQ(world.activeSceneName(), "First");
    EXPECT_NE(world.find("Old"), nullptr);
    EXPECT_NE(world.find("Extra"), nullptr);

    world.step(kStep);  // Extra asked for Extra2 while it woke
    std::vector<std::string> roots;
    world.forEachRoot([&](GameObject& root) { roots.push_back(root.name()); });
    // Keeper comes last although it was loaded with First: kept objects live in a persistent scene
    // whose roots are visited after those of the loaded scenes.
    EXPECT_EQ(roots, (std::vector<std::string>{"Old", "Extra", "Extra2", "Keeper"}));

    auto failed = world.loadSceneAdditiveAsync("Broken");
    world.step(kStep);
    EXPECT_TRUE(failed->isDone);
    EXPECT_FALSE(failed->succeeded);
    // A failed additive load must leave none of its objects behind in the world.
    EXPECT_EQ(world.find("Fine"), nullptr);
}

TEST_F(SceneLoadingTest, RunAfterFirstSceneLoadRunsOnceAfterTheFirstSuccessfulLoad) {
    int runs = 0;
    std::string sceneSeen;
    // Holds references to local variables, so it may run only while this test does, that is within
    // the steps below.
    world.runAfterFirstSceneLoad([&] {
        ++runs;
        sceneSeen = world.activeSceneName();
    });
    world.loadScene("Broken");
    world.step(kStep);
    // The failed load neither runs the callback nor uses it up: the next load, which succeeds,
    // still triggers it.
    EXPECT_EQ(runs, 0);
    loadFirst();
    EXPECT_EQ(runs, 1);
    // The new scene is already the active one when the callback runs, so it can look things up
    // there.
    EXPECT_EQ(sceneSeen, "First");
    EXPECT_TRUE(saw("old:awake")) << "it runs once the scene is awake";
    world.loadScene("Second");
    world.step(kStep);
    EXPECT_EQ(runs, 1);
}

TEST_F(SceneLoadingTest, FailedLoadKeepsTheCurrentSceneAndLogs) {
    loadFirst();
    // Three ways to fail: bad content, no such file, and a refused name. The last path would lead
    // back to First, a scene that exists, so it is the form of the name that is turned down.
    const std::pair<const char*, const char*> failures[] = {
        {"Broken", "scenes/Broken.json: /objects/1/components/0/lable: unknown field"},
        {"Nowhere", "scenes/Nowhere.json: scene file not found"},
        {"../scenes/First", "scene name \"../scenes/First\" refused"},
    };
    for (auto [name, logged] : failures) {
        SCOPED_TRACE(name);
        engine::Log::clearCaptured();
        world.loadScene(name);
        world.step(kStep);
        EXPECT_EQ(world.activeSceneName(), "First");
        EXPECT_NE(world.find("Old"), nullptr);
        EXPECT_TRUE(engine::Log::contains(logged)) << joined(engine::Log::captured());
    }
    // rfind with position 0 can match only at the very start, so this asks whether the moment
    // begins with "broken:". No component of the failed scene may have woken.
    for (const std::string& moment : moments)
        EXPECT_EQ(moment.rfind("broken:", 0), std::string::npos) << moment;
    // The list was not cleared after loadFirst, so this covers all three failures: the current
    // scene must not be taken down before the new one is known to be good.
    EXPECT_FALSE(saw("old:disable"));
}

// Uses no fixture and installs no scene builder, so the engine has to connect its world to the
// scene files from its options alone.
TEST(SceneLibraryTest, EngineLoadsScenesFromTheDataRootScenesFolder) {
    registerTypes();
    engine::Log::setEchoToStderr(false);
    std::filesystem::path store =
        std::filesystem::temp_directory_path() / "scene_file_test_store.sqlite";
    {
        // The inner block destroys the engine before the store file is removed, so the file is not
        // deleted under a running engine.
        engine::EngineOptions options;
        options.dataRoot = kFixtures;
        options.storePath = store;
        engine::Engine engine(options);
        EXPECT_EQ(engine::sceneFilePath("Init"), kFixtures / "scenes" / "Init.json");
        engine.world().loadScene("Second");
        // One frame as long as a fixed step is enough for the requested load to be carried out.
        engine.frame(engine::Engine::kFixedStep);
        EXPECT_EQ(engine.world().activeSceneName(), "Second");
        EXPECT_NE(engine.world().find("New"), nullptr);
    }
    // The EXPECT checks above do not leave the test when they fail, so the temporary file is
    // removed then too.
    std::filesystem::remove(store);
}

}  // namespace
