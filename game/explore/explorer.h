#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/scenario/scenario_runner.h"

namespace game {

// What an exploration did, all levels together (for the benchmark).
struct ExploreTotals {
    int levels = 0;
    int states = 0;
    int actions = 0;
    int races = 0;       // actions tried while the level moved
    double seconds = 0;  // wall time of the whole run
};

// What `lovedrops --explore` is asked to do (game/explore/README.md).
struct ExploreOptions {
    // Deep enough that every level runs out of new states first (its deepest state lies at
    // about half of it).
    static constexpr int kDefaultDepth = 40;

    std::vector<int> levels;    // empty: every implemented level
    int depth = kDefaultDepth;  // actions on one path at most
    int jobs = 0;               // worker processes; 0: one per core
    std::filesystem::path out = "build/explore";
    std::filesystem::path accepted;  // accepted findings; empty: none
    bool races = false;              // also act while the level moves (README.md, "Races")
    ScenarioOptions scenario;        // how each game runs (the fixture build adds its level)
    int levelCount = 25;             // levels 1..levelCount exist
    // Named endings a level has beyond those of the achievement table (the fixture's).
    std::map<int, std::vector<std::string>> extraTableEndings;
    ExploreTotals* totals = nullptr;  // filled in when given
};

// Exit statuses of an exploration.
constexpr int kExploreClean = 0;     // no finding that is not accepted
constexpr int kExploreFindings = 1;  // some finding is not accepted
constexpr int kExploreBadInput = 2;  // nothing explored

// Reads the explorer's part of the command line: "--explore N|all", "--depth D", "--jobs J",
// "--out DIR", "--accepted FILE", "--races on|off". Answers why it is bad, or none.
std::optional<std::string> readExploreArgument(ExploreOptions& options, const std::string& flag,
                                               const std::string& value);

// Explores the levels, writes every level's results under options.out, prints the findings
// and the summary table to `out`, and answers the exit status. Bad input (a level outside the
// game, a depth of 0 or less, an output folder that cannot be written) is reported before
// anything runs.
int explore(const ExploreOptions& options, std::ostream& out);

}  // namespace game
