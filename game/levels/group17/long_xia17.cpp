/*
 * All three fish share one handler, and growth picks what it shows. Only stage 0 needs the lock,
 * held until hui has shrunk the lobster again.
 */
#include "game/levels/group17/long_xia17.h"

namespace game {

void LongXia17::bind(engine::Binder<LongXia17>& b) {
    b.field("a", &LongXia17::a);
}

void LongXia17::PlayAction() {
    ConstainIdOnce(137, &LongXia17::longxia);
    ConstainIdOnce(138, &LongXia17::longxia);
    ConstainIdOnce(139, &LongXia17::longxia);
}

void LongXia17::longxia() {
    // Overrides the stage before the switch: a growth of 0 becomes 2, so the swelling and hui are
    // skipped.
    if (a) growth = 2;
    switch (growth) {
        case 2:
            CloseObj({"longxia", "dalongxia"});
            OpenObj("panglongxia");
            break;
        case 1:
            CloseObj("longxia");
            OpenObj("dalongxia");
            break;
        case 0:
            if (!takeLock()) return;
            CloseObj("longxia");
            OpenObj("dalongxia");
            after(0.4f, &LongXia17::hui);
            break;
        default:
            break;
    }
}

void LongXia17::hui() {
    OpenObj("longxia");
    CloseObj("dalongxia");
    // From 0 to 1: the next fish takes case 1, which starts no timer, so the lobster stays big.
    growth = growth + 1;
    unlock();
}

}  // namespace game
