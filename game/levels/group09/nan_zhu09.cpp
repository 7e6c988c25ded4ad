/*
 * Item 110 wins within xiyin itself, while item 112 goes through qiu, he and B and fails 1.3 + 1 =
 * 2.3 s after the drop.
 */
#include "game/levels/group09/nan_zhu09.h"

namespace game {

void NanZhu09::PlayAction() {
    BaseProp::PlayAction();
    ConstainIdOnce(110, &NanZhu09::xiyin);
    ConstainIdOnce(112, &NanZhu09::qiu);
}

void NanZhu09::xiyin() {
    CloseObj("nanzhu");
    OpenObj("pu");
    // The win below does not wait for this move's 1.3 s.
    move("hudieaa", {400, 141, 0}, 1.3f, Ease::Linear);
    endWith(spYES).GameCompelete("猫耳橘子头玩球");
}

void NanZhu09::qiu() {
    OpenObj({"qiuq", "zhua1"});
    moveY("zhua1", -59, 1.3f, Ease::Linear).then(&NanZhu09::he);
}

void NanZhu09::he() {
    after(1, &NanZhu09::B);
}

void NanZhu09::B() {
    endWith({"qiuq", "zhua1"}, {"he", "texiaohe"}, spNO).GameOver("猫耳橘子头出来");
}

void NanZhu09::bind(engine::Binder<NanZhu09>& b) {
    b.field("spYES", &NanZhu09::spYES).field("spNO", &NanZhu09::spNO);
}

}  // namespace game
