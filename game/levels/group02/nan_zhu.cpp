/*
 * Ties items 175 and 176 to two failures without a named ending, each replacing "nanzhu" with its
 * own picture and using its own sprite.
 */
#include "game/levels/group02/nan_zhu.h"

namespace game {

void NanZhu::PlayAction() {
    ConstainIdOnce(175, &NanZhu::shuzhi);
    ConstainIdOnce(176, &NanZhu::nanzhuyun);
}

void NanZhu::shuzhi() {
    endWith({"nanzhu"}, {"nanzhushuzhi"}, spNO2).GameOver();
}

void NanZhu::nanzhuyun() {
    endWith({"nanzhu"}, {"nanzhuyun"}, spNO).GameOver();
}

void NanZhu::bind(engine::Binder<NanZhu>& b) {
    b.field("spNO", &NanZhu::spNO).field("spNO2", &NanZhu::spNO2);
}

}  // namespace game
