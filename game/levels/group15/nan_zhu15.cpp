/*
 * Ends the level on either item; for the poster the outcome depends on the clock's shared isOpen
 * flag.
 */
#include "game/levels/group15/nan_zhu15.h"

#include "game/levels/group15/biao15.h"

namespace game {

void NanZhu15::bind(engine::Binder<NanZhu15>& b) {
    b.field("spYES", &NanZhu15::spYES)
        .field("spNO", &NanZhu15::spNO)
        .field("spNO2", &NanZhu15::spNO2);
}

void NanZhu15::PlayAction() {
    ConstainIdOnce(131, &NanZhu15::shu);
    ConstainIdOnce(132, &NanZhu15::haibao);
}

void NanZhu15::shu() {
    endWith({"nanzhu"}, {"nansq"}, spNO2).GameOver();
}

void NanZhu15::haibao() {
    // Done before the test because he goes in both outcomes, which is why neither endWith below
    // names "nanzhu".
    CloseObj("nanzhu");
    if (Biao15::instance->isOpen) {
        endWith({"nvzhu"}, {"nanxiao", "nvxiao"}, spYES).GameCompelete("相约吃饭");
    } else {
        endWith({}, {"nanbukaixin"}, spNO).GameOver();
    }
}

}  // namespace game
