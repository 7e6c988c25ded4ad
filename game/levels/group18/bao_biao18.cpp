/*
 * Runs two separate chains for two items. One swaps pictures on timers until the failure; the
 * other hops the crab over, removes the bodyguard and finally sets the flag that NanZhu18 tests.
 */
#include "game/levels/group18/bao_biao18.h"

namespace game {

void BaoBiao18::bind(engine::Binder<BaoBiao18>& b) {
    b.field("spNO", &BaoBiao18::spNO);
}

void BaoBiao18::PlayAction() {
    ConstainIdOnce(145, &BaoBiao18::cz);
    ConstainIdOnce(146, &BaoBiao18::papa);
}

// No lock: the 4.6 s of the fight run with the level open.
void BaoBiao18::cz() {
    CloseObj("nanzhu");
    OpenObj("nanzou");
    // Both moves last 1.6 s, but only this one carries the callback, so kan runs once.
    moveX("nanzou", -311, 1.6f, Ease::Linear).then(&BaoBiao18::kan);
    CloseObj("baobiao");
    OpenObj("baoda");
    moveX("baoda", -45, 1.6f, Ease::Linear);
}

void BaoBiao18::kan() {
    CloseObj("nanzou");
    OpenObj("nanwu");
    after(1, &BaoBiao18::da1);
}

void BaoBiao18::da1() {
    OpenObj("yan1");
    after(1, &BaoBiao18::da2);
}

void BaoBiao18::da2() {
    CloseObj("yan1");
    OpenObj("yan2");
    after(1, &BaoBiao18::bai);
}

void BaoBiao18::bai() {
    endWith({"yan2", "nvzhu"}, {"nvdao"}, spNO).GameOver();
}

void BaoBiao18::papa() {
    OpenObj("p2");
    if (!takeLock()) return;
    jump("p2", {-303, -455, 0}, 30, 2, 2, Ease::Linear).then(&BaoBiao18::zou);
}

void BaoBiao18::zou() {
    CloseObj({"p2", "baobiao"});
    OpenObj("jia");
    after(1.5f, &BaoBiao18::zou2);
}

void BaoBiao18::zou2() {
    CloseObj("jia");
    unlock();
    // Set only after the 2 s of hops and the 1.5 s wait; tickets dropped on the male lead before
    // then still take the losing branch.
    isOpen = true;
}

}  // namespace game
