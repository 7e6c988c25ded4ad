// The tutorial level (scene group 25), the noodle shop (scene group 1, chapter 18) and the
// garden (scene group 2, chapter 23) as they ship, played through the scenario runner. The
// scenario files check what is shown and when; these tests check what a scenario cannot: the
// picture each ending puts on the result panel the player sees, a tap where the umbrella lies
// before it may be picked up, the level's own sounds, and a guide that stays on its last step.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/audio/audio.h"
#include "engine/headless/headless_driver.h"
#include "engine/input/hit_test.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "game/core/ui_game_manager.h"
#include "game/inventory/item_pack.h"
#include "game/levels/group25/xia_yu25.h"
#include "game/scenario/scenario_parser.h"
#include "game/scenario/scenario_runner.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = LOVEDROPS_SOURCE_DIR;

class TutorialNoodleAndGardenLevels : public testing::Test {
protected:
    void SetUp() override { restart(); }

    // A fresh game with a store of its own, the earlier one gone first.
    void restart() {
        runner.reset();
        report.str("");
        engine::Log::setEchoToStderr(false);
        engine::Audio::clearEvents();
        game::ScenarioOptions options;
        options.dataRoot = kSourceDir / "data";
        runner = std::make_unique<game::ScenarioRunner>(options, report, "test");
    }

    // Plays scenario commands; every one of them must pass.
    void play(const std::string& text) {
        game::ParsedScenario parsed = game::parseScenario(text);
        ASSERT_TRUE(parsed.ok()) << parsed.errors.front().message;
        ASSERT_EQ(runner->run(parsed.commands), 0) << report.str();
    }
    void playFile(const std::string& name) {
        std::ifstream in(kSourceDir / "tests/scenarios" / name);
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        play(text.str());
    }

    // A named object of the level being played.
    static engine::GameObject& named(const std::string& name) {
        engine::GameObject* object = game::UIGameManager::Instance->GetObj(name);
        if (!object) throw std::runtime_error("the level has no object " + name);
        return *object;
    }
    // Taps where the named object lies, whatever takes the tap there.
    void tapAt(const std::string& name) {
        runner->driver().tap(engine::rectangleCentreOnScreen(named(name)));
    }
    static bool played(const std::string& clip) {
        for (const std::string& event : engine::Audio::events())
            if (event.rfind("play " + clip, 0) == 0) return true;
        return false;
    }
    static bool holdsAnItem() { return game::ItemPack::Instance->HaveItem(); }

    std::stringstream report;
    std::unique_ptr<game::ScenarioRunner> runner;
};

// The tutorial after its introduction, on its first step.
constexpr const char* kTutorialStart = "boot\nplay 1\nwait 13\npress TutorialPanel.OnEnterBtn";

TEST_F(TutorialNoodleAndGardenLevels, EveryEndingShowsItsPictureOnTheResultPanel) {
    struct Case {
        const char* scenario;
        const char* panelImage;
        const char* picture;
    };
    const Case cases[] = {
        {"ch18_chi_la_mian.scenario", "success", "g01_yes.png"},
        {"ch18_fail_rivals_join_the_table.scenario", "failed2", "g01_no.png"},
        {"ch18_xiao_ying_nan_er.scenario", "failed2", "g01_no5.png"},
        {"ch18_xiao_ying_ju_zi_tou.scenario", "failed2", "g01_no4.png"},
        {"ch18_fail_she_wears_the_costume.scenario", "failed2", "g01_no3.png"},
        {"ch18_fail_fox_tails.scenario", "failed2", "g01_no2.png"},
        {"ch23_song_cao_mei.scenario", "success", "g02_yes.png"},
        {"ch23_zhi_yao_cao_mei.scenario", "failed2", "g02_no.png"},
        {"ch23_fail_strawberry_for_naner.scenario", "failed2", "g02_no2.png"},
        {"ch23_fail_branch_for_nanzhu.scenario", "failed2", "g02_no3.png"},
        {"ch23_fail_strawberry_for_nanzhu.scenario", "failed2", "g02_no4.png"},
        {"ch23_fail_branch_for_nvzhu.scenario", "failed2", "g02_no5.png"},
        {"tutorial_windmill_again.scenario", "success", "g25_yes.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        restart();
        playFile(c.scenario);
        engine::GameObject& image = named(c.panelImage);
        // The picture is on the panel's own image, which the shown panel holds.
        EXPECT_TRUE(image.activeInHierarchy());
        const auto& picture = image.getComponent<engine::Image>()->picture;
        EXPECT_EQ(picture ? picture->name() : "(none)", c.picture);
    }
}

TEST_F(TutorialNoodleAndGardenLevels, UmbrellaTakesNoTapUntilItRains) {
    play(kTutorialStart);
    tapAt("san");
    EXPECT_FALSE(holdsAnItem());
    EXPECT_EQ(game::XiaYu25::instance->i, 0);
    play("press XiaYu25.xiayu\nwait 2");
    tapAt("san");
    EXPECT_FALSE(holdsAnItem());
    play("wait 2.5\nexpect shown Step2");
    tapAt("san");
    EXPECT_TRUE(holdsAnItem());
    EXPECT_EQ(game::XiaYu25::instance->i, 2);
    play("expect shown Step3");
}

TEST_F(TutorialNoodleAndGardenLevels, WindmillWhooshesOnEveryTapAndTheRainFollows) {
    play(kTutorialStart);
    play("press XiaYu25.xiayu\nwait 1");
    EXPECT_TRUE(played("Feng.ogg"));
    EXPECT_FALSE(played("Rain.ogg"));
    engine::Audio::clearEvents();
    play("press XiaYu25.xiayu");  // locked: the whoosh only
    EXPECT_TRUE(played("Feng.ogg"));
    play("wait 3.5\nexpect unlocked");
    EXPECT_TRUE(played("Rain.ogg"));
    EXPECT_TRUE(game::XiaYu25::instance->isOpen);
}

TEST_F(TutorialNoodleAndGardenLevels, RainAgainOnTheLastStepLeavesTheGuideThere) {
    play(kTutorialStart);
    const size_t errors = engine::Log::errorCount();
    for (int rain = 1; rain <= 3; ++rain) play("press XiaYu25.xiayu\nwait 4.5\nexpect unlocked");
    play("expect shown Step3\nexpect shown Hand");
    EXPECT_EQ(game::XiaYu25::instance->i, 3);
    EXPECT_EQ(engine::Log::errorCount(), errors);
    play("pick 102\ntap TipPanel\ndrop 102 on nvzhu\nwait 2.1\nexpect panel success");
}

}  // namespace
