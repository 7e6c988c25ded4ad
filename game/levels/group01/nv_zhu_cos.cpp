/*
 * Ties item 154 to a failure that swaps "nvzhu" for "nvzhucos" and names no ending.
 */
#include "game/levels/group01/nv_zhu_cos.h"

namespace game {

void NvZhuCos::PlayAction() {
    ConstainIdOnce(154, &NvZhuCos::nvzhuCos);
}

void NvZhuCos::nvzhuCos() {
    endWith({"nvzhu"}, {"nvzhucos"}, spNO).GameOver();
}

void NvZhuCos::bind(engine::Binder<NvZhuCos>& b) {
    b.field("spNO", &NvZhuCos::spNO);
}

}  // namespace game
