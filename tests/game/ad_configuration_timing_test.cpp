// A scenario run with an ad-configuration server plays the same way however fast the server
// answers: the configuration reaches the game at the same frame in every run.
#include <chrono>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "game/ads/admob_interface.h"
#include "game/scenario/scenario_parser.h"
#include "game/scenario/scenario_runner.h"
#include "tests/support/local_http_server.h"

namespace {

using namespace std::chrono_literals;
using test_support::CannedAnswer;
using test_support::LocalHttpServer;

const std::string kConfiguration = R"({"Banner":"GDT","CP":"GDT","INFO":"GDT","VIDEO":"GDT"})";

// Runs of each server.
constexpr int kRunsPerServer = 10;

struct RunOutcome {
    long long configurationFrame = -1;  // the frame that wrote the first "AdCon:" line
    std::string banner;                 // the selector at the end of the run
    int failures = 0;
    std::string report;
};

// Plays a scenario that boots, looks on for a second and expects the configuration's summary,
// noting the frame where the configuration was applied.
RunOutcome playWithAdServer(const std::string& address) {
    const game::ParsedScenario parsed =
        game::parseScenario("boot\nwait 1\nexpect log \"AdCon:GDT\"\n");
    game::ScenarioOptions options;
    options.dataRoot = std::string(LOVEDROPS_SOURCE_DIR) + "/data";
    options.adConfigAddress = address;
    RunOutcome outcome;
    engine::HeadlessDriver* driver = nullptr;
    options.prepare = [&](engine::HeadlessDriver& running) { driver = &running; };
    const engine::Log::ListenerId listener =
        engine::Log::addListener([&](engine::LogLevel, std::string_view line) {
            if (driver && outcome.configurationFrame < 0 && line.rfind("AdCon:", 0) == 0)
                outcome.configurationFrame = driver->world().frameCount();
        });
    std::ostringstream report;
    {
        game::ScenarioRunner runner(options, report, "timing.scenario");
        outcome.failures = runner.run(parsed.commands);
        if (game::AdmobInterface::instance) outcome.banner = game::AdmobInterface::instance->Banner;
    }
    engine::Log::removeListener(listener);
    outcome.report = report.str();
    return outcome;
}

TEST(AdConfigurationTiming, AppliedAtTheSameFrameHoweverFastTheServerAnswers) {
    engine::Log::setEchoToStderr(false);
    // 0.4 s of real delay: longer than a headless run takes for the frames until the answer is
    // due, so those runs wait for it.
    LocalHttpServer server({{"/now/ConAd.json", CannedAnswer::ok(kConfiguration)},
                            {"/late/ConAd.json", CannedAnswer::ok(kConfiguration).heldFor(400ms)}});
    std::map<long long, int> runsByFrame;
    int applied = 0;
    for (const char* path : {"/now/ConAd.json", "/late/ConAd.json"}) {
        for (int run = 0; run < kRunsPerServer; ++run) {
            SCOPED_TRACE(std::string(path) + " run " + std::to_string(run));
            const RunOutcome outcome = playWithAdServer(server.url(path));
            EXPECT_EQ(outcome.failures, 0) << outcome.report;
            applied += outcome.banner == "GDT";
            ++runsByFrame[outcome.configurationFrame];
        }
    }
    std::string frames;
    for (const auto& [frame, runs] : runsByFrame)
        frames += " frame " + std::to_string(frame) + " in " + std::to_string(runs) + ";";
    std::cout << "ad configuration applied in " << applied << " of " << 2 * kRunsPerServer
              << " runs, at" << frames << "\n";
    EXPECT_EQ(applied, 2 * kRunsPerServer);
    EXPECT_EQ(runsByFrame.size(), 1u) << frames;
}

}  // namespace
