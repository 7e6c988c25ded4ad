/*
 * Plays a chain of tweens in which each step starts the next from its completion callback, holding
 * the level lock from luo until bai releases it just before the failure.
 */
#include "game/levels/group17/shou_tao17.h"

namespace game {

void ShouTao17::bind(engine::Binder<ShouTao17>& b) {
    b.field("spNO", &ShouTao17::spNO);
}

void ShouTao17::PlayAction() {
    ConstainIdOnce(143, &ShouTao17::luo);
}

void ShouTao17::luo() {
    if (!takeLock()) return;
    OpenObj("guai2");
    luo1();
}

void ShouTao17::luo1() {
    swingCount = swingCount + 1;
    move("guai2", {-232, -428, 0}, 1, Ease::Linear).then(&ShouTao17::luo2);
}

void ShouTao17::luo2() {
    swingCount = swingCount + 1;
    // luo1 and luo2 both add one: luo1 makes it 1, luo2 2 and swings back, luo1 3, luo2 4 and goes
    // on to luo3.
    if (swingCount >= 4)
        luo3();
    else
        move("guai2", {-198.5f, -386, 0}, 1, Ease::Linear).then(&ShouTao17::luo1);
}

void ShouTao17::luo3() {
    moveY("shoutao", -1158, 2, Ease::Linear).then(&ShouTao17::bai);
}

void ShouTao17::bai() {
    unlock();
    endWith(spNO).GameOver();
}

}  // namespace game
