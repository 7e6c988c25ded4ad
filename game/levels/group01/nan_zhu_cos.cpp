/*
 * Ties item 154 to a failure that swaps "nanzhu" for "nanzhucos" and names the ending "小樱橘子头".
 */
#include "game/levels/group01/nan_zhu_cos.h"

namespace game {

void NanZhuCOs::PlayAction() {
    ConstainIdOnce(154, &NanZhuCOs::nanzhuCos);
}

void NanZhuCOs::nanzhuCos() {
    endWith({"nanzhu"}, {"nanzhucos"}, spNO).GameOver("小樱橘子头");
}

void NanZhuCOs::bind(engine::Binder<NanZhuCOs>& b) {
    b.field("spNO", &NanZhuCOs::spNO);
}

}  // namespace game
