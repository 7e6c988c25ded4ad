#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/explore/level_session.h"
#include "game/explore/player_action.h"

namespace game {

// One state of a level met by the explorer, reached first by `via` from `parent`.
struct ExploredState {
    std::string digest;
    std::string sceneDigest;  // the level scene alone
    int parent = -1;          // -1: the level's start
    std::string via;          // the action's scenario line
    int depth = 0;            // actions from the start
    Settled settled;
    StepLines lines;  // the lines of the step that reached it, waits included
    std::vector<PlayerAction> actions;
    std::vector<std::string> moving;  // what moves for ever here
    bool raced = false;               // its path holds a race (no further races are tried from it)
    // Partial-order reduction: actions that need not be tried here, as their outcome is
    // met along another order (a pick commutes with what does not use its item), each with
    // the state it gave where it was tried; and the actions tried here so far.
    std::map<std::string, int> asleep;
    std::set<std::string> tried;
    bool visited = false;  // its first arrival has set `asleep`
    bool checked = false;  // its findings as a state (stuck, moving) are noted
};

// An action that changed the state.
struct Transition {
    int from = 0;
    int to = 0;
    std::string action;
};

// An ending reached, with its shortest path.
struct ReachedEnding {
    std::string key;  // panel, name and picture: what tells two endings apart
    std::string panel;
    std::string name;  // empty for an ending without a name
    std::string picture;
    int state = 0;
    int length = 0;    // actions
    StepLines lines;   // the whole scenario, from `play N`
    std::string path;  // "after pick 152, drop 152 on nanzhu"
};

// Something a designer should look at. `key` is what the accepted list names.
struct Finding {
    std::string key;
    std::string detail;
    int state = -1;  // the state that shows it, when a scenario can play it (stuck, softlock)
};

struct LevelGraph {
    int level = 0;
    std::vector<ExploredState> states;
    std::vector<Transition> transitions;
    std::vector<ReachedEnding> endings;
    std::vector<std::string> expectedEndings;  // the chapter's named endings in the table
    std::vector<Finding> findings;
    int actionsTried = 0;
    int racesTried = 0;  // actions tried while the level moved
    int statesAtDepthLimit = 0;
    double seconds = 0;
};

// Writes a scenario per ending and per finding a state shows (finding_K.scenario: stuck,
// softlock, moving for ever), and the state graph (DOT, and SVG when Graphviz's `dot` is
// installed) under out/level_NN/; answers the scenario files written.
std::vector<std::string> writeLevelResults(const LevelGraph& graph,
                                           const std::filesystem::path& out);
// Writes out/level_NN/findings.txt.
void writeFindings(const LevelGraph& graph, const std::filesystem::path& out);
// The Markdown summary of all levels explored.
std::string summaryTable(const std::vector<LevelGraph>& graphs);

}  // namespace game
