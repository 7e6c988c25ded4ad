/*
 * Sends her away or trips her, and keeps the flag that decides how the leads' falls end.
 */
#include "game/levels/group07/nv_er07.h"

namespace game {

void NvEr07::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(106, &NvEr07::gouwu);
    ConstainIdOnce(105, &NvEr07::shuai);
}

void NvEr07::gouwu() {
    // Raised before the 1.3 s pause, so a stone dropped on a lead 1 s after the bags already
    // counts her as gone.
    isOpen = true;
    OpenObj("xiangfa");
    after(1.3f, &NvEr07::zou);
}

void NvEr07::zou() {
    CloseObj("xiangfa");
    if (!takeLock()) return;
    moveX("nver", -860, 2, Ease::Linear).then(&NvEr07::A);
}

void NvEr07::A() {
    // Releases the lock zou took, 1.3 + 2 = 3.3 s after the bags were dropped.
    unlock();
}

void NvEr07::shuai() {
    CloseObj("nver");
    OpenObj({"nvershuai", "texiao1", "shitou1"});
    after(2, &NvEr07::sq);
}

void NvEr07::sq() {
    endWith({"nvershuai", "texiao1"}, {"sq"}, spNO).GameOver();
}

void NvEr07::bind(engine::Binder<NvEr07>& b) {
    b.field("spNO", &NvEr07::spNO);
}

}  // namespace game
