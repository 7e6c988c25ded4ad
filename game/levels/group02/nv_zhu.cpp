/*
 * Pairs each item with an outcome: 176 swaps her picture and raises a flag that outlives the drop,
 * while 175 ends the level at once.
 */
#include "game/levels/group02/nv_zhu.h"

namespace game {

void NvZhu::PlayAction() {
    ConstainIdOnce(176, &NvZhu::Yun);
    ConstainIdOnce(175, &NvZhu::ShuZhi);
}

void NvZhu::Yun() {
    isOpen = true;
    CloseObj("nvzhu");
    OpenObj("nvzhukaixin");
}

void NvZhu::ShuZhi() {
    endWith({"nvzhu"}, {"nvzhushuzhi"}, spNO).GameOver();
}

void NvZhu::bind(engine::Binder<NvZhu>& b) {
    b.field("spNO", &NvZhu::spNO);
}

}  // namespace game
