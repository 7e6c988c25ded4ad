/*
 * Decides the level from the item dropped on her and from XiaYu::isOpen at that moment. Of the
 * four combinations, only the umbrella in the rain wins.
 */
#include "game/levels/group05/nv_zhu05.h"

#include "game/levels/group05/xia_yu.h"

namespace game {

void NvZhu05::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(101, &NvZhu05::shouhua);
    ConstainIdOnce(102, &NvZhu05::san);
}

void NvZhu05::shouhua() {
    endWith({"nvzhu"}, {"nvzhuku"}, XiaYu::instance->isOpen ? spNO2 : spNO3).GameOver();
}

void NvZhu05::san() {
    // Both branches replace her standing picture, so it is closed once up front and neither
    // endWith lists "nvzhu".
    const bool raining = XiaYu::instance->isOpen;
    CloseObj("nvzhu");
    if (raining) {
        endWith({"nanzhu", "nver", "naner"}, {"kaisan", "nvzhunasan", "nanzhuzhan"}, spYES)
            .GameCompelete("雨中浪漫");
    } else {
        endWith({}, {"nvzhuku"}, spNO).GameOver();
    }
}

void NvZhu05::bind(engine::Binder<NvZhu05>& b) {
    b.field("spYES", &NvZhu05::spYES)
        .field("spNO", &NvZhu05::spNO)
        .field("spNO2", &NvZhu05::spNO2)
        .field("spNO3", &NvZhu05::spNO3);
}

}  // namespace game
