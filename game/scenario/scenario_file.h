#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>

#include "game/scenario/scenario_runner.h"

namespace game {

// Exit statuses of a scenario run.
constexpr int kScenarioPassed = 0;
constexpr int kScenarioFailed = 1;
constexpr int kScenarioUnreadable = 2;  // the file cannot be read or holds a bad line

// The longest scenario file read, in bytes: 1 MiB. The longest of tests/scenarios/ is under 2 KB
// and an explored ending's way shorter still; a megabyte is some 50,000 commands, still
// read and checked at once, while a runaway file (a log, a disk image) is refused unread.
constexpr size_t kLongestScenarioFile = size_t(1) << 20;

// Reads, checks and plays the scenario file `file` (tests/scenarios/README.md), writing each
// bad line or failed command to `out` as "<file>:<line>: ..." and a last line with the
// outcome; after a failure also the last lines of the game's log. Every line is written as the
// log writes its lines (control characters as \xNN). A file that is not a regular text file
// of at most kLongestScenarioFile bytes is refused unplayed. Answers the exit status.
int runScenarioFile(const std::filesystem::path& file, const ScenarioOptions& options,
                    std::ostream& out);

}  // namespace game
