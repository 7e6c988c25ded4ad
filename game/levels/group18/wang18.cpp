/*
 * Loops between kao and kao2, each starting the other when its 0.4 s move ends, until the shared
 * counter stops the shuffle and bai shows the failure.
 */
#include "game/levels/group18/wang18.h"

namespace game {

void Wang18::bind(engine::Binder<Wang18>& b) {
    b.field("spNO", &Wang18::spNO);
}

void Wang18::PlayAction() {
    ConstainIdOnce(146, &Wang18::kao);
}

void Wang18::kao() {
    // Only the first pass opens the crab and takes the lock; kao2 calls back with the count at 2,
    // when both are done.
    if (shuffleCount == 0) {
        OpenObj("p3");
        p3 = GetObj("p3");
        if (!takeLock()) return;
    }
    shuffleCount = shuffleCount + 1;
    moveX(p3, -22, 0.4f, Ease::Linear).then(&Wang18::kao2);
}

void Wang18::kao2() {
    shuffleCount = shuffleCount + 1;
    if (shuffleCount >= 4) {
        after(1.3f, &Wang18::bai);
        return;
    }
    moveX(p3, 11, 0.4f, Ease::Linear).then(&Wang18::kao);
}

void Wang18::bai() {
    CloseObj("p3");
    OpenObj("kaop");
    unlock();
    endWith({"baobiao", "nanzhu", "nvzhu"}, {"sk"}, spNO).GameOver("三人烧烤");
}

}  // namespace game
