#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/audio/audio.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "game/core/ui_game_manager.h"
#include "game/scenario/scenario_parser.h"
#include "game/scenario/scenario_runner.h"

// The game as it ships, played through the scenario runner, for what a scenario cannot see:
// colours, sounds, pictures in the middle of a sequence. Plays scenario text or the files of
// tests/scenarios/, then looks at the level being played.
class LevelScenarioTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Audio::clearEvents();
        game::ScenarioOptions options;
        options.dataRoot = std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "data";
        runner = std::make_unique<game::ScenarioRunner>(options, report, "test");
    }

    // Plays scenario commands; every one of them must pass.
    void play(const std::string& text) {
        game::ParsedScenario parsed = game::parseScenario(text);
        ASSERT_TRUE(parsed.ok()) << parsed.errors.front().message;
        ASSERT_EQ(runner->run(parsed.commands), 0) << report.str();
    }
    void playFile(const std::string& name) {
        std::ifstream in(std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "tests/scenarios" / name);
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        play(text.str());
    }
    void wait(double seconds) { runner->driver().advance(seconds); }

    // A named object of the level being played, shown or hidden.
    static engine::GameObject& levelObject(const std::string& name) {
        engine::GameObject* object = game::UIGameManager::Instance->GetObj(name);
        if (!object) throw std::runtime_error("the level has no object " + name);
        return *object;
    }
    static engine::Image& image(const std::string& name) {
        return *levelObject(name).getComponent<engine::Image>();
    }
    // "g03_no2.png": the file of the picture the named object shows.
    static std::string pictureOf(const std::string& name) {
        const auto& picture = image(name).picture;
        return picture ? picture->name() : "(none)";
    }
    // How many audio events so far start with `start` ("play Rain.ogg").
    static int audioEvents(const std::string& start) {
        int count = 0;
        for (const std::string& event : engine::Audio::events())
            if (event.rfind(start, 0) == 0) ++count;
        return count;
    }

    std::stringstream report;
    std::unique_ptr<game::ScenarioRunner> runner;
};
