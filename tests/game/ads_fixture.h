#pragma once

#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/bridge/native_bridge.h"
#include "engine/bridge/native_messages.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "game/ads/admob_interface.h"
#include "game/ads/desktop_native_app.h"
#include "game/ads/gdt_ad.h"
#include "game/ads/ttad_manager.h"
#include "game/base/settings.h"
#include "game/game_components.h"
#include "tests/support/local_http_server.h"

// The boot scene's advertising objects as data/scenes/Init.json lays them out: a root
// "AdmobInterface" with the facade, and the two bridges on child objects of their own names
// (the names the native part reports finished videos to), without the other managers. Run headless
// with the desktop native part; the configuration address points at a closed port unless a test
// serves one.
class AdsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
        game::registerGameComponents();
        engine::HeadlessOptions options;
        options.dataRoot = std::string(LOVEDROPS_SOURCE_DIR) + "/data";
        driver = std::make_unique<engine::HeadlessDriver>(options);
        game::Settings::reload();
        game::Settings::override("adConfigAddress",
                                 test_support::LocalHttpServer::closedPortUrl("/ConAd.json"));
        game::installNativePart(true);
        driver->world().setSceneBuilder(buildInitScene);
    }

    void TearDown() override {
        driver.reset();
        engine::NativeBridge::unregisterAll();
        game::Settings::reload();
    }

    // A fresh run, for a table of cases that each start the game anew.
    void restart() {
        TearDown();
        SetUp();
    }

    static bool buildInitScene(const std::string& name,
                               std::vector<std::unique_ptr<engine::GameObject>>& roots) {
        if (name != "Init") return false;
        auto root = std::make_unique<engine::GameObject>("AdmobInterface");
        auto* facade = root->addComponent<game::AdmobInterface>();
        facade->gdt = root->createChild("GdtAd")->addComponent<game::GdtAd>();
        facade->ttad = root->createChild("TtadManager")->addComponent<game::TtadManager>();
        roots.push_back(std::move(root));
        return true;
    }

    // Loads the boot scene; the bridges connect and the fetch starts in the next frame.
    void loadInit() {
        driver->world().loadScene("Init");
        driver->frames(1);
    }

    // Loads the boot scene and runs until the configuration has been fetched (or has failed),
    // then until both bridges have initialised every unit.
    void boot() {
        loadInit();
        ASSERT_TRUE(runUntil([] { return countLinesStartingWith("AdCon:") == 4; }));
        driver->advance(2.1);
    }

    // Runs frames, giving the test server a moment between them, until `done` holds; false
    // when it never did within a generous cap. `frames` gets how many frames ran.
    bool runUntil(const std::function<bool()>& done, int* frames = nullptr) {
        constexpr int kMaxFrames = 3000;  // 6 s of 2 ms pauses
        int ran = 0;
        while (!done() && ran < kMaxFrames) {
            driver->frames(1);
            ++ran;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (frames) *frames = ran;
        return done();
    }

    static game::AdmobInterface& facade() { return *game::AdmobInterface::instance; }

    static int countLines(const std::string& line) {
        int count = 0;
        for (const std::string& captured : engine::Log::captured()) count += captured == line;
        return count;
    }

    static int countLinesStartingWith(const std::string& prefix) {
        int count = 0;
        for (const std::string& captured : engine::Log::captured())
            count += captured.rfind(prefix, 0) == 0;
        return count;
    }

    // The calls into the desktop native part logged since `mark` ("MainActivity.Init(...)"),
    // without the bridge's own errors ("native class not found: ...").
    std::vector<std::string> nativeCallsSince(size_t mark) const {
        std::vector<std::string> calls;
        for (const std::string& line : driver->logSince(mark))
            if (line.rfind("native ", 0) == 0 && std::isupper(static_cast<unsigned char>(line[7])))
                calls.push_back(line.substr(7));
        return calls;
    }

    // Posts a finished-video report to a bridge's object as the native part does, and lets
    // the loop deliver it.
    void reportFinishedVideo(const std::string& bridgeObject) {
        engine::NativeMessages::post({bridgeObject, "TestBackCall", ""});
        driver->frames(1);
    }

    std::unique_ptr<engine::HeadlessDriver> driver;
};
