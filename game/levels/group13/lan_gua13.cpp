/*
 * Item 124 dropped here fails the chapter in the same call, with no delay and no flag read.
 */
#include "game/levels/group13/lan_gua13.h"

namespace game {

void LanGua13::PlayAction() {
    ConstainIdOnce(124, &LanGua13::duo);
}

void LanGua13::duo() {
    endWith({"langua"}, {"languadui"}, spNO).GameOver("分道扬镳");
}

void LanGua13::bind(engine::Binder<LanGua13>& b) {
    b.field("spNO", &LanGua13::spNO);
}

}  // namespace game
