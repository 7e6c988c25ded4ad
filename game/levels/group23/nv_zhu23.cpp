/*
 * Item 171 swaps in walking pictures and slides them left; the loss waits for the walk to end.
 */
#include "game/levels/group23/nv_zhu23.h"

namespace game {

void NvZhu23::bind(engine::Binder<NvZhu23>& b) {
    b.field("spNO", &NvZhu23::spNO);
}

void NvZhu23::PlayAction() {
    ConstainIdOnce(171, &NvZhu23::nvlang);
}

void NvZhu23::nvlang() {
    CloseObj({"nvzhu", "meimei"});
    OpenObj({"nvlang", "mmkai2"});
    if (!takeLock()) return;
    moveX("nvlang", -936, 2.4f, Ease::Linear);
    // Equal durations let this callback stand for both moves.
    moveX("mmkai2", -1058, 2.4f, Ease::Linear).then(&NvZhu23::gone);
}

void NvZhu23::gone() {
    unlock();
    endWith(spNO).GameOver();
}

}  // namespace game
