#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "game/scenario/scenario_file.h"

namespace {

namespace fs = std::filesystem;

// A scenario tapping the failure panel's promoted game, with a stand-in xdg-open first on PATH
// that leaves a mark when started: the scenario's `expect log "open URL: ..."` must hold, and
// no mark may appear.
TEST(HeadlessUrls, ALinkTappedInAScenarioIsLoggedAndNoOpenerIsStarted) {
    std::string pattern = (fs::temp_directory_path() / "lovedrops-headless-url-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    const fs::path mark = folder / "xdg-open-was-started";
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\ntouch '" << mark.string() << "'\n";
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin";
    setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);

    game::ScenarioOptions options;
    options.dataRoot = std::string(LOVEDROPS_SOURCE_DIR) + "/data";
    const std::string scenario = std::string(LOVEDROPS_SOURCE_DIR) +
                                 "/tests/scenarios/promoted_game_link_in_a_headless_run.scenario";
    std::ostringstream report;
    EXPECT_EQ(game::runScenarioFile(scenario, options, report), game::kScenarioPassed)
        << report.str();
    // A started opener has written its mark well within this.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(mark));

    setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(folder);
}

}  // namespace
