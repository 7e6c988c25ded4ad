/*
 * The shovel drop starts a loop in which dong1 and dong2 start each other, with digMoveCount
 * deciding when it stops and sq raising the failure.
 */
#include "game/levels/group12/er_duo12.h"

namespace game {

void ErDuo12::bind(engine::Binder<ErDuo12>& b) {
    b.field("spNO", &ErDuo12::spNO);
}

void ErDuo12::PlayAction() {
    ConstainIdOnce(121, &ErDuo12::chan);
}

void ErDuo12::chan() {
    OpenObj("chanzi2");
    chanzi2 = GetObj("chanzi2");
    dong1();
}

void ErDuo12::dong1() {
    digMoveCount = digMoveCount + 1;
    rotate(chanzi2, {0, 0, 45}, 0.7f, Ease::Linear).then(&ErDuo12::dong2);
}

void ErDuo12::dong2() {
    digMoveCount = digMoveCount + 1;
    // The count is 2 after the first stroke and 4 after the third, 3 x 0.7 = 2.1 s in, so the
    // failure comes 3.1 s after the drop.
    if (digMoveCount == kDugOut) {
        CloseObj({"erduo", "chanzi2"});
        OpenObj("xiaotu");
        after(1, &ErDuo12::sq);
    } else {
        rotate(chanzi2, {0, 0, 76}, 0.7f, Ease::Linear).then(&ErDuo12::dong1);
    }
}

void ErDuo12::sq() {
    endWith({"tuzi"}, {"tuzisq"}, spNO).GameOver("挖出小兔子");
}

}  // namespace game
