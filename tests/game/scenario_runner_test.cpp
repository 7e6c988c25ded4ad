#include "game/scenario/scenario_runner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/registry.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_library.h"
#include "game/base/settings.h"
#include "game/scenario/scenario_file.h"
#include "game/scenario/scenario_parser.h"

namespace {

// Counts the taps bound to it.
class TapCounter : public engine::Component {
    ENGINE_COMPONENT(TapCounter, engine::Component)
public:
    int taps = 0;
    void Count() { ++taps; }
    static void bind(engine::Binder<TapCounter>& b) { b.method("Count", &TapCounter::Count); }
};

using Json = nlohmann::json;

Json counterButton(const std::string& name, int y, bool active = true) {
    return {{"name", name},
            {"active", active},
            {"position", {0, y}},
            {"size", {300, 200}},
            {"components",
             {{{"type", "Image"}},
              {{"type", "TapCounter"}},
              {{"type", "Button"},
               {"onClick", {{{"target", "Canvas/" + name}, {"method", "Count"}}}}}}}};
}

// The game's boot scene leads to this start scene: a button under a cover, a free one and a
// hidden one, each counting its taps.
Json startScene() {
    Json cover = {{"name", "Cover"},
                  {"position", {0, 300}},
                  {"size", {400, 300}},
                  {"components", {{{"type", "Image"}}}}};
    return {
        {"objects",
         {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
          {{"name", "Canvas"},
           {"components", {{{"type", "Canvas"}}}},
           {"children",
            {counterButton("Covered", 300), cover, counterButton("Free", -300),
             counterButton("Asleep", 0, false)}}}}}};
}

class ScenarioRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
        options.dataRoot = std::string(LOVEDROPS_SOURCE_DIR) + "/data";
        options.prepare = [](engine::HeadlessDriver& driver) {
            engine::Registry::add<TapCounter>();
            driver.world().setSceneBuilder([](const std::string& name, auto& roots) {
                if (name != "StartGame") return engine::buildSceneFromFile(name, roots);
                engine::SceneFileResult built =
                    engine::SceneFile::loadString(startScene().dump(), "fixture/StartGame.json");
                roots = std::move(built.roots);
                return built.ok();
            });
        };
    }

    // Plays `text`; the report, and the number of failed commands.
    std::pair<std::string, int> play(const std::string& text) {
        const game::ParsedScenario parsed = game::parseScenario(text);
        EXPECT_TRUE(parsed.ok());
        std::ostringstream report;
        game::ScenarioRunner runner(options, report, "test.scenario");
        const int failures = runner.run(parsed.commands);
        taps.clear();
        for (const char* name : {"Covered", "Free"})
            if (engine::GameObject* object = runner.driver().world().find(name))
                taps[name] = object->getComponent<TapCounter>()->taps;
        return {report.str(), failures};
    }

    game::ScenarioOptions options;
    std::map<std::string, int> taps;
};

TEST_F(ScenarioRunnerTest, TapsGoThroughHitTestingAndEveryFailureNamesItsLine) {
    const auto [report, failures] = play(
        "store Greeting \"hello there\"\n"
        "store Coins 7\n"
        "boot\n"
        "tap Covered\n"
        "tap Free\n"
        "press TapCounter.Count\n"
        "expect scene Nowhere\n"
        "expect key Coins 7\n"
        "expect key Greeting \"hello there\"\n"
        "expect key Coins \"7\"\n"
        "tap Asleep\n"
        "expect shown Cover\n"
        "expect hidden Free\n"
        "expect hidden Nobody\n");
    EXPECT_EQ(report,
              "test.scenario:4: tap Covered: at (540, 660) the pointer lands on Canvas/Cover, not "
              "on Canvas/Covered\n"
              "test.scenario:7: expect scene Nowhere: the active scene is \"StartGame\"\n"
              "test.scenario:10: expect key Coins \"7\": \"Coins\" is 7\n"
              "test.scenario:11: tap Asleep: \"Asleep\" is hidden (Canvas/Asleep)\n"
              "test.scenario:13: expect hidden Free: \"Free\" is shown (Canvas/Free)\n"
              "test.scenario:14: expect hidden Nobody: no object named \"Nobody\" and no "
              "component type of that name\n");
    EXPECT_EQ(failures, 6);
    EXPECT_EQ(taps["Covered"], 0) << "both taps on it landed on the cover";
    EXPECT_EQ(taps["Free"], 2) << "press skips the covered button for the reachable one";
}

TEST_F(ScenarioRunnerTest, ExpectPictureNamesWhatTheObjectShows) {
    const auto [report, failures] = play(
        "boot\n"
        "expect picture Free g05_yes.png\n"
        "expect picture Asleep g05_yes.png\n"
        "expect picture Canvas g05_yes.png\n");
    EXPECT_EQ(report,
              "test.scenario:2: expect picture Free g05_yes.png: \"Free\" shows no picture "
              "(Canvas/Free)\n"
              "test.scenario:3: expect picture Asleep g05_yes.png: \"Asleep\" is hidden "
              "(Canvas/Asleep)\n"
              "test.scenario:4: expect picture Canvas g05_yes.png: \"Canvas\" has no image "
              "(Canvas)\n");
    EXPECT_EQ(failures, 3);
}

TEST_F(ScenarioRunnerTest, EachRunHasAnEmptyStoreOfItsOwnAndNoAdServer) {
    EXPECT_EQ(play("store Coins 7\nexpect key Coins 7\n").second, 0);
    EXPECT_EQ(play("expect nokey Coins\n").second, 0);
    {
        std::ostringstream report;
        game::ScenarioRunner runner(options, report, "test.scenario");
        EXPECT_EQ(game::Settings::text("adConfigAddress"), game::ScenarioRunner::kNoAdServer);
    }
    options.adConfigAddress = "http://127.0.0.1:8123/ConAd.json";
    std::ostringstream report;
    game::ScenarioRunner runner(options, report, "test.scenario");
    EXPECT_EQ(game::Settings::text("adConfigAddress"), "http://127.0.0.1:8123/ConAd.json");
}

TEST_F(ScenarioRunnerTest, TheFileRunAnswersWhetherItPassed) {
    struct Case {
        const char* text;  // none: no file at all
        int status;
        const char* output;
    };
    const Case cases[] = {
        {"boot\nexpect scene StartGame\n", game::kScenarioPassed, "passed (2 commands)"},
        {"boot\nexpect scene StageHall\n", game::kScenarioFailed,
         ":2: expect scene StageHall: the active scene is \"StartGame\"\n"},
        {"boot\nfly away\n", game::kScenarioUnreadable, ":2: unknown command \"fly\"\n"},
        {nullptr, game::kScenarioUnreadable, ": cannot read the scenario file\n"},
    };
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "lovedrops-runner-test.scenario";
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        if (c.text) std::ofstream(file) << c.text;
        std::ostringstream out;
        EXPECT_EQ(game::runScenarioFile(file, options, out), c.status) << out.str();
        EXPECT_NE(out.str().find(c.output), std::string::npos) << out.str();
    }
    std::filesystem::remove(file);
}

}  // namespace
