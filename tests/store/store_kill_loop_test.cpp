// The game killed at random moments of its first start and of play, and started again, over and
// over on one store: every start must open the store persistently and find every write that
// completed before the kill. And a start killed at each step of setting a damaged store aside.
//
// LOVEDROPS_KILLS=N sets the number of kills (default 30, a few seconds); a longer run:
//   LOVEDROPS_KILLS=800 build/debug/tests/store_fault_tests --gtest_filter='StoreKillLoop.*'
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "tests/store/damaged_stores.h"
#include "tests/store/kill_at_step.h"
#include "tests/store/store_files.h"

namespace {

using namespace store_files;
using engine::Log;
using engine::Store;

int killCount() {
    const char* text = std::getenv("LOVEDROPS_KILLS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 30;
}

// Starts the game headless on `store` in `scene` ("Init": the first start's path; "StageHall":
// play) and kills it after `microseconds`.
void startAndKill(const fs::path& store, const char* scene, int microseconds) {
    pid_t game = fork();
    if (game == 0) {
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr)
            _exit(1);
        execl(LOVEDROPS_GAME, LOVEDROPS_GAME, "--headless", "--no-native", "--seconds", "30",
              "--scene", scene, "--store", store.c_str(), "--data", LOVEDROPS_SOURCE_DIR "/data",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    usleep(useconds_t(microseconds));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
}

TEST(StoreKillLoop, EveryStartAfterAKillFindsTheStoreAndEveryCompletedWrite) {
    Log::setEchoToStderr(false);
    std::string pattern = (fs::temp_directory_path() / "lovedrops-kills-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path directory = pattern;
    std::mt19937 random(20261226);
    const int kills = killCount();
    int notPersistent = 0, losses = 0, hangs = 0, firstStarts = 0, told = 0;
    fs::path store;
    for (int round = 0; round < kills; ++round) {
        // Every fifth round starts from nothing, so that kills land in the store's creation.
        if (round % 5 == 0) {
            store = directory / ("store" + std::to_string(round) + ".sqlite");
            ++firstStarts;
        }
        const bool play = round % 5 >= 3;
        // Up to 0.3 s: the store is created, switched to write-ahead logging and first written
        // within the first tens of milliseconds of a start.
        startAndKill(store, play ? "StageHall" : "Init",
                     std::uniform_int_distribution<int>(0, 300000)(random));

        // The next start, in this process: the store must open persistently with every write the
        // earlier rounds completed, and take this round's.
        const std::string outcome = inChild([&] {
            Log::clearCaptured();
            std::string problems;
            if (!Store::open(store)) problems += " not persistent;";
            // A killed run's log is its own: nothing is set aside, nothing to tell.
            if (Store::instance().takeProblemToTell().problem != engine::SaveProblem::none)
                problems += " told a problem;";
            for (int earlier = round - round % 5; earlier < round; ++earlier)
                if (Store::instance().getInt("Round" + std::to_string(earlier), -1) != earlier)
                    problems += " lost round " + std::to_string(earlier) + ";";
            if (!Store::instance().setInt("Round" + std::to_string(round), round))
                problems += " write failed;";
            Store::close();
            return problems;
        });
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(outcome, "");
        hangs += outcome == "hang";
        notPersistent += outcome.find("not persistent") != std::string::npos;
        losses += outcome.find("lost") != std::string::npos;
        told += outcome.find("told") != std::string::npos;
    }
    fs::remove_all(directory);
    std::printf(
        "kill loop: %d kills (%d from a fresh store), %d not persistent, %d rounds "
        "with losses, %d hangs, %d told a problem\n",
        kills, firstStarts, notPersistent, losses, hangs, told);
}

// A damaged store with a write-ahead log, the start killed before each of its file-system steps
// in turn (a kill at every point between two steps), and then started again: the next start
// must finish what the killed one began, tell the player, keep every entry that an unbroken
// start keeps, and leave the set-aside folder holding the file with its log, as they were.
TEST(StoreKillLoop, AStartKilledAtEachStepOfSettingADamagedStoreAsideKeepsItsFilesTogether) {
    Log::setEchoToStderr(false);
    std::string pattern = (fs::temp_directory_path() / "lovedrops-aside-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path directory = pattern;
    int kills = 0, apart = 0, untold = 0, lost = 0, notPersistent = 0, keptUnbroken = -1;
    // Step 0 is the unbroken start; the others end once a start takes fewer steps than that.
    for (int step = 0;; ++step) {
        fs::remove_all(directory / "run");
        fs::create_directories(directory / "run");
        const fs::path file = directory / "run" / "store.sqlite";
        const std::string made = inChild([&] {
            makeSeededStore(file);
            leaveStaleLog(file, {"Late"});
            return damagePage(file) ? "made" : "not made";
        });
        ASSERT_EQ(made, "made");
        const std::string before[2] = {readBytes(file), readBytes(withSuffix(file, "-wal"))};
        const std::string killed = inChild([&] {
            kill_at_step::arm(step);
            Store::open(file);
            kill_at_step::arm(0);
            const int kept = Store::instance().takeProblemToTell().keysKept;
            Store::close();
            return "finished, kept " + std::to_string(kept);
        });
        if (step == 0) {
            ASSERT_TRUE(killed.starts_with("finished, kept ")) << killed;
            keptUnbroken = std::atoi(killed.c_str() + 15);
            continue;
        }
        if (killed.starts_with("finished")) break;
        ++kills;
        const std::string outcome = inChild([&] {
            Log::clearCaptured();
            const bool persists = Store::open(file);
            engine::SaveProblemReport told = Store::instance().takeProblemToTell();
            const fs::path aside = told.asideFolder / file.filename();
            std::string answer =
                std::to_string(told.keysKept) + (persists ? "" : " not persistent");
            if (told.problem != engine::SaveProblem::damaged) answer += " untold";
            if (readBytes(aside) != before[0] || readBytes(withSuffix(aside, "-wal")) != before[1])
                answer += " apart";
            Store::close();
            return answer;
        });
        SCOPED_TRACE("killed before step " + std::to_string(step));
        EXPECT_EQ(outcome, std::to_string(keptUnbroken));
        apart += outcome.find("apart") != std::string::npos;
        untold += outcome.find("untold") != std::string::npos;
        notPersistent += outcome.find("not persistent") != std::string::npos;
        lost += outcome.find_first_not_of("0123456789") == 0 ||
                std::atoi(outcome.c_str()) < keptUnbroken;
        ASSERT_LT(step, 100) << "the start never ends";
    }
    fs::remove_all(directory);
    std::printf(
        "set aside: %d kills, one before each step; %d left the files apart, %d untold, %d "
        "not persistent, %d lost entries (an unbroken start keeps %d)\n",
        kills, apart, untold, notPersistent, lost, keptUnbroken);
}

}  // namespace
