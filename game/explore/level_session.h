#pragma once

#include <cstddef>
#include <functional>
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
        Restless,  // unlocked, but still changing after kMaxSettleSeconds: the player's turn
    };
    Kind kind = Kind::Quiet;
    std::string panel;    // "success" / "failure" when Ended
    std::string ending;   // the play's ending as the play controller recorded it, if named
    std::string picture;  // the result panel's picture (data path) when Ended

    bool looping = false;  // at rest beside motion that goes round for ever

    // The player's turn: actions are offered.
    bool playersTurn() const { return kind == Kind::Quiet || kind == Kind::Restless; }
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
    // Endless motion beside an open level is rest once the same moment has come round: at
    // once for what already moved at the level's start (a rabbit that breathes), else only
    // after this many rounds and this much game time in the step (seconds).
    static constexpr int kLoopRounds = 3;
    static constexpr double kLoopSeconds = 6;

    LevelSession(const ScenarioOptions& options, int level);

    // "wait 0.6167": exactly `frames` fixed steps, as the runner counts them.
    static std::string waitLine(int frames);

    // `play N`, then the level settles. The lines played are added to `lines`.
    ScenarioRunner::Outcome start(StepLines& lines, Settled& settled);
    // Plays lines recorded earlier, as they stand.
    ScenarioRunner::Outcome replay(const StepLines& lines);
    // Called at each moment of a step where a player may act while the level moves: right
    // after the action, in the frame where each delayed call, timed routine wake or tween
    // start or end falls, and once halfway between two of them. `frames`: the frames the step
    // has run so far.
    using RacePoint = std::function<void(int frames)>;

    // Does the action and lets the level settle; the popup of a picked item is tapped away as
    // a player would. `changedAtOnce` tells whether the frames of the action itself changed
    // what the player sees (a bubble that comes and goes does). With `race`, it is called at
    // each of the step's moments.
    ScenarioRunner::Outcome act(const PlayerAction& action, StepLines& lines, Settled& settled,
                                bool& changedAtOnce, const RacePoint& race = {});

    // What a player can do now, in drawing order; with `evenLocked` also while the input
    // gate is closed (a tap then reaches the scripts, which may ignore it).
    std::vector<PlayerAction> actions(bool evenLocked = false) const;
    // A digest of everything that decides what can still happen (see README.md).
    std::string digest() const;
    // The level scene's part of it (see sceneDigest).
    std::string sceneDigest() const;
    // What moves at rest (see movingObjects), one name a line.
    std::string moving() const;
    // Error lines logged since the session started or since the last call.
    std::vector<std::string> takeErrors();
    // What a moment of a step shows, things in motion aside: the state's digest, the gate and
    // how much work is pending.
    std::string momentSignature() const;
    // The runner playing the game (the soak drives it beside the offered actions).
    ScenarioRunner& runner() { return runner_; }

private:
    ScenarioRunner::Outcome play(const std::string& line);
    // Runs game time until the level rests.
    Settled settle(StepLines& lines, const RacePoint& race = {});
    bool isQuiet() const;
    // Frames from now to the next frame in which timed work falls due (a delayed call, a
    // routine's timed wake, a tween's start or end), or none.
    std::optional<int> framesToNextMoment() const;
    // What decides the future at a moment, moving objects and the next pending work
    // included: a signature met twice in one step means the level goes round in a loop.
    std::string cycleSignature(int framesToNext) const;
    // Whether a moment met `timesMet` times, `frames` into the step, shows a loop for ever.
    bool isLoopRound(int timesMet, int frames) const;
    engine::GameObject* levelRoot() const;

    ScenarioRunner runner_;
    int level_;
    size_t logSeen_ = 0;
    std::vector<std::string> startMoving_;  // what moves for ever at the level's start
};

}  // namespace game
