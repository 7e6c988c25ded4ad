/*
 * A tap slides "naner" to x = -1045 without testing or taking the lock.
 */
#include "game/levels/group09/liumangxing09.h"

namespace game {

void liumangxing09::onClick() {
    moveX("naner", -1045, 3, Ease::Linear);
}

void liumangxing09::bind(engine::Binder<liumangxing09>& b) {
    b.method("onClick", &liumangxing09::onClick);
}

}  // namespace game
