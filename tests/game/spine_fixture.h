#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_library.h"
#include "engine/store/store.h"
#include "engine/system/system_services.h"
#include "game/base/settings.h"
#include "game/game_components.h"
#include "game/scenario/scene_query.h"
#include "tests/support/local_http_server.h"

// The game spine run headless: a fresh store of its own, the repo's data folder, and scenes
// given by the test as JSON (any other scene comes from data/scenes). The fixture scenes lay
// objects out as the game's scene files do; "AdmobInterface" can join the boot scene with its
// configuration address on a closed port, so no test reaches the network.
class SpineTest : public testing::Test {
protected:
    using Json = nlohmann::json;

    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
        engine::HeadlessOptions options;
        options.dataRoot = std::string(LOVEDROPS_SOURCE_DIR) + "/data";
        options.languageOverride = "en";
        driver = std::make_unique<engine::HeadlessDriver>(options);
        game::registerGameComponents();
        game::Settings::reload();
        game::Settings::override("adConfigAddress",
                                 test_support::LocalHttpServer::closedPortUrl("/ConAd.json"));
        world().setSceneBuilder([this](const std::string& name, auto& roots) {
            auto fixture = scenes.find(name);
            if (fixture == scenes.end()) return engine::buildSceneFromFile(name, roots);
            engine::SceneFileResult built =
                engine::SceneFile::loadString(fixture->second.dump(), "fixture/" + name + ".json");
            roots = std::move(built.roots);
            return built.ok();
        });
    }

    void TearDown() override {
        driver.reset();
        game::Settings::reload();
    }

    engine::World& world() { return driver->world(); }
    static engine::Store& store() { return engine::Store::instance(); }

    // Any object of the scene shown by its path under the canvas ("Levels/Level3/nanzhu"),
    // shown or hidden; the test fails (by the exception) when there is none.
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* found = nullptr;
        world().forEachRoot([&](engine::GameObject& root) {
            if (!found && root.name() == "Canvas") found = root.find(path);
        });
        if (!found) throw std::runtime_error("no object Canvas/" + path);
        return *found;
    }
    // Whether the object at `path` under the canvas is there and shown as a player sees it,
    // as scenarios mean it: active in the hierarchy, and no group on it or above it at
    // opacity 0.
    bool shown(const std::string& path) {
        engine::GameObject* canvas = nullptr;
        world().forEachRoot([&](engine::GameObject& root) {
            if (!canvas && root.name() == "Canvas") canvas = &root;
        });
        engine::GameObject* found = canvas ? canvas->find(path) : nullptr;
        return found && game::isShown(*found);
    }

    // Loads a scene and runs the frame that builds it.
    void load(const std::string& name) {
        world().loadScene(name);
        driver->frames(1);
    }

    // From the boot scene to the start screen, as the app starts.
    void boot() {
        load("Init");
        driver->frames(1);
        ASSERT_EQ(world().activeSceneName(), "StartGame");
    }

    // Stores the level, loads the play scene and runs its first frame (the start of play).
    void play(int level) {
        store().setInt("ZQCurrentLevel", level);
        load("StageHall");
        driver->frames(1);
    }

    static int countLines(const std::string& line) {
        const auto& lines = engine::Log::captured();
        return int(std::count(lines.begin(), lines.end(), line));
    }

    static bool audioEvent(const std::string& event) {
        const auto& events = engine::Audio::events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    // ---- fixture scenes ----------------------------------------------------------------

    static Json soundList() {
        static const char* kNames[] = {
            "playButton", "CloseWindows", "GameOver",       "GameCompelter", "bgm",      "FeiChuan",
            "Feng",       "KeNan",        "KeNanZhenXiang", "XiXueGuiNu",    "ZiPai",    "Shi",
            "BaoZha",     "FeiBiao",      "FangPi",         "ChaoRen",       "TanHuang", "Hp"};
        Json list = Json::array();
        for (const char* name : kNames)
            list.push_back({{"soundType", name}, {"audioClip", std::string("Audio/") + name}});
        return list;
    }

    static Json manager(const std::string& type, Json fields = Json::object()) {
        fields["type"] = type;
        fields["_IsPersistent"] = true;
        return {{"name", type}, {"components", {fields}}};
    }

    // The boot scene's managers, each on a root object of its own.
    static Json initScene(bool withAds = false) {
        Json gameManager = manager("GameManager", {{"tipDataAll", "Tables/TipDataAll"},
                                                   {"_MergeItemGrounp", "Tables/MergeItemGrounp"},
                                                   {"quan", "GameManager/quan"}});
        gameManager["children"] = {
            {{"name", "quan"}, {"active", false}, {"components", {{{"type", "Image"}}}}}};
        Json objects = {gameManager, manager("SoundManager"),
                        manager("SoundRegister", {{"soundList", soundList()}}),
                        manager("LocalizationManager", {{"languageData", "Tables/LanguageData"}})};
        if (withAds) objects.push_back(adsRoot());
        return {{"objects", objects}};
    }

    static Json adsRoot() {
        return {{"name", "AdmobInterface"},
                {"components",
                 {{{"type", "AdmobInterface"},
                   {"gdt", "AdmobInterface/GdtAd"},
                   {"ttad", "AdmobInterface/TtadManager"}}}},
                {"children",
                 {{{"name", "GdtAd"}, {"components", {{{"type", "GdtAd"}}}}},
                  {{"name", "TtadManager"}, {"components", {{{"type", "TtadManager"}}}}}}}};
    }

    static Json startGameScene() {
        return {{"objects", {{{"name", "StartCanvas"}, {"components", {{{"type", "Canvas"}}}}}}}};
    }

    static Json hidden(const std::string& name, Json extra = Json::object()) {
        extra["name"] = name;
        extra["active"] = false;
        return extra;
    }

    // The play scene: the controller on the canvas, 25 hidden level roots ("Level1".."Level25",
    // element i of the list is level i + 1) each with a background "bg", and the panels.
    static Json stageHallScene() {
        Json levels = Json::array();
        Json levelRefs = Json::array();
        for (int level = 1; level <= 25; ++level) {
            const std::string name = "Level" + std::to_string(level);
            const std::string path = "Canvas/Levels/" + name;
            levels.push_back(
                hidden(name, {{"components", {{{"type", "Scene"}, {"bg", path + "/bg"}}}},
                              {"children", {{{"name", "bg"}, {"position", {5, 5}}}}}}));
            levelRefs.push_back(path);
        }
        Json figures = Json::array();
        Json loading = {{"type", "LoadingPanel"}};
        for (const char* figure : {"game", "game1", "game2", "game3", "game4"}) {
            figures.push_back({{"name", figure}});
            loading[figure] = std::string("Canvas/LoadPanel/") + figure;
        }
        Json controller = {{"type", "UIGameManager"},
                           {"gamePanelArray", levelRefs},
                           {"tipPanel", "Canvas/TipPanel"},
                           {"ItemPack", "Canvas/ItemPack"},
                           {"SuccessPanel", "Canvas/Success"},
                           {"FailedPanel", "Canvas/Failed"},
                           {"title", "Canvas/Title"},
                           {"levelText", "Canvas/Title/LevelText"},
                           {"loadPanel", "Canvas/LoadPanel"},
                           {"successIsNew", "Canvas/Success/IsNew"},
                           {"failedIsNew", "Canvas/Failed/IsNew"},
                           {"TutorialPanel", "Canvas/TutorialPanel"}};
        Json children = {
            {{"name", "Levels"}, {"children", levels}},
            {{"name", "Title"},
             {"children", {{{"name", "LevelText"}, {"components", {{{"type", "Text"}}}}}}}},
            hidden("TipPanel"),
            hidden("ItemPack"),
            hidden("TutorialPanel"),
            hidden("Success", {{"children", {hidden("IsNew")}}}),
            hidden("Failed", {{"children", {hidden("IsNew")}}}),
            hidden("LoadPanel", {{"components", {loading}}, {"children", figures}}),
        };
        return {{"objects",
                 {{{"name", "Canvas"},
                   {"components", {{{"type", "Canvas"}}, controller}},
                   {"children", children}}}}};
    }

    // The three scenes of a run: boot (with or without the ad facade), start, play.
    void useGameScenes(bool withAds = false) {
        scenes["Init"] = initScene(withAds);
        scenes["StartGame"] = startGameScene();
        scenes["StageHall"] = stageHallScene();
    }

    std::unique_ptr<engine::HeadlessDriver> driver;
    std::map<std::string, Json> scenes;
};
