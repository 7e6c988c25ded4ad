/*
 * Checks what a player sees and what gets paid when the game asks for a video, an interstitial, a
 * banner or a rectangle advertisement. The tests that need a scene call boot, make a request
 * through facade() or press back, and read the overlay's objects with shown and text. The tests on
 * installing the native part and on advertisement ids load no scene and work on settings.
 */
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/hit_test.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/game_activity.h"
#include "game/language/localization_manager.h"
#include "game/scenario/scene_query.h"
#include "tests/game/ads_fixture.h"

namespace {

// Looks the overlay up afresh on each call and keeps no pointer, because restart replaces the
// driver and with it the whole world. An unknown path throws with the path in the message, so a
// renamed part fails the test by name.
class DesktopNativePart : public AdsTest {
protected:
    // An advertisement of the overlay, shown or not.
    engine::GameObject& overlayPart(const std::string& path) {
        engine::GameObject* overlay = driver->world().find("AdOverlay");
        if (!overlay) throw std::runtime_error("no overlay");
        engine::GameObject* part = overlay->find(path);
        if (!part) throw std::runtime_error("no overlay part " + path);
        return *part;
    }
    bool shown(const std::string& path) { return game::isShown(overlayPart(path)); }
    std::string text(const std::string& path) {
        return overlayPart(path).getComponent<engine::Text>()->text;
    }
};

TEST_F(DesktopNativePart, AVideoWatchedToTheEndReportsAndPays) {
    for (const char* network : {"GDT", "CSJ"}) {
        SCOPED_TRACE(network);
        // boot waits for exactly four captured lines starting with "AdCon:". Restarting clears the
        // log, so the second network's run does not count the first one's lines.
        restart();
        boot();
        facade().VIDEO = network;
        int rewards = 0;
        facade().ShowRewardVideo([&rewards] { ++rewards; });
        EXPECT_TRUE(shown("RewardVideo"));
        EXPECT_EQ(text("RewardVideo/Card/Countdown"), "Reward in 5 s");
        EXPECT_EQ(text("RewardVideo/Tag"), std::string("Ad · ") + network);

        // The countdown rounds up: with 0.1 s left it reads 1, not 0, and nothing is paid yet. The
        // next step of 0.2 s ends 0.1 s past the video's length.
        driver->advance(game::AdOverlay::kVideoSeconds - 0.1);
        EXPECT_EQ(text("RewardVideo/Card/Countdown"), "Reward in 1 s");
        EXPECT_EQ(rewards, 0);

        driver->advance(0.2);
        EXPECT_FALSE(shown("RewardVideo"));
        EXPECT_EQ(rewards, 1);
        driver->advance(10);
        EXPECT_EQ(rewards, 1);
    }
}

TEST_F(DesktopNativePart, AVideoClosedEarlySendsNothing) {
    boot();
    facade().VIDEO = "GDT";
    int rewards = 0;
    facade().ShowRewardVideo([&rewards] { ++rewards; });
    driver->advance(2);
    // Taken before the tap, so the check below covers everything logged from the closing on. The
    // clock then runs a full video length further, to catch a timer that went on.
    const size_t mark = driver->logMark();
    ASSERT_TRUE(driver->tapObject("Close"));
    EXPECT_FALSE(shown("RewardVideo"));
    driver->advance(game::AdOverlay::kVideoSeconds + 1);
    EXPECT_EQ(rewards, 0);
    for (const std::string& line : driver->logSince(mark)) EXPECT_NE(line, "激励视频回调");
}

TEST_F(DesktopNativePart, WhileAVideoPlaysTheGameBelowTakesNoTap) {
    boot();
    facade().ShowRewardVideo([] {});
    // Asks which object would receive a touch here, without making one. The null check has to stop
    // the test, since the name is read next.
    engine::GameObject* target = engine::pointerTargetAt(driver->world(), {540, 1700});
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->name(), "RewardVideo");
}

TEST_F(DesktopNativePart, AnInterstitialClosesOnATapAnywhere) {
    boot();
    // Only the state after the sixth request is checked, not which request opened it.
    for (int i = 0; i < 6; ++i) facade().ShowInterstitialIE();
    EXPECT_TRUE(shown("Interstitial"));
    EXPECT_EQ(text("Interstitial/Tag"), "Ad · CSJ");
    driver->tap({100, 150});
    EXPECT_FALSE(shown("Interstitial"));
}

TEST_F(DesktopNativePart, TheRectangleAdTakesTheBannersTurn) {
    boot();
    facade().ShowBanner();
    EXPECT_TRUE(shown("Banner"));
    facade().ShowRect();
    EXPECT_FALSE(shown("Banner"));
    EXPECT_TRUE(shown("RectAd"));
    // L1 = 210 is its left edge, L2 = 200 its distance from the bottom edge.
    const engine::Vec2 centre = engine::rectangleCentreOnScreen(overlayPart("RectAd"));
    // The half sizes are 300 and 250, so the rectangle is 600 by 500: x is 210 + 300 = 510, and y,
    // counted downwards, is 1920 - 200 - 250 = 1470.
    EXPECT_NEAR(centre.x, 210 + 300, 0.01);
    EXPECT_NEAR(centre.y, 1920 - 200 - 250, 0.01);
    facade().HideRect();
    EXPECT_FALSE(shown("RectAd"));
    EXPECT_TRUE(shown("Banner"));
}

TEST_F(DesktopNativePart, ANoticeShowsForAboutTwoSeconds) {
    boot();
    driver->back();
    EXPECT_TRUE(shown("Toast"));
    EXPECT_EQ(text("Toast/Text"), game::AdBridge::kBackKeyNotice);
    driver->advance(game::AdOverlay::kToastSeconds - 0.1);
    EXPECT_TRUE(shown("Toast"));
    driver->advance(0.2);
    EXPECT_FALSE(shown("Toast"));
}

TEST_F(DesktopNativePart, IsInstalledOnlyWhenAllowedAndChosen) {
    struct Case {
        bool enabled;
        std::string setting;
        bool installed;
    };
    // SetUp and the first case have registered the native classes, so the second case also checks
    // that a refused installation takes them away again.
    const std::vector<Case> cases = {
        {true, "desktop", true}, {true, "none", false}, {false, "desktop", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting + (c.enabled ? "" : ", switched off"));
        game::Settings::override("nativePart", c.setting);
        EXPECT_EQ(game::installNativePart(c.enabled), c.installed);
        engine::Log::clearCaptured();
        for (const char* name : {game::GameActivity::kClass, game::TtadManager::kNativeClass})
            EXPECT_EQ(engine::NativeBridge::findClass(name) != nullptr, c.installed);
    }
}

TEST_F(DesktopNativePart, AdIdsHaveTheirNetworksForms) {
    struct Case {
        std::string key;
        size_t digits;  // 0: the network has no such unit, the id is "0"
    };
    const std::vector<Case> cases = {
        {"gdt.App_ID", 10},
        {"gdt.Banner_ID", 16},
        {"gdt.Inters_ID", 16},
        {"gdt.Video_ID", 16},
        {"gdt.Native_ID", 16},
        {"csj.appid", 7},
        {"csj.splash", 0},
        {"csj.bannerId_600_500", 9},
        {"csj.bannerId_600_90", 9},
        {"csj.interaction_Id", 9},
        {"csj.information_Id", 0},
        {"csj.reward_video_Id_H", 0},
        {"csj.reward_video_Id_V", 9},
        {"csj.fullScreen_video_Id_H", 0},
        {"csj.fullScreen_video_Id_V", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string id = game::Settings::text(c.key);
        if (c.digits == 0) {
            EXPECT_EQ(id, "0");
            continue;
        }
        EXPECT_EQ(id.size(), c.digits);
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char d) { return std::isdigit(d); }));
        EXPECT_NE(id.front(), '0');
    }
    const std::string address = game::Settings::text("adConfigAddress");
    EXPECT_TRUE(address.ends_with("ConAd.json"));
}

// The stand-ins speak the player's language: the back key's notice, and each advertisement's
// texts as it opens (the overlay outlives a language change). Without a text, English stays.
TEST_F(DesktopNativePart, NoticeAndAdvertisementTextsAreInThePlayersLanguage) {
    boot();
    engine::Store::instance().setString("Language", "JP");
    // Only the fourth of the five tables is filled, and the texts expected below show that "JP"
    // selects it. It has no line for the banner's second text, which is why "Banner/Line" is still
    // English.
    auto* texts = driver->world().createObject("Texts")->addComponent<game::LocalizationManager>();
    texts->languageData.textAssets = {"", "", "",
                                      "BackKey.PressAgain=もう一度押すと終了します\n"
                                      "Ad.Banner.Title=ラブドロップス · 広告",
                                      ""};
    texts->Init();
    driver->back();
    EXPECT_EQ(text("Toast/Text"), "もう一度押すと終了します");
    facade().ShowBanner();
    EXPECT_EQ(text("Banner/Title"), "ラブドロップス · 広告");
    EXPECT_EQ(text("Banner/Line"), "24 little love stories · play free");
}

}  // namespace
