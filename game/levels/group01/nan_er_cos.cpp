/*
 * Ties item 154 to a failure that swaps "naner" for "nanercos" and names the ending "小樱男二".
 */
#include "game/levels/group01/nan_er_cos.h"

namespace game {

void NanErCos::PlayAction() {
    ConstainIdOnce(154, &NanErCos::nanerCos);
}

void NanErCos::nanerCos() {
    endWith({"naner"}, {"nanercos"}, spNO).GameOver("小樱男二");
}

void NanErCos::bind(engine::Binder<NanErCos>& b) {
    b.field("spNO", &NanErCos::spNO);
}

}  // namespace game
