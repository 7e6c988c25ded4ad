/*
 * Ends the level when item 103 is dropped on him, whatever NvZhu06 has counted so far.
 */
#include "game/levels/group06/nan_zhu06.h"

namespace game {

void NanZhu06::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(103, &NanZhu06::shibai);
}

void NanZhu06::shibai() {
    endWith({}, {"zhanli2"}, spNO).GameOver();
}

void NanZhu06::bind(engine::Binder<NanZhu06>& b) {
    b.field("spNO", &NanZhu06::spNO);
}

}  // namespace game
