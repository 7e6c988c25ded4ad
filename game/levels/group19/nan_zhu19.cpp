/*
 * Handles two thrown items with twin chains: show the object, take the lock, fly it for 1 s, then
 * unlock, show the hit and fail.
 */
#include "game/levels/group19/nan_zhu19.h"

namespace game {

void NanZhu19::bind(engine::Binder<NanZhu19>& b) {
    b.field("spNO", &NanZhu19::spNO).field("spNO2", &NanZhu19::spNO2);
}

void NanZhu19::PlayAction() {
    ConstainIdOnce(147, &NanZhu19::baij);
    ConstainIdOnce(148, &NanZhu19::baiy);
}

void NanZhu19::baij() {
    OpenObj("j2");
    if (!takeLock()) return;
    move("j2", {-124.7f, -11.5f, 0}, 1, Ease::Linear).then(&NanZhu19::baij2);
}

void NanZhu19::baij2() {
    unlock();
    CloseObj("j2");
    OpenObj("texiao");
    // Opens the same pictures as bai; the sprite and the title given there are what tell the two
    // endings apart.
    endWith({"nanzhu"}, {"wenhao", "nanzhuzw"}, spNO2).GameOver();
}

void NanZhu19::baiy() {
    OpenObj("y2");
    if (!takeLock()) return;
    move("y2", {-124.7f, -11.5f, 0}, 1, Ease::Linear).then(&NanZhu19::bai);
}

void NanZhu19::bai() {
    unlock();
    CloseObj("y2");
    OpenObj("texiao");
    endWith({"nanzhu"}, {"wenhao", "nanzhuzw"}, spNO).GameOver("樱桃砸橘子头");
}

}  // namespace game
