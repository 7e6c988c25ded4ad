/*
 * One handler serves three item ids and picks its step from the count `c`, not from the id, so the
 * stalks can come in any order.
 */
#include "game/levels/group20/mao20.h"

namespace game {

void Mao20::bind(engine::Binder<Mao20>& b) {
    b.field("c", &Mao20::c).field("spNO", &Mao20::spNO);
}

void Mao20::PlayAction() {
    ConstainIdOnce(165, &Mao20::tiao);
    ConstainIdOnce(166, &Mao20::tiao);
    ConstainIdOnce(167, &Mao20::tiao);
}

void Mao20::tiao() {
    switch (c) {
        case 0:
            CloseObj("mao");
            OpenObj("maotiao");
            if (!takeLock()) return;  // the stalk is eaten, but it still counts as none
            move("maotiao", {-223, 0, 0}, 1, Ease::Linear).then(&Mao20::dun);
            break;
        case 1:
            OpenImageRaycast("maod");
            CloseObj("dang");
            OpenObj("aixin");
            break;
        case 2:
            endWith({"aixin"}, {"huo"}, spNO).GameOver();
            break;
        default:
            break;
    }
    // Reached by every case that breaks, but not by the refused lock above. After the first stalk
    // it runs as soon as the jump starts, so `c` is 1 before dun opens "maodun".
    c = c + 1;
}

void Mao20::dun() {
    unlock();
    CloseObj("maotiao");
    OpenObj({"maodun", "dang"});
}

}  // namespace game
