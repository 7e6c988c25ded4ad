#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/explore/explorer.h"
#include "game/explore/level_session.h"
#include "game/explore/player_action.h"
#include "game/explore/worker_pool.h"

namespace game {

// The work a worker process does for the explorer, one job at a time:
//   {"levels"}                           which levels have a scene of their own, and the
//                                        achievement table's named endings
//   {"expand", level, path, actions...}  the state `path` reaches, and each action tried
//                                        from it (no actions: the level's start); an action
//                                        marked kRaceIt is raced: what other actions do while
//                                        its step runs
//   {"check", file}                      a written scenario played as the tests play it
// A worker keeps the game of the level it explores between jobs; endJobs ends it (its
// scratch folder goes with it).
Message runJob(const ExploreOptions& options, const Message& job);
void endJobs();

// One step's answer, as the explorer reads it. A step that could not be tried has no state:
// the game crashed on it, or the action could not be tried (no fork, no pipe).
struct Step {
    std::optional<std::string> crashed;  // how the game ended: "killed by signal 11 (...)"
    std::optional<std::string> failed;   // why it was not tried: "fork: Cannot allocate memory"
    std::optional<std::string> refused;  // why the runner refused it (its target moved away)
    std::string via;                     // a race: both actions and the time between them
    std::vector<Step> races;             // the races tried during this step
    std::string digest;
    std::string sceneDigest;          // the level scene alone (races are tried once per scene)
    std::vector<std::string> moving;  // what moves for ever at rest
    Settled settled;
    bool changedAtOnce = false;
    StepLines lines;  // the step's scenario lines, waits included
    std::vector<std::string> errors;
    std::vector<PlayerAction> actions;  // what can be done in the state reached
};
Step readStep(const std::string& text);

// An action's answer with its races: the step, then kRaceSeparator and "via" kRaceMark step
// for each race.
constexpr char kRaceSeparator = '\x1e';
// How an action of an "expand" job is marked: raced, or just tried.
constexpr char kRaceIt = 'R';
constexpr char kJustTry = '-';
constexpr char kRaceMark = '\x1d';

// Several texts in one, and back.
std::string pack(const Message& fields);
Message unpack(const std::string& text);

// Scenario lines as one text, a line each, and back.
std::string joinLines(const StepLines& lines);
StepLines splitLines(const std::string& text);

}  // namespace game
