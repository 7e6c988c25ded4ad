#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/native_bridge.h"
#include "game/ads/game_activity.h"
#include "game/android/java_natives.h"
#include "tests/game/ads_fixture.h"

namespace {

// The game's two ad bridges against the Java stand-ins of the app's native part
// (tests/jni/java/): the same calls as the desktop native part logs, and rewards paid on the
// game loop from reports made on Java threads.
class AdBridgesOnJava : public AdsTest {
protected:
    // Swaps the desktop native part for Java's (the classes nobody registered are Java's).
    void useJava() {
        engine::NativeBridge::unregisterAll();
        takeJavaCalls();
    }

    static std::vector<std::string> takeJavaCalls() {
        auto recorder = engine::NativeBridge::findClass("org.lovedrops.test.Recorder");
        std::istringstream lines(std::get<std::string>(recorder->callStatic("takeLines")));
        std::vector<std::string> calls;
        for (std::string line; std::getline(lines, line);) calls.push_back(line);
        return calls;
    }

    // What the desktop native part logged as calls ("native Owner.method(args)"), without its
    // static field reads, which Java does not see as calls.
    static std::vector<std::string> desktopCalls() {
        std::vector<std::string> calls;
        for (const std::string& line : engine::Log::captured())
            if (line.rfind("native ", 0) == 0 && line.back() == ')')
                calls.push_back(line.substr(7));
        return calls;
    }

    // Every bridge operation of both networks, and one press of the back key.
    void callEveryOperation() {
        boot();
        game::GdtAd& gdt = *facade().gdt;
        game::TtadManager& ttad = *facade().ttad;
        for (auto operation :
             {&game::GdtAd::ShowBanner, &game::GdtAd::HidBanner, &game::GdtAd::ShowInters,
              &game::GdtAd::ShowNativeFK, &game::GdtAd::HidNativeFK, &game::GdtAd::InitNative,
              &game::GdtAd::ShowNative, &game::GdtAd::HidNative})
            (gdt.*operation)();
        for (auto operation :
             {&game::TtadManager::BannerBtnClick, &game::TtadManager::BannerHidden,
              &game::TtadManager::Show_Banner600_500FK, &game::TtadManager::Hid_Banner600_500FK,
              &game::TtadManager::InteractionBtnClick, &game::TtadManager::LoadInformation,
              &game::TtadManager::inInformation, &game::TtadManager::InfoHidden})
            (ttad.*operation)();
        driver->back();
        driver->frames(1);
    }

    // Runs frames until `done`, waiting in real time for Java's callback threads (2 s at most).
    bool runUntilInRealTime(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

TEST_F(AdBridgesOnJava, EveryCallReachesJavaAsTheDesktopPartLogsIt) {
    callEveryOperation();
    const std::vector<std::string> desktop = desktopCalls();
    ASSERT_GT(desktop.size(), 20u);

    restart();
    useJava();
    callEveryOperation();
    EXPECT_EQ(takeJavaCalls(), desktop);
}

TEST_F(AdBridgesOnJava, RewardsReportedOnJavaThreadsArePaidOnTheGameLoop) {
    useJava();
    boot();
    const std::thread::id gameLoop = std::this_thread::get_id();
    std::vector<std::thread::id> paidOn;
    facade().gdt->ShowReward([&] { paidOn.push_back(std::this_thread::get_id()); });
    facade().ttad->ShowRewardADClick([&] { paidOn.push_back(std::this_thread::get_id()); });
    ASSERT_TRUE(runUntilInRealTime([&] { return paidOn.size() == 2; }));
    EXPECT_EQ(paidOn, (std::vector<std::thread::id>{gameLoop, gameLoop}));

    // A second report of the same "CSJ" video, from yet another Java thread, pays nothing more.
    std::thread java([] {
        engine::NativeBridge::findClass(game::GameActivity::kClass)
            ->callStatic("TestBackCall", {std::string("TtadManager"), std::string("")});
    });
    java.join();
    driver->frames(2);
    EXPECT_EQ(paidOn.size(), 2u);
}

}  // namespace
