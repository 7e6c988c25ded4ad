#include "game/levels/group20/nan_zhu20.h"

namespace game {

void NanZhu20::bind(engine::Binder<NanZhu20>& b) {
    b.field("spNO", &NanZhu20::spNO);
}

void NanZhu20::PlayAction() {
    ConstainIdOnce(168, &NanZhu20::fenkai);
    ConstainIdOnce(165, &NanZhu20::tiao);
    ConstainIdOnce(166, &NanZhu20::tiao);
    ConstainIdOnce(167, &NanZhu20::tiao);
}

// `isOpen` is set at once, not at the end of his 1.4 s step aside.
void NanZhu20::fenkai() {
    CloseObj("nanzhu");
    OpenObj({"maod2", "nanxiao"});
    moveX("nanxiao", 50, 1.4f, Ease::Linear);
    isOpen = true;
}

void NanZhu20::tiao() {
    endWith({"nanzhu"}, {"nanx"}, spNO).GameOver();
}

}  // namespace game
