#pragma once

#include <filesystem>
#include <ostream>

#include "game/scenario/scenario_runner.h"

namespace game {

// Exit statuses of a scenario run.
constexpr int kScenarioPassed = 0;
constexpr int kScenarioFailed = 1;
constexpr int kScenarioUnreadable = 2;  // the file cannot be read or holds a bad line

// Reads, checks and plays the scenario file `file` (tests/scenarios/README.md), writing each
// bad line or failed command to `out` as "<file>:<line>: ..." and a last line with the
// outcome; after a failure also the last lines of the game's log. Answers the exit status.
int runScenarioFile(const std::filesystem::path& file, const ScenarioOptions& options,
                    std::ostream& out);

}  // namespace game
