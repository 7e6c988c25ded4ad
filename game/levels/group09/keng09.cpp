/*
 * Fills the pit in timed steps under one lock: tian takes it, and D sets the flag before releasing
 * it, so the flag is already set once the level is free.
 */
#include "game/levels/group09/keng09.h"

namespace game {

void Keng09::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(111, &Keng09::tian);
}

void Keng09::tian() {
    if (!takeLock()) return;
    CloseObj("keng");
    after(0.5f, &Keng09::A);
}

void Keng09::A() {
    OpenObj("Steam");
    after(3, &Keng09::C);
}

void Keng09::C() {
    CloseObj("Steam");
    OpenObj("nanzhu");
    moveY("nanzhu", -97.5f, 2.3f, Ease::Linear).then(&Keng09::D);
}

void Keng09::D() {
    isOpen = true;
    unlock();
}

}  // namespace game
