/*
 * Ends the level when item 107 is dropped on him; the empty first list means no object is named
 * for removal.
 */
#include "game/levels/group08/nan_zhu08.h"

namespace game {

void NanZhu08::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(107, &NanZhu08::mao);
}

void NanZhu08::mao() {
    endWith({}, {"nanmaozi"}, spNO).GameOver();
}

void NanZhu08::bind(engine::Binder<NanZhu08>& b) {
    b.field("spNO", &NanZhu08::spNO);
}

}  // namespace game
