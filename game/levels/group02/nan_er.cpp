/*
 * Plays the snake hunt as a chain of tween callbacks: `She` and `she2` call each other, sharing
 * `swingCount` and `rect`, until the snake is caught, then `likai` leads to one of two endings.
 */
#include "game/levels/group02/nan_er.h"

#include "game/levels/group02/nv_zhu.h"

namespace game {

void NanEr::PlayAction() {
    ConstainIdOnce(175, &NanEr::She);
    ConstainIdOnce(176, &NanEr::haixiu);
}

void NanEr::She() {
    // Only the first entry sets the scene and takes the lock; when `she2` comes back here the lock
    // is still held.
    if (swingCount == 0) {
        CloseObj("naner");
        OpenObj({"nanerc", "chas"});
        rect = GetObj("chas");
        if (!takeLock()) return;
    }
    swingCount = swingCount + 1;
    rotate(rect, {0, 0, -14}, 0.7f, Ease::Linear).then(&NanEr::she2);
}

void NanEr::she2() {
    swingCount = swingCount + 1;
    // The count goes 1 in She, 2 in she2, 3 in She, 4 here, after three tweens or 2.1 s.
    if (swingCount >= kSnakeCaught) {
        CloseObj({"she", "nanerc", "chas"});
        OpenObj("nanershe");
        after(1, &NanEr::likai);
    } else {
        rotate(rect, {0, 0, 0}, 0.7f, Ease::Linear).then(&NanEr::She);
    }
}

void NanEr::likai() {
    moveX("nanershe", 1000, 1.3f, Ease::Linear).then(&NanEr::onTweenerComple);
}

void NanEr::onTweenerComple() {
    if (NvZhu::instance->isOpen) {
        // Both endings unlock just before endWith; the failing one holds the lock through the male
        // lead's 2 s walk, until `overA`.
        unlock();
        endWith({"nanzhu"}, {"nanzhuw"}, spYES).GameCompelete("送草莓");
    } else {
        CloseObj("nanzhu");
        OpenObj("nanzhuw");
        moveX("nanzhuw", 1000, 2, Ease::Linear).then(&NanEr::overA);
    }
}

void NanEr::overA() {
    unlock();
    endWith({"nvzhu"}, {"nvzhuku"}, spNO).GameOver("只要草莓");
}

void NanEr::haixiu() {
    endWith({"naner"}, {"nanerw"}, spNO2).GameOver();
}

void NanEr::bind(engine::Binder<NanEr>& b) {
    b.field("spYES", &NanEr::spYES).field("spNO", &NanEr::spNO).field("spNO2", &NanEr::spNO2);
}

}  // namespace game
