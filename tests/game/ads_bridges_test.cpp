/*
 * Runs the game headless and checks what the two ad bridges, gdt and ttad, ask of the native part,
 * read back from the log lines that the desktop native part writes. The facade sends each kind of
 * ad to a bridge by its selector, "GDT" or "CSJ"; a reward callback waits in that bridge until a
 * finished video is reported to it. Game time moves with the frames the driver plays, so delays
 * can be checked to one frame. Tests that loop over cases restart the game for each, except where
 * one run is meant to go through them all.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/system/system_services.h"
#include "tests/game/ads_fixture.h"

namespace {

class AdBridges : public AdsTest {};

// The "Init" call with each id in the order of its settings.
std::string initCall(const std::string& owner, const std::string& prefix,
                     const std::vector<std::string>& names) {
    // Builds the expected text from the settings, so the test follows whatever ids are configured.
    // For the owner "MainActivity", the prefix "csj." and the names "appid" and "splash" it gives
    // "MainActivity.Init(A, B)", where A and B are the values of csj.appid and csj.splash.
    std::string call = owner + ".Init(";
    for (size_t i = 0; i < names.size(); ++i)
        call += (i ? ", " : "") + game::Settings::text(prefix + names[i]);
    return call + ")";
}

TEST_F(AdBridges, ConnectWithTheirIdsAndInitialiseEachUnitAtItsDelay) {
    loadInit();
    // Frame by frame, the game time at which each log line first appeared.
    std::map<std::string, double> firstSeen;
    size_t read = 0;
    // The longest delay below is 2.0 s after connecting, so 2.5 s leaves room for the start-up
    // before it.
    while (driver->world().time() < 2.5) {
        driver->frames(1);
        const std::vector<std::string>& lines = engine::Log::captured();
        // The index carries on from the previous frame, so each line is looked at once, and
        // emplace keeps the first time when the same text is logged again.
        for (; read < lines.size(); ++read) firstSeen.emplace(lines[read], driver->world().time());
    }
    const std::string gdtInit =
        "native " + initCall("LoveDropsActivity", "gdt.",
                             {"App_ID", "Banner_ID", "Inters_ID", "Video_ID", "Native_ID"});
    const std::string csjInit =
        "native " +
        initCall("MainActivity", "csj.",
                 {"appid", "splash", "bannerId_600_500", "bannerId_600_90", "interaction_Id",
                  "information_Id", "reward_video_Id_H", "reward_video_Id_V",
                  "fullScreen_video_Id_H", "fullScreen_video_Id_V"});
    ASSERT_TRUE(firstSeen.count(gdtInit));
    ASSERT_TRUE(firstSeen.count(csjInit));
    ASSERT_TRUE(firstSeen.count("native MainActivity.GetInstance(TtadManager)"));
    // The delays count from the frame where the bridges connect, not from the start of the run.
    // Both bridges must connect in the same frame for one reference time to serve all the cases.
    const double connected = firstSeen.at(gdtInit);
    EXPECT_EQ(firstSeen.at(csjInit), connected);

    struct Case {
        std::string call;     // as the desktop native part logs it
        std::string logLine;  // the bridge's own line right after it
        double delay;
    };
    const std::vector<Case> cases = {
        {"native LoveDropsActivity.InitBanner()", "ad InitBanner", 0.3},
        {"native LoveDropsActivity.InitRward(GdtAd)", "ad InitRward", 1.2},
        {"native LoveDropsActivity.InitNativeFK(210, 200, 0, 0, 0, 0)", "ad InitNative", 1.5},
        {"native LoveDropsActivity.InitInters()", "ad InitInters", 2.0},
        {"native MainActivity.Init_Banner600_90(0, 0, 0, 350)", "ad banner", 0.2},
        {"native MainActivity.Init_Banner600_500(210, 200, 0, 0, 0, 0)", "ad banner", 0.5},
        {"native MainActivity.Init_Interaction()", "ad video", 0.8},
        {"native MainActivity.Init_VRewardVideo(TtadManager)", "ad video", 1.0},
    };
    const std::vector<std::string>& lines = engine::Log::captured();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        ASSERT_TRUE(firstSeen.count(c.call));
        const double after = firstSeen.at(c.call) - connected;
        // A unit starts on the first frame at or after its delay, so it may be late by less than
        // one fixed step. The 1e-6 absorbs rounding in the summed frame times.
        EXPECT_GE(after, c.delay - 1e-6);
        EXPECT_LT(after, c.delay + engine::Engine::kFixedStep + 1e-6);
        // The firstSeen check above guarantees that the call is found, so at + 1 can be formed;
        // the assertion then covers a call that is the last line. Several units share the texts
        // "ad banner" and "ad video", so the line has to be matched by its place right after the
        // call.
        auto at = std::find(lines.begin(), lines.end(), c.call);
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(*(at + 1), c.logLine);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.call), 1);
    }
}

TEST_F(AdBridges, RectangleUnitsAreLaidOutByTheScreenSize) {
    struct Case {
        int width, height;
        std::string layout;  // L1, L2
    };
    // The expected layout turns on the height alone: up to 1920 it is "210, 200", from 1921 on
    // "250, 0". 1440 x 2560 has the same proportions as 1080 x 1920 but gets the other layout, and
    // 1440 x 1280 shows that a wide screen changes nothing.
    const std::vector<Case> cases = {
        {1080, 1920, "210, 200"}, {1080, 2340, "250, 0"}, {720, 1280, "210, 200"},
        {1440, 2560, "250, 0"},   {1080, 1921, "250, 0"}, {1440, 1280, "210, 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        restart();
        // The size has to be set before the scene loads, because the units are laid out while it
        // starts up.
        engine::System::setScreenSize(c.width, c.height);
        const size_t mark = driver->logMark();
        loadInit();
        // Just past the later of the two units checked here, which starts 1.5 s after the bridges
        // connect.
        driver->advance(1.6);
        const std::vector<std::string> calls = nativeCallsSince(mark);
        const std::string units = "(" + c.layout + ", 0, 0, 0, 0)";
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoveDropsActivity.InitNativeFK" + units),
                  1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "MainActivity.Init_Banner600_500" + units),
                  1);
    }
}

TEST_F(AdBridges, WithoutANativePartNothingIsCalledLoggedOrKept) {
    // Must come before boot, so that the bridges find no native part when they try to connect.
    game::Settings::override("nativePart", "none");
    EXPECT_FALSE(game::installNativePart(true));
    boot();
    game::GdtAd& gdt = *facade().gdt;
    game::TtadManager& ttad = *facade().ttad;
    EXPECT_FALSE(gdt.connected());
    EXPECT_FALSE(ttad.connected());
    int earlier = 0;
    // Stands for a reward left from before. It is put on the gdt bridge alone, so the ttad bridge
    // can show that a refused request stores nothing.
    gdt.backCall = [&earlier] { ++earlier; };

    const size_t mark = driver->logMark();
    int rewards = 0;
    for (const char* video : {"GDT", "CSJ"}) {
        // One value goes to all four selectors, so each bridge in turn is asked for every kind of
        // ad.
        facade().Banner = facade().CP = facade().INFO = facade().VIDEO = video;
        facade().ShowBanner();
        facade().RemoveBanner();
        facade().ShowRect();
        facade().HideRect();
        // Interstitials are paced: five requests are counted and the sixth is the one that would
        // show an ad.
        for (int i = 0; i < 6; ++i) facade().ShowInterstitialIE();
        facade().ShowRewardVideo([&rewards] { ++rewards; });
    }
    // Calling the operations by name reaches them directly, without their start-up delays and
    // without going through the facade.
    for (const char* name : {"InitBanner", "InitRward", "InitNativeFK", "InitInters", "InitNative",
                             "ShowNative", "HidNative"})
        gdt.callOperation(name);
    for (const char* name : {"LoadBanner", "Init_Banner600_500FK", "LoadInteraction", "LoadReward",
                             "LoadInformation", "inInformation", "InfoHidden"})
        ttad.callOperation(name);
    reportFinishedVideo("GdtAd");
    reportFinishedVideo("TtadManager");
    driver->back();

    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(earlier, 1);  // the report ran the reward stored before, not the refused one
    EXPECT_FALSE(ttad.backCall);
    for (const std::string& line : driver->logSince(mark)) {
        EXPECT_NE(line.rfind("ad ", 0), 0u) << line;
        EXPECT_NE(line.rfind("native ", 0), 0u) << line;
    }
}

TEST_F(AdBridges, AFinishedVideoGrantsItsRewardOnce) {
    struct Case {
        std::string video;  // the VIDEO selector
        std::string reportTo;
        int reports;
        int rewards;
    };
    // A second report pays nothing more, since the reward is used up by the first. With the
    // selector "off" neither bridge receives the callback, so no report can pay.
    const std::vector<Case> cases = {
        {"GDT", "GdtAd", 1, 1},
        {"GDT", "GdtAd", 2, 1},
        {"CSJ", "TtadManager", 1, 1},
        {"CSJ", "TtadManager", 2, 1},
        {"off", "GdtAd", 1, 0},
        {"off", "TtadManager", 1, 0},
        // A report to the other network's bridge pays nothing.
        {"GDT", "TtadManager", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video + " reported " + std::to_string(c.reports) + "x to " + c.reportTo);
        restart();
        boot();
        facade().VIDEO = c.video;
        int rewards = 0;
        facade().ShowRewardVideo([&rewards] { ++rewards; });
        for (int i = 0; i < c.reports; ++i) reportFinishedVideo(c.reportTo);
        EXPECT_EQ(rewards, c.rewards);
        // The gdt bridge logs this line for every report, even one with no reward waiting, as in
        // the "off" case; the ttad bridge does not log it.
        EXPECT_EQ(countLines("激励视频回调"), c.reportTo == "GdtAd" ? c.reports : 0);
    }
}

TEST_F(AdBridges, ANewVideoReplacesTheRewardOfOneNeverReported) {
    boot();
    facade().VIDEO = "GDT";
    std::vector<std::string> granted;
    facade().ShowRewardVideo([&granted] { granted.push_back("next level"); });
    // A bridge holds one reward at a time, so this request overwrites the first and a single
    // report grants just the second.
    facade().ShowRewardVideo([&granted] { granted.push_back("achievement text"); });
    reportFinishedVideo("GdtAd");
    EXPECT_EQ(granted, std::vector<std::string>{"achievement text"});
}

TEST_F(AdBridges, BackKeyShowsANoticeThenQuitsOnASecondPressWithinTheWindow) {
    boot();
    const std::string notice = std::string("(") + game::AdBridge::kBackKeyNotice + ")";
    const std::vector<std::string> notices = {"LoveDropsActivity.makeToast" + notice,
                                              "MainActivity.makeToast" + notice};

    size_t mark = driver->logMark();
    driver->back();
    // One press reaches both bridges, and each shows the notice through its own activity.
    EXPECT_EQ(nativeCallsSince(mark), notices);
    EXPECT_FALSE(engine::System::quitRequested());

    driver->advance(2);  // the window has closed: a first press again
    mark = driver->logMark();
    driver->back();
    EXPECT_EQ(nativeCallsSince(mark), notices);
    EXPECT_FALSE(engine::System::quitRequested());

    // One second after the press that reopened the window is still inside it, while the two
    // seconds above were not. This press quits and shows no further notice.
    driver->advance(1);
    mark = driver->logMark();
    driver->back();
    EXPECT_TRUE(nativeCallsSince(mark).empty());
    EXPECT_TRUE(engine::System::quitRequested());
}

}  // namespace
