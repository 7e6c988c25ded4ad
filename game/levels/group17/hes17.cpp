/*
 * Both items follow one pattern: open the lobster, take the lock, move it, and let the tween's end
 * release the lock and finish the level.
 */
#include "game/levels/group17/hes17.h"

#include "engine/ui/image.h"

namespace game {

void Hes17::bind(engine::Binder<Hes17>& b) {
    b.field("spYES", &Hes17::spYES).field("spNO", &Hes17::spNO);
}

void Hes17::PlayAction() {
    ConstainIdOnce(140, &Hes17::quhui);
    ConstainIdOnce(141, &Hes17::pang);
}

void Hes17::quhui() {
    CloseObj("shoutao");
    OpenObj("lxna");
    if (!takeLock()) return;
    move("lxna", {-170, -357, 0}, 1.4f, Ease::Linear).then(&Hes17::YES);
}

void Hes17::YES() {
    endWith({"nanzhu", "nvzhu"}, {"nanxiao", "nvxiao"}, spYES).GameCompelete("大龙虾带回手套");
    unlock();
}

void Hes17::pang() {
    OpenObj("pang");
    if (!takeLock()) return;
    // Without an Image the lobster sinks untinted; the null check keeps the move going, and with
    // it the unlock and the ending that follow.
    if (auto* image = SceneTarget("pang").get().getComponent<engine::Image>())
        image->color = kSinkingTint;
    moveY("pang", -1158, 2, Ease::Linear).then(&Hes17::bai);
}

void Hes17::bai() {
    unlock();
    endWith(spNO).GameOver("胖龙虾沉底");
}

}  // namespace game
