/*
 * Ends the level in failure as soon as item 142 arrives, with no animation or lock before it.
 */
#include "game/levels/group17/nv_zhu17.h"

namespace game {

void NvZhu17::bind(engine::Binder<NvZhu17>& b) {
    b.field("spNO", &NvZhu17::spNO);
}

void NvZhu17::PlayAction() {
    ConstainIdOnce(142, &NvZhu17::ku);
}

void NvZhu17::ku() {
    endWith({"nvzhu"}, {"nvku"}, spNO).GameOver();
}

}  // namespace game
