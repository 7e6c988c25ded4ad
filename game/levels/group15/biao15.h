#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// The classroom clock of scene group 15. The first tap hops it and turns the hands on by one
// hour: the study hour is over (`isOpen`), and the male lead may invite her out. The clock
// stays tappable: the next tap hops it again and he gives up waiting and leaves alone.
class Biao15 : public SharedFlagProp<Biao15> {
    ENGINE_COMPONENT(Biao15, SharedFlagProp<Biao15>)
public:
    bool isOpen = false;  // the hands have turned on by one hour
    bool isBtn = true;    // the next tap turns the hands (else it ends the level)
    Sprite spNO;          // he leaves alone

    // Tap on the clock.
    void onClick();
    void pd();
    void fang();

    static void bind(engine::Binder<Biao15>& b);
};

}  // namespace game
