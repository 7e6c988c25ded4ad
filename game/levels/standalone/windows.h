#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The office computer, a scripted object that no chapter places. The player slacks at it
// while the boss watches:
// - the honey trap (item 140) puts honey on the floor;
// - the picture (item 141) on the screen brings the boss: with his glasses on he sees it
//   from afar; without them he walks over, and either sticks in the honey or walks back,
//   and the player is caught;
// - the crab (item 146) pinches the boss: a superman boss shrugs it off, any other boss
//   catches the player.
// The two happy outcomes show the player winning and free the level without ending it.
class Windows : public BaseProp {
    ENGINE_COMPONENT(Windows, BaseProp)
public:
    void PlayAction() override;
    void ShowSeTu();
    void ShowPi();

private:
    void showMi();
    void eyeStep();
    void firstWalkStep();
    void stuckStep();
    void backStep();
    void turnStep();
    void returnStep();
    void lastStep();
    void heroStep();
    void missStep();

    // World-x move of "walker" to where "to" stands when it starts (2 s, default easing).
    ScriptTween walkTo(const char* walker, const char* to);
    bool isShown(const char* name) const;

    bool honeyWasDown = false;  // "Mi" was shown when the picture went up
};

}  // namespace game
