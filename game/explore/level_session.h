#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/explore/player_action.h"
#include "game/scenario/scenario_runner.h"

namespace engine {
class GameObject;
}

namespace game {

// How a level came to rest after an action.
struct Settled {
    enum class Kind {
        Quiet,     // unlocked, nothing pending: the player's turn
        Locked,    // locked with nothing pending that could unlock it: stuck
        Ended,     // a result panel shows
        TimedOut,  // still busy and locked after kMaxSettleSeconds
    };
    Kind kind = Kind::Quiet;
    std::string panel;    // "success" / "failure" when Ended
    std::string ending;   // the first named ending recorded on the way, if any
    std::string picture;  // the result panel's picture (data path) when Ended
};

// One fresh game playing one level for the explorer, driven only through scenario lines, so
// that every path it takes is a scenario that plays the same way. Game time runs in fixed
// 1/60 s steps with seeded random numbers: the same lines always give the same game.
class LevelSession {
public:
    // At most this much game time for a level to come to rest after an action (seconds);
    // an unlocked level still busy then (an animation that loops) is the player's turn.
    static constexpr double kMaxSettleSeconds = 30;
    // An unlocked level whose state holds still this long, with only repeating work left
    // (routines and tweens, no delayed call), is at rest too (seconds; checked every
    // kSteadyCheckFrames frames).
    static constexpr double kSteadySeconds = 2;
    static constexpr int kSteadyCheckFrames = 10;

    LevelSession(const ScenarioOptions& options, int level);

    // `play N`, then the level settles. The lines played are added to `lines`.
    ScenarioRunner::Outcome start(StepLines& lines, Settled& settled);
    // Plays lines recorded earlier, as they stand.
    ScenarioRunner::Outcome replay(const StepLines& lines);
    // Does the action and lets the level settle; the popup of a picked item is tapped away as
    // a player would. `changedAtOnce` tells whether the frames of the action itself changed
    // what the player sees (a bubble that comes and goes does).
    ScenarioRunner::Outcome act(const PlayerAction& action, StepLines& lines, Settled& settled,
                                bool& changedAtOnce);

    // What a player can do now, in drawing order.
    std::vector<PlayerAction> actions() const;
    // A digest of everything that decides what can still happen (see README.md).
    std::string digest() const;
    // Error lines logged since the session started or since the last call.
    std::vector<std::string> takeErrors();
    // The runner playing the game (the soak drives it beside the offered actions).
    ScenarioRunner& runner() { return runner_; }

private:
    ScenarioRunner::Outcome play(const std::string& line);
    // Runs game time until the level rests; the first ending key not among `keysBefore` is
    // the ending reached.
    Settled settle(StepLines& lines, const std::vector<std::string>& keysBefore);
    bool isQuiet() const;
    engine::GameObject* levelRoot() const;

    ScenarioRunner runner_;
    int level_;
    size_t logSeen_ = 0;
};

}  // namespace game
