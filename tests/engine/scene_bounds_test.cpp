// Scene data at and past its bounds: nesting deeper than the loader walks, numbers that do not
// fit their field, data paths a scene field may not name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/log/log.h"
#include "engine/resources/data_files.h"
#include "engine/resources/resource_fields.h"
#include "engine/resources/resources.h"
#include "engine/scene/object_properties.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/text.h"

namespace {

using engine::SceneFile;
using engine::SceneFileResult;

enum class Mood { Calm, Glad, Sad };

}  // namespace

ENGINE_ENUM_NAMES(Mood, "Calm", "Glad", "Sad")

namespace {

// One field of each numeric kind, and a reference, each with a default that is not zero.
class BoundsProbe : public engine::Component {
    ENGINE_COMPONENT(BoundsProbe, engine::Component)
public:
    int id = 7;
    float speed = 2.5f;
    Mood mood = Mood::Glad;
    engine::Vec2 size{3, 4};
    engine::Vec3 offset{5, 6, 7};
    engine::Color tint{0.5f, 0.5f, 0.5f, 1};
    std::vector<int> ids{1, 2};
    engine::Ref<BoundsProbe> partner;
    engine::Event onPoke;
    std::shared_ptr<engine::Picture> picture;

    void Poke() {}

    friend bool operator==(const BoundsProbe& a, const BoundsProbe& b) {
        return a.id == b.id && a.speed == b.speed && a.mood == b.mood && a.size == b.size &&
               a.offset == b.offset && a.tint == b.tint && a.ids == b.ids;
    }

    static void bind(engine::Binder<BoundsProbe>& b) {
        b.field("id", &BoundsProbe::id)
            .field("speed", &BoundsProbe::speed)
            .field("mood", &BoundsProbe::mood)
            .field("size", &BoundsProbe::size)
            .field("offset", &BoundsProbe::offset)
            .field("tint", &BoundsProbe::tint)
            .field("ids", &BoundsProbe::ids)
            .field("partner", &BoundsProbe::partner)
            .field("onPoke", &BoundsProbe::onPoke)
            .field("picture", &BoundsProbe::picture)
            .method("Poke", &BoundsProbe::Poke);
    }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The first error that holds every fragment, or none.
const std::string* errorWith(const SceneFileResult& result,
                             const std::vector<std::string>& fragments) {
    for (const std::string& error : result.errors) {
        bool all = true;
        for (const std::string& fragment : fragments)
            all = all && error.find(fragment) != std::string::npos;
        if (all) return &error;
    }
    return nullptr;
}

// `depth` arrays inside each other around a number: "[[[1]]]" for 3.
std::string nestedArrays(size_t depth) {
    return std::string(depth, '[') + "1" + std::string(depth, ']');
}

// `levels` objects, each the only child of the one before.
std::string nestedObjects(size_t levels) {
    std::string text = R"({"objects": [)";
    for (size_t i = 0; i < levels; ++i) text += R"({"name": "o", "children": [)";
    for (size_t i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

// One object holding one BoundsProbe whose fields are `fields` ("\"id\": 1").
std::string probeScene(const std::string& fields) {
    return R"({"objects": [{"name": "A", "components": [{"type": "BoundsProbe", )" + fields +
           "}]}]}";
}

class SceneBoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineComponents();
        engine::Registry::add<BoundsProbe>();
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
    }
};

// ---- nesting --------------------------------------------------------------------------------

// 20,000 levels overflowed the stack in every build (about 9,000 in a debug build, 4,000
// under ASan); the limit stops the walk at the first entry past it.
TEST_F(SceneBoundsTest, ObjectsNestedPastTheLimitFailTheLoadNamingTheEntry) {
    constexpr size_t kLevels = 20'000;
    SceneFileResult result = SceneFile::loadString(nestedObjects(kLevels), "deep.json");
    EXPECT_TRUE(result.roots.empty());
    std::string tooDeep = "/objects/0";
    for (size_t level = 1; level < engine::SceneLoader::kMaxNesting + 1; ++level)
        tooDeep += "/children/0";
    const std::string* error = errorWith(result, {"deep.json: " + tooDeep + ": ", "nested deeper"});
    ASSERT_NE(error, nullptr) << joined(result.errors).substr(0, 2000);
    EXPECT_EQ(result.errors.size(), 1u) << "one error: the walk stops at the limit";
    EXPECT_TRUE(engine::Log::contains(*error));

    // At the limit the file loads, and the walks over the built tree (activation, copying,
    // paths, destruction) recurse once a level too: they must fit the stack as well.
    SceneFileResult deepest =
        SceneFile::loadString(nestedObjects(engine::SceneLoader::kMaxNesting), "limit.json");
    ASSERT_TRUE(deepest.ok()) << joined(deepest.errors);
    engine::World world;
    engine::GameObject* root = world.addRoot(std::move(deepest.roots[0]));
    engine::GameObject* copy = world.instantiate(*root);
    world.step(1.0f / 60);
    engine::GameObject* leaf = root;
    while (leaf->childCount() > 0) leaf = leaf->child(0);
    EXPECT_EQ(leaf->path().size(), 2 * engine::SceneLoader::kMaxNesting - 1);  // "o/o/.../o"
    world.destroy(root);
    world.destroy(copy);
    world.step(1.0f / 60);
}

// "chain/<i>.json" includes "chain/<i + 1>.json", without end: made when read, so no folder
// of files is needed.
class EndlessIncludes final : public engine::DataSource {
public:
    std::optional<std::string> read(const std::filesystem::path& file, size_t) override {
        const int next = std::stoi(file.stem().string()) + 1;
        return R"({"objects": [{"include": ")" + std::to_string(next) + R"(.json"}]})";
    }
    bool isFile(const std::filesystem::path& file) override { return file.extension() == ".json"; }
};

// Every include is a level too: a chain of files, each including the next, overflowed the
// stack as deep objects did.
TEST_F(SceneBoundsTest, AChainOfIncludesPastTheLimitFailsTheLoad) {
    engine::DataFiles::setSource(std::make_shared<EndlessIncludes>());
    SceneFileResult result = SceneFile::load(engine::Resources::root() / "chain/0.json");
    engine::DataFiles::setSource(nullptr);
    EXPECT_TRUE(result.roots.empty());
    // File i's entry is level i + 1: the one past the limit is in the file named after it.
    const std::string tooDeep = (engine::Resources::root() / "chain/").string() +
                                std::to_string(engine::SceneLoader::kMaxNesting) +
                                ".json: /objects/0: ";
    EXPECT_NE(errorWith(result, {tooDeep, "nested deeper"}), nullptr) << joined(result.errors);
}

// Values inside a field are never walked or copied whole, so deep ones there cost no stack:
// the parser and the destruction of a document do not recurse (nlohmann 3.11), and a
// reference keeps only the names it needs where it once copied its whole description.
TEST_F(SceneBoundsTest, DeepValuesInsideFieldsAreErrorsOfTheirFieldNotCrashes) {
    const std::string deep = nestedArrays(100'000);
    struct Case {
        std::string fields;
        std::string error;  // at /objects/0/components/0/..., or none when the file loads
    };
    const Case cases[] = {
        {R"("partner": {"ref": "A", "component": )" + deep + "}",
         "partner/component: expected the name of a component type"},
        // A binding's other keys are left unread, as they always were.
        {R"("onPoke": [{"target": "A", "method": "Poke", "note": )" + deep + "}]", ""},
        {R"("id": )" + deep, "id: expected an int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        SceneFileResult result = SceneFile::loadString(probeScene(c.fields), "values.json");
        if (c.error.empty()) {
            EXPECT_TRUE(result.ok()) << joined(result.errors);
            continue;
        }
        EXPECT_NE(errorWith(result, {"values.json: /objects/0/components/0/" + c.error}), nullptr)
            << joined(result.errors);
    }
}

// ---- numbers --------------------------------------------------------------------------------

// Records what a field reader reports and where, as the loader would.
class RecordingContext final : public engine::LoadContext {
public:
    std::vector<std::string> errors;
    std::vector<std::string> path;

    void fail(const std::string& problem) override {
        std::string where;
        for (const std::string& segment : path) where += "/" + segment;
        errors.push_back(where + ": " + problem);
    }
    void resolveObject(const nlohmann::json&,
                       std::function<std::string(engine::GameObject*)>) override {}
    void pushPath(const std::string& segment) override { path.push_back(segment); }
    void popPath() override { path.pop_back(); }
    std::string place() const override { return "test"; }
};

TEST_F(SceneBoundsTest, ANumberThatDoesNotFitItsFieldIsAnErrorAndTheFieldKeepsItsDefault) {
    struct Case {
        const char* field;
        const char* value;
        const char* where;  // the pointer below the field, "" for the field itself
    };
    const Case cases[] = {
        {"id", "4294967398", ""},  // 2^32 + 102: once item 102
        {"id", "2147483648", ""},
        {"id", "-2147483649", ""},
        {"id", "18446744073709551615", ""},
        {"id", "-9223372036854775808", ""},
        {"id", "1.5", ""},
        {"id", "1e300", ""},
        {"speed", "1e39", ""},
        {"speed", "-3.5e38", ""},
        {"speed", "1e300", ""},
        {"mood", "4294967296", ""},  // 2^32: once Calm
        {"mood", "4294967297", ""},
        {"mood", "-1", ""},
        {"mood", "3", ""},
        {"mood", "1.0", ""},
        {"size", "[1, 1e39]", "/1"},
        {"offset", "[1e39, 0, 0]", "/0"},
        {"tint", "[1, 1, 1e300]", "/2"},
        {"ids", "[1, 4294967398]", "/1"},
    };
    const BoundsProbe defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ": " + c.value);
        SceneFileResult result = SceneFile::loadString(
            probeScene("\"" + std::string(c.field) + "\": " + c.value), "numbers.json");
        const std::string pointer =
            "numbers.json: /objects/0/components/0/" + std::string(c.field) + c.where + ": ";
        EXPECT_NE(errorWith(result, {pointer}), nullptr) << joined(result.errors);

        BoundsProbe probe;
        RecordingContext context;
        const engine::FieldInfo* field = BoundsProbe::staticType().findField(c.field);
        ASSERT_NE(field, nullptr);
        field->read(probe, nlohmann::json::parse(c.value), context);
        EXPECT_EQ(context.errors.size(), 1u) << joined(context.errors);
        if (std::string(c.field) != "ids") {
            EXPECT_TRUE(probe == defaults) << "kept its default";
        }
    }
}

TEST_F(SceneBoundsTest, NumbersAtTheEdgesOfTheirFieldStillLoad) {
    SceneFileResult result = SceneFile::loadString(
        probeScene(R"("id": -2147483648, "speed": 3.4e38, "mood": 2, "ids": [2147483647],
                      "size": [-3.4e38, 1e-50])"),
        "edges.json");
    ASSERT_TRUE(result.ok()) << joined(result.errors);
    auto* probe = result.roots[0]->getComponent<BoundsProbe>();
    EXPECT_EQ(probe->id, -2147483648);
    EXPECT_EQ(probe->mood, Mood::Sad);
    EXPECT_EQ(probe->ids, std::vector<int>{2147483647});
}

// A font size is an int with fewer sound values: one outside them is told at its place and
// keeps the default, and the scene still loads, since a bad size must not take a whole screen
// (the start screen's title) away. A value that is no int still fails the load.
TEST_F(SceneBoundsTest, AFontSizeOutsideItsRangeIsToldAndKeepsTheDefault) {
    const engine::Text defaults;
    const struct {
        const char* value;
        int drawnAt;  // 0: the load fails
        bool told;
    } cases[] = {
        {"-2147483648", defaults.fontSize, true},
        {"0", defaults.fontSize, true},
        {"1921", defaults.fontSize, true},
        {"1", 1, false},
        {"1920", 1920, false},
        {"2147483648", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        engine::Log::clearCaptured();
        SceneFileResult result = SceneFile::loadString(
            std::string(R"({"objects": [{"name": "Title", "components": [{"type": "Text", )") +
                R"("fontSize": )" + c.value + "}]}]}",
            "title.json");
        if (c.drawnAt == 0) {
            EXPECT_NE(errorWith(result, {"title.json: /objects/0/components/0/fontSize: "}),
                      nullptr);
            continue;
        }
        ASSERT_TRUE(result.ok()) << joined(result.errors);
        EXPECT_EQ(result.roots[0]->getComponent<engine::Text>()->fontSize, c.drawnAt);
        EXPECT_EQ(engine::Log::errorCount(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_TRUE(engine::Log::contains("title.json: /objects/0/components/0/fontSize: " +
                                              std::string(c.value) + " is outside 1 to 1920"));
        }
    }
}

TEST_F(SceneBoundsTest, ObjectPropertiesOutOfRangeAreErrorsAndKeepTheirDefaults) {
    const std::pair<const char*, const char*> cases[] = {
        {"position", "[1e39, 0]"}, {"rotation", "1e39"},   {"rotation", "[0, 0, -1e39]"},
        {"scale", "1e300"},        {"scale", "[1, 1e39]"}, {"size", "[1e39, 1]"},
        {"pivot", "[0.5, 1e39]"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(std::string(key) + ": " + value);
        SceneFileResult result = SceneFile::loadString(
            R"({"objects": [{"name": "A", ")" + std::string(key) + "\": " + value + "}]}",
            "properties.json");
        EXPECT_NE(errorWith(result, {"properties.json: /objects/0/" + std::string(key)}), nullptr)
            << joined(result.errors);

        engine::GameObject object, fresh;
        RecordingContext context;
        engine::readObjectProperty(key, nlohmann::json::parse(value), object, context);
        EXPECT_EQ(context.errors.size(), 1u) << joined(context.errors);
        EXPECT_EQ(object.localPosition(), fresh.localPosition());
        EXPECT_EQ(object.localScale(), fresh.localScale());
        EXPECT_EQ(object.localEulerAngles(), fresh.localEulerAngles());
        EXPECT_EQ(object.size(), fresh.size());
        EXPECT_EQ(object.pivot(), fresh.pivot());
    }
}

// ---- data paths -----------------------------------------------------------------------------

TEST_F(SceneBoundsTest, ARefusedOrMissingPictureNamesTheSceneFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"../outside", "picture path \"../outside\" refused"},
        {"/etc/passwd", "picture path \"/etc/passwd\" refused"},
        {"Image/none_such", "picture not found: Image/none_such"},
    };
    for (const auto& [path, problem] : cases) {
        SCOPED_TRACE(path);
        engine::Log::clearCaptured();
        SceneFile::loadString(probeScene("\"picture\": \"" + std::string(path) + "\""),
                              "pictures.json");
        EXPECT_TRUE(engine::Log::contains("pictures.json: /objects/0/components/0/picture: " +
                                          std::string(problem)))
            << joined(engine::Log::captured());
    }
}

}  // namespace
