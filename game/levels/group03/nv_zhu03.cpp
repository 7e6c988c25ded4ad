/*
 * Ends the level as soon as the camera is dropped on her, without looking at OpenChuang's
 * preparations.
 */
#include "game/levels/group03/nv_zhu03.h"

namespace game {

void NvZhu03::PlayAction() {
    ConstainIdOnce(173, &NvZhu03::xiangji);
}

void NvZhu03::xiangji() {
    endWith({"nvzhu"}, {"nvzhuku"}, spNO).GameOver("舔狗");
}

void NvZhu03::bind(engine::Binder<NvZhu03>& b) {
    b.field("spNO", &NvZhu03::spNO);
}

}  // namespace game
