/*
 * Plays the exit as a chain of callbacks, under one lock taken in `Likai` and released in
 * `onTweenerComple`.
 */
#include "game/levels/group01/nver_cos.h"

namespace game {

void NverCos::PlayAction() {
    ConstainIdOnce(154, &NverCos::Likai);
}

void NverCos::Likai() {
    if (!takeLock()) return;
    CloseObj("nver");
    OpenObj("nvercos");
    after(2, &NverCos::StarTweener);
}

void NverCos::StarTweener() {
    CloseObj({"nvercos", "naner"});
    OpenObj("likai");
    moveX("likai", 900, 2, Ease::Linear).then(&NverCos::onTweenerComple);
}

void NverCos::onTweenerComple() {
    CloseObj("likai");
    // Set before the unlock, so an action that needs the lock finds the flag already true.
    isOpen = true;
    unlock();
}

}  // namespace game
