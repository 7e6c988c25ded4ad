/*
 * Gives each of four items its own ending. Items 177, 178 and 179 lose and share change for the
 * swap and the picture; 180 wins with objects of its own.
 */
#include "game/levels/group24/nv_zhu24.h"

namespace game {

void NvZhu24::bind(engine::Binder<NvZhu24>& b) {
    b.field("spYES", &NvZhu24::spYES)
        .field("spNO", &NvZhu24::spNO)
        .field("spNO2", &NvZhu24::spNO2)
        .field("spNO3", &NvZhu24::spNO3);
}

void NvZhu24::PlayAction() {
    ConstainIdOnce(177, &NvZhu24::bai2);
    ConstainIdOnce(178, &NvZhu24::bai);
    ConstainIdOnce(179, &NvZhu24::bai3);
    ConstainIdOnce(180, &NvZhu24::shan);
}

// Only sets the stage: the caller must still call GameOver, with the ending's name if it has one.
void NvZhu24::change(const char* herLook, Sprite picture) {
    CloseObj({"nanzhu", "nvzhu"});
    OpenObj({"nans", herLook});
    setPicture("failed2", std::move(picture));
}

void NvZhu24::bai2() {
    change("nvku", spNO2);
    GameOver();
}

void NvZhu24::bai() {
    change("nvgupu", spNO);
    GameOver("变装舞会");
}

void NvZhu24::bai3() {
    change("nvcku", spNO3);
    GameOver("彩虹裙");
}

void NvZhu24::shan() {
    CloseObj({"nanzhu", "nvzhu"});
    OpenObj({"nvxiao", "nanxiao"});
    setPicture("success", spYES);
    GameCompelete("情侣装");
}

}  // namespace game
