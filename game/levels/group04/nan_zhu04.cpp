/*
 * Gives each of two items its own failure picture, spNO2 for item 150 and spNO for item 152; both
 * end the level immediately.
 */
#include "game/levels/group04/nan_zhu04.h"

namespace game {

void NanZhu04::PlayAction() {
    ConstainIdOnce(150, &NanZhu04::lofu);
    ConstainIdOnce(152, &NanZhu04::mugun);
}

void NanZhu04::lofu() {
    endWith({"nanzhu"}, {"nanzhulo"}, spNO2).GameOver();
}

void NanZhu04::mugun() {
    endWith({"nanzhu"}, {"nanzhuwu"}, spNO).GameOver();
}

void NanZhu04::bind(engine::Binder<NanZhu04>& b) {
    b.field("spNO", &NanZhu04::spNO).field("spNO2", &NanZhu04::spNO2);
}

}  // namespace game
