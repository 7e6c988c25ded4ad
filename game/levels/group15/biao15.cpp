/*
 * Each tap takes the lock and hops the clock, and isBtn then decides in pd between turning the
 * hands and ending the level.
 */
#include "game/levels/group15/biao15.h"

namespace game {

void Biao15::bind(engine::Binder<Biao15>& b) {
    b.field("spNO", &Biao15::spNO).method("onClick", &Biao15::onClick);
}

void Biao15::onClick() {
    if (!takeLock()) return;
    jump("biao", {0, 0, 0}, 40, 1, 0.3f, Ease::Linear).then(&Biao15::pd);
}

void Biao15::pd() {
    if (isBtn) {
        isBtn = false;
        rotateWorld("fen", {0, 0, -360}, 2.6f, Ease::Linear, RotateMode::FullAngle);
        // 360 / 12 = 30, so the two turns make one hour. They last equally long, and only this one
        // calls fang.
        rotateWorld("shi", {0, 0, -30}, 2.6f, Ease::Linear, RotateMode::FullAngle)
            .then(&Biao15::fang);
    } else {
        endWith({"nanzhu"}, {"nanzhuzou"}, spNO).GameOver("独自离开");
    }
}

void Biao15::fang() {
    unlock();
    isOpen = true;
}

}  // namespace game
