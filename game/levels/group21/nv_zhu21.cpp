/*
 * Keeps the two values that other classes use: `bian`, set by the latest outfit, and `stepCount`,
 * which NanZhu21 and ZhaZhiJi21 raise as well.
 */
#include "game/levels/group21/nv_zhu21.h"

namespace game {

void NvZhu21::bind(engine::Binder<NvZhu21>& b) {
    b.field("spNO", &NvZhu21::spNO);
}

void NvZhu21::PlayAction() {
    ConstainIdOnce(155, &NvZhu21::nvpu);
    ConstainIdOnce(156, &NvZhu21::nvbian);
    ConstainIdOnce(157, &NvZhu21::nvdai);
}

void NvZhu21::nvpu() {
    // Replaces an earlier beret's 1 but leaves its step counted.
    bian = 2;
    CloseObj("nvzhu");
    OpenObj("nvpu");
}

void NvZhu21::nvbian() {
    endWith({"nanzhu", "nvzhu"}, {"nvxi", "nanpa"}, spNO).GameOver();
}

void NvZhu21::nvdai() {
    bian = 1;
    OpenObj("nvmao");
    stepCount = stepCount + 1;
}

}  // namespace game
