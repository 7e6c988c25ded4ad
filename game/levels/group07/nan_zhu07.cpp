/*
 * Handles two drops on him: item 106 starts a delayed walk, item 105 a fall whose outcome depends
 * on NvEr07::isOpen. Both end in GameOver, including the step named YES.
 */
#include "game/levels/group07/nan_zhu07.h"

#include "game/levels/group07/nv_er07.h"

namespace game {

void NanZhu07::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(106, &NanZhu07::gouwu);
    ConstainIdOnce(105, &NanZhu07::shuai);
}

void NanZhu07::gouwu() {
    OpenObj("xiangfa1");
    after(1, &NanZhu07::zou);
}

// The ending comes at once; the walk plays out under it and its end unlocks.
void NanZhu07::zou() {
    CloseObj("xiangfa1");
    // If the lock is already held, neither the walk nor the ending happens. Otherwise A frees it 2
    // s later, 3 s after the drop.
    if (!takeLock()) return;
    moveX("nanzhu", -860, 2, Ease::Linear).then(&NanZhu07::A);
    endWith(spNO).GameOver();
}

void NanZhu07::A() {
    unlock();
    CloseObj("nvzhu");
    OpenObj("nvzhuku");
}

void NanZhu07::shuai() {
    CloseObj("nanzhu");
    OpenObj({"nanzhushuai", "texiao2", "shitou2"});
    // Read once, at the fall: sending the second female lead shopping during the 2 s before YES
    // changes nothing.
    if (NvEr07::instance->isOpen) {
        after(2, &NanZhu07::YES);
    } else {
        endWith(spNO3).GameOver("橘子头摔倒");
    }
}

void NanZhu07::YES() {
    endWith({"nanzhushuai", "texiao2", "nvzhu"}, {"funan"}, spNO2).GameOver();
}

void NanZhu07::bind(engine::Binder<NanZhu07>& b) {
    b.field("spNO", &NanZhu07::spNO)
        .field("spNO2", &NanZhu07::spNO2)
        .field("spNO3", &NanZhu07::spNO3);
}

}  // namespace game
