/*
 * Runs the advertising facade against canned configuration documents from a local HTTP server and
 * checks which word each selector ends on, what reaches the log and which native calls follow. A
 * test points the configuration address at a server path, loads the boot scene so that the fetch
 * starts, runs frames until it has ended, then reads the facade. The address has to be set before
 * the scene loads, and again after a restart, which puts back the closed port.
 */
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/game/ads_fixture.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using test_support::CannedAnswer;
using test_support::LocalHttpServer;
using Selectors = std::array<std::string, 4>;  // Banner, CP, INFO, VIDEO

const std::map<std::string, CannedAnswer> kAnswers = {
    {"/valid/ConAd.json", CannedAnswer::ok(R"({"Banner":"GDT","CP":"CSJ","INFO":"GDT","VIDEO":"CSJ",
                                               "Other":5})")},
    {"/video-gdt/ConAd.json",
     CannedAnswer::ok(R"({"Banner":"CSJ","CP":"CSJ","INFO":"CSJ","VIDEO":"GDT"})")},
    {"/cp-off/ConAd.json",
     CannedAnswer::ok(R"({"Banner":"CSJ","CP":"","INFO":"CSJ","VIDEO":"CSJ"})")},
    {"/cp-wrong-case/ConAd.json",
     CannedAnswer::ok(R"({"Banner":"GDT","CP":"gdt","INFO":"GDT","VIDEO":"GDT"})")},
    {"/video-unknown/ConAd.json",
     CannedAnswer::ok(R"({"Banner":"GDT","CP":"GDT","INFO":"GDT","VIDEO":"NOPE"})")},
    {"/not-json/ConAd.json", CannedAnswer::ok("<html>Banner: GDT</html>")},
    {"/missing-member/ConAd.json",
     CannedAnswer::ok(R"({"Banner":"GDT","CP":"GDT","VIDEO":"GDT"})")},
    {"/non-string/ConAd.json",
     CannedAnswer::ok(R"({"Banner":"GDT","CP":1,"INFO":"GDT","VIDEO":"GDT"})")},
    {"/not-found/ConAd.json", CannedAnswer::withStatus("404 Not Found", R"({"Banner":"GDT"})")},
    {"/silent/ConAd.json", CannedAnswer::never()},
    {"/forged-line/ConAd.json",
     CannedAnswer::ok(R"({"Banner":"GDT\nerror: forged line\u001b[2J\u0000","CP":"CSJ",
                           "INFO":"CSJ","VIDEO":"CSJ"})")},
};

// The server is a member, so it outlives restart(), which replaces only the driver and the
// settings: its address stays valid and its request counts run on through a whole test.
class AdConfiguration : public AdsTest {
protected:
    void serve(const std::string& path) {
        game::Settings::override("adConfigAddress", server.url(path));
    }

    // In the order of the summary lines, so that index i of the result matches line i.
    Selectors selectors() { return {facade().Banner, facade().CP, facade().INFO, facade().VIDEO}; }

    // Runs until the fetch has ended: its summary lines are written, or its body is kept.
    void fetch() {
        loadInit();
        // Either sign alone would hang on some document: a rejected one writes no summary lines,
        // and a 404 or an unreachable server leaves JsonString empty.
        ASSERT_TRUE(runUntil(
            [] { return countLinesStartingWith("AdCon:") == 4 || !facade().JsonString.empty(); }));
        // The wait can end on the body alone, so these frames leave room for what follows it
        // before a test reads selectors and log.
        driver->frames(3);
    }

    LocalHttpServer server{kAnswers};
};

TEST_F(AdConfiguration, EachDocumentSetsTheSelectorsAsFarAsItIsGood) {
    struct Case {
        std::string name;
        std::string address;  // a path of the test server, or a full address
        Selectors expected;
        bool summaryLogged;
    };
    // Members are taken in the order Banner, CP, INFO, VIDEO, and the first bad one ends the
    // reading with itself and the later ones still on "CSJ". For the missing member, Banner and CP
    // become "GDT", INFO is absent, and VIDEO stays "CSJ" although the document says "GDT".
    const std::vector<Case> cases = {
        {"valid", "/valid/ConAd.json", {"GDT", "CSJ", "GDT", "CSJ"}, true},
        {"not JSON", "/not-json/ConAd.json", {"CSJ", "CSJ", "CSJ", "CSJ"}, false},
        {"missing member", "/missing-member/ConAd.json", {"GDT", "GDT", "CSJ", "CSJ"}, false},
        {"non-string member", "/non-string/ConAd.json", {"GDT", "CSJ", "CSJ", "CSJ"}, false},
        // Compared exactly: the case matters, and a word naming no network is no switch.
        {"selector in other case",
         "/cp-wrong-case/ConAd.json",
         {"GDT", "CSJ", "CSJ", "CSJ"},
         false},
        {"unknown selector", "/video-unknown/ConAd.json", {"GDT", "GDT", "GDT", "CSJ"}, false},
        {"a kind switched off", "/cp-off/ConAd.json", {"CSJ", "", "CSJ", "CSJ"}, true},
        {"404", "/not-found/ConAd.json", {"CSJ", "CSJ", "CSJ", "CSJ"}, true},
        {"no server",
         LocalHttpServer::closedPortUrl("/ConAd.json"),
         {"CSJ", "CSJ", "CSJ", "CSJ"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the override below, because SetUp sets the address to a closed port
        // again.
        restart();
        game::Settings::override("adConfigAddress",
                                 c.address.front() == '/' ? server.url(c.address) : c.address);
        fetch();
        EXPECT_EQ(selectors(), c.expected);
        std::vector<std::string> summary;
        for (const std::string& line : engine::Log::captured())
            if (line.rfind("AdCon:", 0) == 0) summary.push_back(line);
        // Comparing whole vectors checks number and order as well as text. A kind switched off
        // still gets its line, a bare "AdCon:".
        if (c.summaryLogged)
            EXPECT_EQ(summary, (std::vector<std::string>{
                                   "AdCon:" + c.expected[0], "AdCon:" + c.expected[1],
                                   "AdCon:" + c.expected[2], "AdCon:" + c.expected[3]}));
        else
            EXPECT_TRUE(summary.empty());
        // A good document is no error, nor is a server out of reach (a phone offline: a
        // warning); anything else is one error, naming the address.
        const std::vector<std::string>& errors = engine::Log::capturedErrors();
        // Picked by the case's name, so renaming one of these three cases moves it to the branch
        // that expects an error.
        if (c.name == "valid" || c.name == "no server" || c.name == "a kind switched off") {
            EXPECT_TRUE(errors.empty());
        } else {
            // Fatal, because errors[0] is read next; a failure here also skips the remaining
            // cases.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(game::Settings::text("adConfigAddress")), std::string::npos)
                << errors[0];
        }
    }
}

// The selectors are the server's text: one holding a line break, an escape sequence or a NUL
// names no network, and the error quoting it shows them escaped; no line of the log file is
// the server's.
TEST_F(AdConfiguration, ASelectorCannotForgeALogLine) {
    // The process number keeps test processes running at the same time from writing to one file.
    const std::filesystem::path logFile =
        std::filesystem::temp_directory_path() /
        ("lovedrops_forged_line_test_" + std::to_string(getpid()) + ".log");
    std::filesystem::remove(logFile);
    ASSERT_TRUE(engine::Log::setFile(logFile));
    serve("/forged-line/ConAd.json");
    fetch();
    // Detaches the log from the file before the file is read and removed.
    engine::Log::setFile({});

    EXPECT_EQ(facade().Banner, "CSJ");
    std::ifstream in(logFile);
    std::vector<std::string> lines;
    // getline splits at line breaks only and keeps NUL bytes, so a raw break sent by the server
    // would show as a line of its own and a raw NUL would still be found below.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) {
                               // The doubled backslashes stand for single ones in the file: the
                               // log must hold the four characters \x0a, not a line break.
                               return line.find(
                                          "\"Banner\" names no network: "
                                          "\"GDT\\x0aerror: forged line\\x1b[2J\\x00\"") !=
                                      std::string::npos;
                           }),
              lines.end());
    for (const std::string& line : lines) {
        EXPECT_NE(line.rfind("error: forged", 0), 0u) << line;
        // The s suffix makes a string of two characters; as a plain literal the set would end at
        // its NUL and only the escape character would be looked for.
        EXPECT_EQ(line.find_first_of("\x1b\0"s), std::string::npos) << line;
    }
    std::filesystem::remove(logFile);
}

TEST_F(AdConfiguration, KeepsTheBodyOnlyOfAnAnsweredRequest) {
    serve("/valid/ConAd.json");
    fetch();
    // The whole body as sent, including the member "Other" that sets no selector.
    EXPECT_EQ(facade().JsonString, kAnswers.at("/valid/ConAd.json").body);

    restart();
    serve("/not-found/ConAd.json");
    fetch();
    EXPECT_EQ(facade().JsonString, "");
    EXPECT_TRUE(engine::Log::contains("HTTP status 404"));
}

TEST_F(AdConfiguration, RewardedVideosGoToGdtAndTheRestToCsj) {
    serve("/video-gdt/ConAd.json");
    boot();
    // Taken after boot, so the bridges' start-up calls stay out of the comparison.
    const size_t mark = driver->logMark();
    facade().ShowBanner();
    facade().ShowRect();
    facade().HideRect();
    // Five calls only count up and the sixth shows the interstitial, hence a single
    // InteractionloadAd in the list below. The small banner closes while the rectangle shows and
    // is loaded again when it hides.
    for (int i = 0; i < 6; ++i) facade().ShowInterstitialIE();
    facade().ShowRewardVideo([] {});
    EXPECT_EQ(nativeCallsSince(mark), (std::vector<std::string>{
                                          "MainActivity.BannerloadExpressAd_600_90()",
                                          "MainActivity.CloseBanner600_90()",
                                          "MainActivity.BannerloadExpressAd_600_500_custom()",
                                          "MainActivity.CloseBanner600_500_custom()",
                                          "MainActivity.BannerloadExpressAd_600_90()",
                                          "MainActivity.InteractionloadAd()",
                                          "LoveDropsActivity.ShowReward()",
                                      }));
}

// A selector naming no network ("") switches its kind off; a word the game does not know
// leaves its kind on "CSJ", so a rewarded video still plays and grants its reward.
TEST_F(AdConfiguration, AnEmptySelectorSwitchesInterstitialsOffWhilePacingGoesOn) {
    serve("/cp-off/ConAd.json");
    boot();
    ASSERT_EQ(facade().CP, "");
    const size_t mark = driver->logMark();
    // The counter reaches 5, the sixth call sets it back to 0, and six more calls make another
    // full round. Pacing thus runs as if interstitials were on, while no native call is made.
    for (int i = 0; i < 5; ++i) facade().ShowInterstitialIE();
    EXPECT_EQ(facade().AdOnFial, 5);
    facade().ShowInterstitialIE();
    EXPECT_EQ(facade().AdOnFial, 0);
    for (int i = 0; i < 6; ++i) facade().ShowInterstitialIE();
    EXPECT_EQ(facade().AdOnFial, 0);
    EXPECT_TRUE(nativeCallsSince(mark).empty());
}

TEST_F(AdConfiguration, AnUnknownVideoSelectorLeavesRewardedVideosOnCsj) {
    serve("/video-unknown/ConAd.json");
    // Not boot(), which waits for four summary lines: a document with an unknown selector writes
    // none, so that wait would fail.
    fetch();
    driver->advance(2.1);  // the bridges start their units
    ASSERT_EQ(facade().VIDEO, "CSJ");
    const size_t mark = driver->logMark();
    facade().ShowRewardVideo([] {});
    EXPECT_EQ(nativeCallsSince(mark), (std::vector<std::string>{"MainActivity.VRewardVideo()"}));
}

TEST_F(AdConfiguration, ASilentServersTimeOutReachesTheGameWhenAnAnswerWould) {
    // Frames from the boot scene's first frame until the summary, for a server that answers
    // at once and for one that never does (its fetch times out after 0.5 s of real time).
    auto framesUntilSummary = [&](const std::string& path) {
        restart();
        game::Settings::override("adConfigTimeoutSeconds", "0.5");
        serve(path);
        loadInit();
        const double startedAt = driver->world().time();
        int frames = 0;
        EXPECT_TRUE(runUntil([] { return countLinesStartingWith("AdCon:") == 4; }, &frames));
        // Game time moves by one fixed step per frame, however long the pauses between frames or
        // the timeout take in real time.
        EXPECT_NEAR(driver->world().time() - startedAt, frames * engine::Engine::kFixedStep, 1e-6);
        return frames;
    };
    const int answered = framesUntilSummary("/valid/ConAd.json");
    const int silent = framesUntilSummary("/silent/ConAd.json");
    // With pauses of at least 2 ms, 0.5 s of real time is up to about 250 frames. Equal counts
    // show that the moment of delivery is counted in frames and does not follow the real clock.
    EXPECT_EQ(silent, answered);
    EXPECT_GE(silent, engine::HeadlessDriver::kWebAnswerFrames);
    // The silent run came last, so these are its selectors, all on their defaults.
    EXPECT_EQ(selectors(), (Selectors{"CSJ", "CSJ", "CSJ", "CSJ"}));
    EXPECT_TRUE(engine::Log::contains("timed out"));
}

TEST_F(AdConfiguration, ASecondFacadeLeavesTheFirstInCharge) {
    serve("/valid/ConAd.json");
    boot();
    game::AdmobInterface* first = &facade();
    // Leaves the interstitial counter at 3, a value that a new facade taking over would not have.
    for (int i = 0; i < 3; ++i) facade().ShowInterstitialIE();

    driver->world().loadScene("Init");  // as a language change does
    // Gives a second facade time to start a fetch or write a summary, so that the counts below
    // would show it.
    driver->advance(1);

    EXPECT_EQ(&facade(), first);
    EXPECT_EQ(driver->world().findObjectsOfType<game::AdmobInterface>().size(), 1u);
    // The second root's children have to go with it, or two bridges would exist.
    EXPECT_EQ(driver->world().findObjectsOfType<game::GdtAd>().size(), 1u);
    EXPECT_EQ(selectors(), (Selectors{"GDT", "CSJ", "GDT", "CSJ"}));
    EXPECT_EQ(facade().AdOnFial, 3);
    EXPECT_EQ(server.requestCount("/valid/ConAd.json"), 1);
    EXPECT_EQ(countLinesStartingWith("AdCon:"), 4);
}

}  // namespace
