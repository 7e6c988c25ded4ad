/*
 * Swaps the flames for the love-mode picture on item 164, then lets NanEr22's counter decide
 * whether the level is lost.
 */
#include "game/levels/group22/dian_ge_ji22.h"

#include "game/levels/group22/nan_er22.h"

namespace game {

void DianGeJi22::bind(engine::Binder<DianGeJi22>& b) {
    b.field("spNO", &DianGeJi22::spNO);
}

void DianGeJi22::PlayAction() {
    ConstainIdOnce(164, &DianGeJi22::fendan);
}

void DianGeJi22::fendan() {
    CloseObj("huo");
    OpenObj("fen");
    if (NanEr22::instance->isOpen != 1) {
        endWith(spNO).GameOver();
        return;
    }
    // From 2, the next love-mode song raises the counter to 3 and the one after wins.
    NanEr22::instance->isOpen = 2;
    isfen = true;
}

}  // namespace game
