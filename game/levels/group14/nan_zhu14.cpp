/*
 * Either item ends the level at once: 127 leads to GameCompelete and 126 to GameOver, with no lock
 * or timer in between.
 */
#include "game/levels/group14/nan_zhu14.h"

namespace game {

void NanZhu14::PlayAction() {
    ConstainIdOnce(127, &NanZhu14::chengg);
    ConstainIdOnce(126, &NanZhu14::shibai);
}

void NanZhu14::chengg() {
    endWith({"nanzhu", "nvzhu"}, {"nanzhuxiao"}, spYES).GameCompelete("金色独角仙");
}

void NanZhu14::shibai() {
    endWith({"naner", "nanzhu"}, {"shibai1"}, spNO).GameOver("橘子头天使");
}

void NanZhu14::bind(engine::Binder<NanZhu14>& b) {
    b.field("spYES", &NanZhu14::spYES).field("spNO", &NanZhu14::spNO);
}

}  // namespace game
