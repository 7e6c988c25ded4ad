// Level explorer benchmark: explores every implemented level as CI's tests do (until no new
// state appears, races included, the scenarios it writes played back) with 2 workers and with
// one per core, and prints states, actions and races per second and the time of each run. CI explores on every change, so the
// whole game (25 levels) should take under 5 minutes on 2 cores; run it as
//     taskset -c 0,1 build/release/bench/explore_bench
// to see the 2-core figure on a machine with more. Findings are the test's business: here
// only the time counts.

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <thread>

#include "game/explore/explorer.h"

namespace {

void run(int workers) {
    game::ExploreOptions options;
    options.jobs = workers;
    options.races = true;
    options.out = std::filesystem::temp_directory_path() / "lovedrops_explore_bench";
    options.scenario.dataRoot = LOVEDROPS_SOURCE_DIR "/data";
    game::ExploreTotals totals;
    options.totals = &totals;
    std::ostringstream ignored;
    game::explore(options, ignored);
    std::filesystem::remove_all(options.out);
    std::printf(
        "%2d worker(s): %d levels, %d states, %d actions, %d races in %.1f s: %.0f states/s, "
        "%.0f actions/s, %.0f races/s\n",
        workers, totals.levels, totals.states, totals.actions, totals.races, totals.seconds,
        totals.states / totals.seconds, totals.actions / totals.seconds,
        totals.races / totals.seconds);
}

}  // namespace

int main() {
    const int cores = int(std::thread::hardware_concurrency());
    std::printf(
        "explore_bench: every implemented level, races included, until no new state appears "
        "(depth %d at most), on %d core(s) available\n",
        game::ExploreOptions::kDefaultDepth, cores);
    run(2);
    if (cores > 2) run(cores);
    return 0;
}
