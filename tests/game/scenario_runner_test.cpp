/*
 * Plays short scenarios on a headless engine and checks the report, the number of failures and the
 * exit status they give. The start scene is replaced by a small JSON fixture while other scenes
 * load from the game's data, so the fixture's names, positions and types decide the expected
 * messages. Some tests parse a text and run its commands through a ScenarioRunner; the others
 * write files and go through runScenarioFile, which also refuses unreadable files and adds a
 * closing summary. The options carry the hook that installs the fixture, so they must be complete
 * before a runner is built or a file is run.
 */
#include "game/scenario/scenario_runner.h"

#include <sys/stat.h>

#include <cstdlib>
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
    void Reset() { taps = 0; }
    // The fixture's onClick entries and the scenario's "press TapCounter.Count" find the methods
    // by these names, so renaming one here means changing the scene and the expected reports too.
    static void bind(engine::Binder<TapCounter>& b) {
        b.method("Count", &TapCounter::Count).method("Reset", &TapCounter::Reset);
    }
};

// A lead and a second lead scripted as one kind of lead; a rival only of the derived kind.
class Lead : public engine::Component {
    ENGINE_COMPONENT(Lead, engine::Component)
};
class SecondLead : public Lead {
    ENGINE_COMPONENT(SecondLead, Lead)
};
class Rival : public engine::Component {
    ENGINE_COMPONENT(Rival, engine::Component)
};
class RivalsFriend : public Rival {
    ENGINE_COMPONENT(RivalsFriend, Rival)
};

using Json = nlohmann::json;

// An object whose one component is of the given type. The JSON library reads a brace list of
// string-keyed pairs as an object and other lists as arrays, so the extra pair of braces around
// the type makes an array of one component.
Json carrier(const std::string& name, const std::string& type, int y, bool active = true) {
    return {{"name", name},
            {"active", active},
            {"position", {300, y}},
            {"size", {100, 100}},
            {"components", {{{"type", type}}}}};
}

// The click target is the path "Canvas/" plus the name, so these buttons must be direct children
// of Canvas. They are 200 high and the scene places them 300 apart, which keeps them from
// overlapping: the one at y -300 spans -400 to -200, the one at y 0 spans -100 to 100.
Json counterButton(const std::string& name, int y, bool active = true,
                   const std::string& method = "Count", bool interactable = true) {
    return {{"name", name},
            {"active", active},
            {"position", {0, y}},
            {"size", {300, 200}},
            {"components",
             {{{"type", "Image"}},
              {{"type", "TapCounter"}},
              {{"type", "Button"},
               {"interactable", interactable},
               {"onClick", {{{"target", "Canvas/" + name}, {"method", method}}}}}}}};
}

// The game's boot scene leads to this start scene: a button under a cover, a free one and a
// hidden one, each counting its taps, and one greyed out (not interactable) that resets its
// count.
Json startScene() {
    // At 400 by 300 around the same centre, the cover hides the whole 300 by 200 button: it spans
    // y 150 to 450, the button 200 to 400. It has an image but no button, so a tap it takes is
    // counted nowhere.
    Json cover = {{"name", "Cover"},
                  {"position", {0, 300}},
                  {"size", {400, 300}},
                  {"components", {{{"type", "Image"}}}}};
    // Order matters among the children: the cover comes after Covered and so lies over it. Moved
    // in front of Covered, it would no longer take the tap and the first test would fail.
    return {
        {"objects",
         {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
          {{"name", "Canvas"},
           {"components", {{{"type", "Canvas"}}}},
           {"children",
            {counterButton("Covered", 300), cover, counterButton("Free", -300),
             counterButton("Asleep", 0, false), counterButton("Greyed", -600, true, "Reset", false),
             carrier("Her", "SecondLead", 600), carrier("Him", "Lead", 700, false),
             carrier("Friend", "RivalsFriend", 800)}}}}}};
}

// Each test gets a fresh fixture object, so a test may change the options (an ad address, an end
// hook) without touching the next one. The log is shared by the whole process and is therefore
// cleared in SetUp.
class ScenarioRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
        options.dataRoot = std::string(LOVEDROPS_SOURCE_DIR) + "/data";
        options.prepare = [](engine::HeadlessDriver& driver) {
            // Lead and Rival are not added themselves, although the scene uses Lead and the
            // commands name both; the tests rely on a derived type bringing its base types along.
            engine::Registry::add<TapCounter>();
            engine::Registry::add<SecondLead>();
            engine::Registry::add<RivalsFriend>();
            driver.world().setSceneBuilder([](const std::string& name, auto& roots) {
                // Only the start scene is swapped. The boot scene that leads to it, and whatever
                // else a scenario loads, still comes from the data folder.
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
        // A text that does not parse fails the test here, so a typing slip in a scenario is not
        // mistaken for a failing command.
        EXPECT_TRUE(parsed.ok());
        std::ostringstream report;
        game::ScenarioRunner runner(options, report, "test.scenario");
        const int failures = runner.run(parsed.commands);
        // The counts are copied out while the runner, whose driver holds the world, is still
        // alive; after the return there are no objects to ask. A scenario without "boot" never
        // builds the fixture, so find gives null and the map stays empty.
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
        "expect hidden Nobody\n"
        "press TapCounter.Reset\n");
    EXPECT_EQ(report,
              "test.scenario:4: tap Covered: at (540, 660) the pointer lands on Canvas/Cover, not "
              "on Canvas/Covered\n"
              "test.scenario:7: expect scene Nowhere: the active scene is \"StartGame\"\n"
              "test.scenario:10: expect key Coins \"7\": \"Coins\" is 7\n"
              "test.scenario:11: tap Asleep: \"Asleep\" is hidden (Canvas/Asleep)\n"
              "test.scenario:13: expect hidden Free: \"Free\" is shown (Canvas/Free)\n"
              "test.scenario:14: expect hidden Nobody: no object named \"Nobody\" and no "
              "component type of that name\n"
              "test.scenario:15: press TapCounter.Reset: the button Canvas/Greyed is not "
              "interactable\n");
    EXPECT_EQ(failures, 7);
    EXPECT_EQ(taps["Covered"], 0) << "both taps on it landed on the cover";
    // One count comes from "tap Free" and one from "press TapCounter.Count", which names no
    // object.
    EXPECT_EQ(taps["Free"], 2) << "press skips the covered button for the reachable one";
}

// A type name means the objects whose component is exactly that type: the hidden lead, not
// the shown second lead drawn before him, whose type derives from his. Only a type that no
// object carries exactly means the objects of types derived from it.
TEST_F(ScenarioRunnerTest, ATypeNameMeansThatTypeBeforeTheTypesDerivedFromIt) {
    const auto [report, failures] = play(
        "boot\n"
        "expect shown Lead\n"
        "expect hidden Lead\n"
        "tap Lead\n"
        "expect shown SecondLead\n"
        "expect shown Rival\n"
        "expect hidden Rival\n");
    EXPECT_EQ(report,
              "test.scenario:2: expect shown Lead: the object carrying \"Lead\" is hidden "
              "(Canvas/Him)\n"
              "test.scenario:4: tap Lead: the object carrying \"Lead\" is hidden (Canvas/Him)\n"
              "test.scenario:7: expect hidden Rival: \"Rival\" is shown (Canvas/Friend)\n");
    EXPECT_EQ(failures, 3);
}

TEST_F(ScenarioRunnerTest, ExpectPictureNamesWhatTheObjectShows) {
    const auto [report, failures] = play(
        "boot\n"
        "expect picture Free g05_yes.png\n"
        "expect picture Asleep g05_yes.png\n"
        "expect picture Canvas g05_yes.png\n");
    // Three different reasons: Free has an image component without a picture, Asleep is rejected
    // as hidden before its image matters, and Canvas has no image component.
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
    // The same key was stored by the run just before; finding it here would mean that the store
    // outlives its runner.
    EXPECT_EQ(play("expect nokey Coins\n").second, 0);
    {
        // Building the runner is enough to set the address, no command is played. The braces end
        // this runner before the next one is built with an address of its own.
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
        const char* text;
        int status;
        const char* output;
    };
    const Case cases[] = {
        {"boot\nexpect scene StartGame\n", game::kScenarioPassed, "passed (2 commands)"},
        {"boot\nexpect scene StageHall\n", game::kScenarioFailed,
         ":2: expect scene StageHall: the active scene is \"StartGame\"\n"},
        {"boot\nfly away\n", game::kScenarioUnreadable, ":2: unknown command \"fly\"\n"},
        // A hostile file's control bytes reach the report as the log writes them.
        {"boot\ntap \"\x1b[2J\x7f\"\n", game::kScenarioFailed,
         ":2: tap \"\\x1b[2J\\x7f\": no object named \"\\x1b[2J\\x7f\""},
        {"boot\n\x1b]0;title\x07 on\n", game::kScenarioUnreadable,
         ":2: unknown command \"\\x1b]0;title\\x07\"\n"},
    };
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "lovedrops-runner-test.scenario";
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the run opens the file. Opening it again for the next case empties it first.
        std::ofstream(file) << c.text;
        std::ostringstream out;
        EXPECT_EQ(game::runScenarioFile(file, options, out), c.status) << out.str();
        EXPECT_NE(out.str().find(c.output), std::string::npos) << out.str();
        // Whatever the case, no raw escape byte may reach the output, where a terminal would act
        // on it.
        EXPECT_EQ(out.str().find('\x1b'), std::string::npos) << out.str();
    }
    std::filesystem::remove(file);
}

// What cannot be a scenario is refused unplayed with status 2, at once: nothing blocks on a
// FIFO, nothing reads a device without end, nothing passes with 0 commands.
TEST_F(ScenarioRunnerTest, AFileThatIsNoScenarioIsRefusedUnplayed) {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char folderPattern[] = "/tmp/lovedrops-hostile-XXXXXX";
    ASSERT_NE(mkdtemp(folderPattern), nullptr);
    const std::filesystem::path folder = folderPattern;
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::ofstream(folder / "picture.scenario", std::ios::binary)
        << std::string("boot\n\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 20);
    std::ofstream(folder / "utf16.scenario", std::ios::binary) << std::string("b\0o\0o\0t\0", 8);
    std::ofstream(folder / "long.scenario");
    // Growing the empty file fills it with NUL bytes, yet the expected refusal speaks of its
    // length: that check comes before the one for text.
    std::filesystem::resize_file(folder / "long.scenario", game::kLongestScenarioFile + 1);
    // 5 bytes for "boot" and its newline, the filler, and 1 for the last newline add up to exactly
    // the limit, hence the 6 subtracted.
    std::ofstream(folder / "longest.scenario")
        << "boot\n"
        << std::string(game::kLongestScenarioFile - 6, '#') << "\n";
    struct Case {
        std::filesystem::path file;
        const char* output;
    };
    const Case refused[] = {
        {folder / "missing.scenario", "cannot read the scenario file: No such file or directory"},
        {folder, "cannot read the scenario file: it is not a regular file"},
        {folder / "fifo", "cannot read the scenario file: it is not a regular file"},
        {"/dev/zero", "cannot read the scenario file: it is not a regular file"},
        {"/dev/null", "cannot read the scenario file: it is not a regular file"},
        {folder / "picture.scenario",
         "cannot read the scenario file: it is not text (a NUL byte "
         "on line 4)"},
        {folder / "utf16.scenario",
         "cannot read the scenario file: it is not text (a NUL byte on line 1)"},
        {folder / "long.scenario",
         "cannot read the scenario file: it is longer than 1048576 bytes"},
    };
    for (const Case& c : refused) {
        std::ostringstream out;
        EXPECT_EQ(game::runScenarioFile(c.file, options, out), game::kScenarioUnreadable) << c.file;
        EXPECT_EQ(out.str(), c.file.string() + ": " + c.output + "\n");
    }
    std::ostringstream out;
    EXPECT_EQ(game::runScenarioFile(folder / "longest.scenario", options, out),
              game::kScenarioPassed)
        << "a file of exactly the longest size is read whole";
    std::filesystem::remove_all(folder);
}

// What runs at the end (the game's --screenshot) fails the run when it fails.
TEST_F(ScenarioRunnerTest, AFailureAtTheEndFailsTheRun) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "lovedrops-runner-end.scenario";
    std::ofstream(file) << "boot\n";
    // A returned string is the failure message; an empty optional would mean that the end step
    // succeeded. The one command passes, so the summary counts 0 failures and the status still has
    // to be failed.
    options.atEnd = [](engine::HeadlessDriver&) -> std::optional<std::string> {
        return std::string("the screenshot /dev/full cannot be written");
    };
    std::ostringstream out;
    EXPECT_EQ(game::runScenarioFile(file, options, out), game::kScenarioFailed);
    EXPECT_NE(out.str().find(": FAILED: 0 of 1 commands; at the end: the screenshot /dev/full "
                             "cannot be written\n"),
              std::string::npos)
        << out.str();
    std::filesystem::remove(file);
}

}  // namespace
