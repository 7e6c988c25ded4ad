#include "game/levels/group10/nan_zhu10.h"

#include "game/levels/group10/xiang_lu10.h"

namespace game {

void NanZhu10::bind(engine::Binder<NanZhu10>& b) {
    b.field("spYES", &NanZhu10::spYES).field("spNO", &NanZhu10::spNO);
}

void NanZhu10::PlayAction() {
    ConstainIdOnce(114, &NanZhu10::deng);
}

void NanZhu10::deng() {
    CloseObj("nanzhu");
    // The burner sets this flag in gui1zou, the last step of its sequence, so a lantern dropped
    // while the two ghosts are still talking fails as well.
    if (XiangLu10::instance->isOpen) {
        endWith({"nvzhu"}, {"nanzhuna"}, spYES).GameCompelete("橘子头举灯");
    } else {
        endWith({}, {"dengtao"}, spNO).GameOver();
    }
}

}  // namespace game
