/*
 * Item 162 swaps the pictures, a delay starts the walk, and the walk's end raises the counter that
 * the group's other scripts read.
 */
#include "game/levels/group22/nan_er22.h"

namespace game {

void NanEr22::bind(engine::Binder<NanEr22>& b) {
    b.field("isOpen", &NanEr22::isOpen);
}

void NanEr22::PlayAction() {
    ConstainIdOnce(162, &NanEr22::baomao);
}

void NanEr22::baomao() {
    CloseObj("naner");
    OpenObj({"huatong2", "nanermao"});
    after(1.5f, &NanEr22::zou);
}

void NanEr22::zou() {
    if (!takeLock()) return;
    moveX("nanermao", -897, 2, Ease::Linear).then(&NanEr22::baibai);
}

void NanEr22::baibai() {
    // Raised only here, after the walk, so anything checked earlier still sees the old count.
    isOpen = isOpen + 1;
    unlock();
}

}  // namespace game
