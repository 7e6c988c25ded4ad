#include "game/levels/group18/pang_xie18.h"

namespace game {

void PangXie18::PlayAction() {
    ConstainIdOnce(145, &PangXie18::chanzi);
}

void PangXie18::chanzi() {
    CloseObj({"shadui", "Panel"});
    OpenObj("pangxie");
    if (!takeLock()) return;
    jump("pangxie", {313.1f, -562, 0}, 30, 2, 2, Ease::Linear).then(&PangXie18::shou);
}

// The crab is hidden even when a full bar refused it.
void PangXie18::shou() {
    putIntoBar("pangxie");
    CloseObj("pangxie");
    unlock();
}

}  // namespace game
