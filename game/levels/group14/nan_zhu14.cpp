/*
 * Pairs two items with two endings. Each handler swaps the characters' objects, sets the ending's
 * picture and ends the level within the same call, with no timer and no lock.
 */
#include "game/levels/group14/nan_zhu14.h"

namespace game {

void NanZhu14::PlayAction() {
    ConstainIdOnce(127, &NanZhu14::chengg);
    ConstainIdOnce(126, &NanZhu14::shibai);
}

void NanZhu14::chengg() {
    CloseObj({"nanzhu", "nvzhu"});
    OpenObj("nanzhuxiao");
    setPicture("success", spYES);
    GameCompelete("金色独角仙");
}

void NanZhu14::shibai() {
    CloseObj({"naner", "nanzhu"});
    OpenObj("shibai1");
    setPicture("failed2", spNO);
    GameOver("橘子头天使");
}

void NanZhu14::bind(engine::Binder<NanZhu14>& b) {
    b.field("spYES", &NanZhu14::spYES).field("spNO", &NanZhu14::spNO);
}

}  // namespace game
