/*
 * Plays one tween for each lobster and ends the level when it finishes: quhui leads to YES and the
 * win, pang to bai and the failure. The lock spans the tween, 1.4 s for the swim and 2 s for the
 * sinking.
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
    if (isLocked()) return;
    lock();
    move("lxna", {-170, -357, 0}, 1.4f, Ease::Linear).then(&Hes17::YES);
}

void Hes17::YES() {
    CloseObj({"nanzhu", "nvzhu"});
    OpenObj({"nanxiao", "nvxiao"});
    setPicture("success", spYES);
    GameCompelete("大龙虾带回手套");
    unlock();
}

void Hes17::pang() {
    OpenObj("pang");
    if (isLocked()) return;
    lock();
    // An object without an Image component skips the tint but still sinks, so the ending is
    // reached either way.
    if (auto* image = SceneTarget("pang").get().getComponent<engine::Image>())
        image->color = kSinkingTint;
    moveY("pang", -1158, 2, Ease::Linear).then(&Hes17::bai);
}

void Hes17::bai() {
    unlock();
    setPicture("failed2", spNO);
    GameOver("胖龙虾沉底");
}

}  // namespace game
