/*
 * Routes three item ids to one handler, so whichever of them arrives first ends the level in the
 * same failure.
 */
#include "game/levels/group17/nan_zhu17.h"

namespace game {

void NanZhu17::bind(engine::Binder<NanZhu17>& b) {
    b.field("spNO", &NanZhu17::spNO);
}

void NanZhu17::PlayAction() {
    ConstainIdOnce(137, &NanZhu17::luo);
    ConstainIdOnce(138, &NanZhu17::luo);
    ConstainIdOnce(139, &NanZhu17::luo);
}

void NanZhu17::luo() {
    endWith({"nanzhu"}, {"nanyu"}, spNO).GameOver();
}

}  // namespace game
