#pragma once

#include <stdexcept>
#include <string>

#include "engine/bridge/native_bridge.h"
#include "engine/input/hit_test.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/desktop_native_app.h"
#include "tests/game/spine_fixture.h"

// The game booted from the real boot scene (every manager and the ad facade, with the desktop
// native part, so rewarded videos play and pay), with a start scene and a play scene that hold
// the galleries, the hint panel, the play-screen buttons, the tutorial panels and the speech
// bubble from their own scene files, laid out as StartGame.json and StageHall.json include
// them. The tutorial level's guide sits in "Level25" as the tutorial level's file holds it.
// Objects are addressed by their path under "Canvas", shown or hidden.
class PanelsTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        game::installNativePart(true);
        scenes["StartGame"] = startScene();
        scenes["StageHall"] = playScene();
        // Fixture scenes are read as if they stood in data/scenes, so their includes resolve.
        world().setSceneBuilder([this](const std::string& name, auto& roots) {
            auto fixture = scenes.find(name);
            if (fixture == scenes.end()) return engine::buildSceneFromFile(name, roots);
            engine::SceneFileResult built = engine::SceneFile::loadString(
                fixture->second.dump(), engine::sceneFilePath(name).string());
            for (const std::string& error : built.errors) ADD_FAILURE() << error;
            roots = std::move(built.roots);
            return built.ok();
        });
    }

    void TearDown() override {
        SpineTest::TearDown();
        engine::NativeBridge::unregisterAll();
    }

    // Boots, then waits until the ad bridges have set up their rewarded videos.
    void bootWithAds() {
        boot();
        driver->advance(2.5);
    }

    // ---- the scenes ------------------------------------------------------------------------

    static Json include(const std::string& file) { return {{"include", file}}; }

    static Json startScene() {
        return {{"objects",
                 {{{"name", "Main Camera"},
                   {"tag", "MainCamera"},
                   {"components", {{{"type", "Camera"}}}}},
                  {{"name", "Canvas"},
                   {"components",
                    {{{"type", "Canvas"}},
                     {{"type", "StartGame"},
                      {"startPanel", "Canvas/StartPanel"},
                      {"choicePanel", "Canvas/ChoicePanel"}}}},
                   {"children",
                    {hidden("StartPanel"), hidden("ChoicePanel"),
                     include("startgame/achievement_gallery.json"),
                     include("startgame/item_gallery.json")}}}}}};
    }

    static Json playScene() {
        Json scene = stageHallScene();
        Json& canvas = scene["objects"][0];
        Json children = Json::array();
        for (Json& child : canvas["children"]) {
            const std::string name = child.value("name", "");
            if (name == "TutorialPanel") {
                children.push_back(include("stagehall/hint_panel.json"));
                children.push_back(include("stagehall/tutorial_panel.json"));
                continue;
            }
            if (name == "Levels")
                child["children"][24]["children"].push_back(
                    include("stagehall/tutorial_guide.json"));
            children.push_back(child);
            if (name == "Title") {
                children.push_back(include("stagehall/speech_bubble.json"));
                children.push_back(include("stagehall/play_buttons.json"));
            }
        }
        canvas["children"] = children;
        Json camera = {
            {"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}};
        scene["objects"].insert(scene["objects"].begin(), camera);
        return scene;
    }

    // ---- what the player sees --------------------------------------------------------------

    std::string text(const std::string& path) {
        return object(path).getComponent<engine::Text>()->text;
    }
    engine::Vec3 position(const std::string& path) { return object(path).localPosition(); }

    static int effects(const std::string& sound) {
        const std::string line = "play " + sound + ".ogg on effect";
        int count = 0;
        for (const std::string& event : engine::Audio::events())
            if (event.rfind(line, 0) == 0) ++count;
        return count;
    }

    // ---- what the player does --------------------------------------------------------------

    // A real tap at the centre of the object, on whatever lies on top there.
    void tap(const std::string& path) {
        driver->tap(engine::rectangleCentreOnScreen(object(path)));
    }
    void tap(engine::GameObject& target) { driver->tap(engine::rectangleCentreOnScreen(target)); }
};
