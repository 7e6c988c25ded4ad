#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bridge/native_bridge.h"
#include "engine/core/game_object.h"
#include "engine/input/hit_test.h"
#include "engine/system/system_services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/desktop_native_app.h"
#include "game/game_setup.h"
#include "tests/game/spine_fixture.h"

// The game's own scenes (data/scenes), booted as the app starts with the desktop native part,
// every tap a real pointer press and release at the centre of the object on screen. Pages the
// game opens are recorded instead of reaching a browser.
class StartSceneTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        game::installGame(driver->engine());
        game::installNativePart(true);
        engine::System::setUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
    }

    void TearDown() override {
        engine::System::setUrlOpener({});
        SpineTest::TearDown();
        engine::NativeBridge::unregisterAll();
    }

    // Boots and runs until the start scene's panels have started.
    void bootToStartScene() {
        boot();
        driver->frames(3);
    }

    // The start scene again with `panel` as "OpenPanel", as after a return from a level.
    void enterStartScene(const std::string& panel) {
        store().setString("OpenPanel", panel);
        load("StartGame");
        driver->frames(3);
    }

    // A finger tap at the centre of the object as drawn.
    void tap(const std::string& path) { tap(object(path)); }
    void tap(engine::GameObject& object) {
        driver->tap(engine::rectangleCentreOnScreen(object));
        driver->frames(1);
    }

    // Chapter buttons: page p's copy of the template holds chapters (p - 1) * 6 + 1..6.
    engine::GameObject& chapter(int number) {
        const int page = (number - 1) / 6 + 1;
        const int place = (number - 1) % 6 + 1;
        return object("ChoicePanel/ContentTrans/Content" + std::to_string(page) + "/level" +
                      std::to_string(place));
    }
    bool chapterLocked(int number) {
        return !chapter(number).getComponent<engine::Button>()->interactable &&
               chapter(number).find("Lock")->activeSelf();
    }
    std::string chapterTitle(int number) {
        return chapter(number).find("Title")->getComponent<engine::Text>()->text;
    }

    std::string label(const std::string& path) {
        return object(path).getComponent<engine::Text>()->text;
    }

    // Taps the start button and lets level selection set itself up.
    void openLevelSelection() {
        tap("StartPanel/StartBtn");
        driver->frames(2);
    }

    // Opens the settings from level selection and waits for the pop-in to end.
    void openSettings() {
        tap("ChoicePanel/ConfigBtn");
        driver->advance(0.6);
    }

    std::vector<std::string> openedUrls;
};
