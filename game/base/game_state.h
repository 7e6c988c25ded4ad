#pragma once

#include <optional>
#include <string>

#include "game/base/registered.h"

namespace game {

// What the game-wide manager (GameManager, game/core/) keeps for the whole run and the
// subsystems under it read: the music and effect switches, the hint texts of the current
// language, the merge rules, and the fresh start after a language change. The manager
// registers it: GameState::current() is the manager's Instance, so sound, the item bar, the
// hints and the language switch reach it without the manager and everything it includes.
class GameState : public Registered<GameState> {
public:
    int bgm = 1;     // music on (1) or off (0), as stored in "Bgm"
    int effect = 1;  // effects on (1) or off (0), as stored in "Effect"

    // The hint and walkthrough of `level` in the current language; none for a level without
    // an entry.
    virtual std::optional<std::string> GetTip(int level) const = 0;
    virtual std::optional<std::string> GetGong(int level) const = 0;
    // The item the merge rules make of the items `id1` and `id2`, in either order; 0 for a
    // pair they do not list.
    virtual int MergeResult(int id1, int id2) const = 0;
    // After a language change: the game-wide manager, the achievement and item records and
    // the language texts start over from the store.
    virtual void Reset() = 0;

protected:
    ~GameState() = default;
};

}  // namespace game
