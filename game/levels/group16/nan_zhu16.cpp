/*
 * Both items end in GameOver. Only the moon changes the scene beforehand, and isK, bound as a
 * scene field, picks which objects it opens.
 */
#include "game/levels/group16/nan_zhu16.h"

namespace game {

void NanZhu16::bind(engine::Binder<NanZhu16>& b) {
    b.field("spNO", &NanZhu16::spNO).field("spNO2", &NanZhu16::spNO2).field("isK", &NanZhu16::isK);
}

void NanZhu16::PlayAction() {
    ConstainIdOnce(134, &NanZhu16::bai2);
    ConstainIdOnce(136, &NanZhu16::bai);
}

void NanZhu16::bai2() {
    if (isK) {
        CloseObj("mm");
        OpenObj("w1");
        OpenObj("mm2");
    } else {
        OpenObj("w2");
    }
    endWith(spNO2).GameOver();
}

void NanZhu16::bai() {
    endWith(spNO).GameOver();
}

}  // namespace game
