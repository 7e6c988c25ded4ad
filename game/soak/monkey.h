#pragma once

#include <random>
#include <string>

#include "game/explore/level_session.h"

namespace engine {
class GameObject;
}

namespace game {

// A player who knows nothing: each turn it does one thing with real pointer input (press,
// moves, release) or the back key, then lets some game time pass. What it does is drawn from
// its seeded random sequence, so a run repeats exactly:
// - what the level explorer offers a player now (pick, tap, drop, merge: scenario lines
//   played by the scenario runner), while a level takes the player's input;
// - a tap on some shown object that takes a tap there (a button of any screen: level
//   selection, a result panel, the galleries, settings, hints);
// - a tap, or a long press, anywhere on the canvas;
// - a drag of an item of the bar (or from anywhere) to anywhere;
// - the back key;
// - nothing at all for a while.
class Monkey {
public:
    // What one turn did, for the tally.
    enum class Move { LevelAction, TapObject, TapAnywhere, Drag, Back, Wait };

    Monkey(LevelSession& session, std::mt19937& random) : session_(session), random_(random) {}

    Move turn();
    // Taps a button of the shown result panel, as a player moves on; false when none takes a
    // tap.
    bool tapResultButton();

private:
    bool levelAction();
    // Taps a shown object inside `within` (none: anywhere) that takes the tap at its centre.
    bool tapObject(const engine::GameObject* within);
    void tapAnywhere();
    void drag();
    void pause();
    int below(int bound);  // 0 <= n < bound

    LevelSession& session_;
    std::mt19937& random_;
};

}  // namespace game
