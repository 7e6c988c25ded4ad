/*
 * Chooses between winning and losing by the bodyguard's flag at the moment the tickets are
 * dropped. Both losing routes share lazou, and the win runs as a locked 4 s ride.
 */
#include "game/levels/group18/nan_zhu18.h"

#include "game/levels/group18/bao_biao18.h"

namespace game {

void NanZhu18::bind(engine::Binder<NanZhu18>& b) {
    b.field("spYES", &NanZhu18::spYES).field("spNO", &NanZhu18::spNO);
}

void NanZhu18::PlayAction() {
    ConstainIdOnce(144, &NanZhu18::shangchaun);
    ConstainIdOnce(146, &NanZhu18::lazou);
}

void NanZhu18::shangchaun() {
    // Tested before any picture changes, so lazou starts from the same scene as when the crab
    // calls it.
    if (!BaoBiao18::instance->isOpen) {
        lazou();
        return;
    }
    CloseObj({"nanzhu", "nvzhu"});
    OpenObj("zuochuan");
    if (!takeLock()) return;
    moveX("zuochuan", 1008, 4, Ease::Linear).then(&NanZhu18::wan);
}

void NanZhu18::wan() {
    unlock();
    endWith(spYES).GameCompelete("二人小黄鸭船");
}

// No lock: he is dragged off whatever else runs.
void NanZhu18::lazou() {
    CloseObj({"nanzhu", "baobiao"});
    OpenObj({"nanzou", "baobiaozou"});
    moveX("nanzou", -827, 2.3f, Ease::Linear);
    // The callback hangs on the shorter move: the failure starts at 2 s, 0.3 s before "nanzou"
    // would arrive.
    moveX("baobiaozou", -911, 2, Ease::Linear).then(&NanZhu18::bai);
}

void NanZhu18::bai() {
    endWith({"nvzhu"}, {"nvku"}, spNO).GameOver();
}

}  // namespace game
